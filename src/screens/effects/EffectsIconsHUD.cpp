/*
 * Polls the selected character every frame and brings a row of icons in line with it: icons still
 * due are marked, new ones are cloned from a template and unmarked ones are destroyed. Each icon
 * goes by a string key, which is also written into its scene object's name and read back from
 * there to build the tooltip. `_names` and `_images` run in parallel by index. The pointer and the
 * gamepad only choose `_tooltipObject`; RefreshTooltip then rebuilds its text every frame, so the
 * time left stays current.
 */
#include "screens/effects/EffectsIconsHUD.h"

#include "combat/input/InputManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/Character.h"
#include "rules/effects/Effect.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/effects/CharacterEffectsView.h"
#include "screens/effects/ConditionEffectIconHolder.h"
#include "screens/effects/PerkEffectIconHolder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

namespace {

/// A key of an effect's icon joins the sprite's name and the effect's ID with this.
constexpr char EffectKeySeparator = '@';
/// A push of the left stick past this hides the gamepad's tooltip.
constexpr float StickDeadZone = 0.2f;
constexpr std::string_view TooltipColour = "<color=#C8C8C8FF>";

/// The icon's sprite when the effect may show one to this character now.
Shared<engine::Sprite> ShownSprite(const Effect& effect, EffectProto::GenderRestriction hidden)
{
    // The caller passes the one restriction this character fails, so a single comparison serves
    // either gender, and effects with another setting pass.
    const Shared<EffectProto>& proto = effect.Proto();
    if (!proto || proto->_genderRestriction == hidden || !effect.Active())
        return nullptr;
    return proto->Icon.Get();
}

std::string EffectKey(const engine::Sprite& sprite, const Effect& effect)
{
    // The ID keeps two effects with the same sprite apart: sprite "burn" with ID "7" gives
    // "burn@7". TooltipText splits the key again at the first separator.
    return sprite.Name() + EffectKeySeparator + effect.ID;
}

bool IsMale(const Character& character)
{
    // A character without a scene component counts as not male.
    const Ref<CharacterComponent> component = character.GetCharacterComponent();
    return component && component->IsMale();
}

std::string Bold(const std::string& text)
{
    return std::string(Localization::TagBeginBold()) + text + std::string(Localization::TagEndBold());
}

} // namespace

void EffectsIconsHUD::Describe(engine::Type<EffectsIconsHUD>& type)
{
    type.Field("_templateImage", &EffectsIconsHUD::_templateImage)
        .Field("_tooltip", &EffectsIconsHUD::_tooltip)
        .Field("spriteConditions", &EffectsIconsHUD::spriteConditions);
}

void EffectsIconsHUD::Start()
{
    _names.clear();
    _images.clear();
    _tooltipObject = nullptr;
    if (_tooltip)
        _tooltip->Hide();
}

void EffectsIconsHUD::OnDisable()
{
    HideTooltip();
}

Shared<engine::Sprite> EffectsIconsHUD::ConditionSprite(std::string_view typeName) const
{
    // Empty references are skipped. A condition with no sprite named after it gets nullptr, and so
    // no icon.
    for (const SpriteRef& reference : spriteConditions) {
        if (Shared<engine::Sprite> sprite = reference.Get(); sprite && sprite->Name() == typeName)
            return sprite;
    }
    return nullptr;
}

void EffectsIconsHUD::Update()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    const Shared<Character> character = current ? current->GetCharacter() : nullptr;
    // Every icon counts as gone until this poll marks it. Without a character nothing is marked,
    // and the row empties.
    _stillShown.assign(_names.size(), false);

    if (character) {
        const Character::Conditions& conditions = character->GetConditions();
        // The position in the list tells the condition's type, so empty and normal entries are
        // skipped without closing the gap.
        for (int index = 0; index < std::ssize(conditions); ++index) {
            const Condition* condition = conditions[index].get();
            if (!condition || condition->Level() == ConditionLevel::Normal)
                continue;
            const std::string_view key = ConditionEffectIconHolder::TypeName(index);
            if (const Shared<engine::Sprite> sprite = ConditionSprite(key)) {
                // Show comes before Keep, because Keep finds the key in `_names`. An icon added
                // but not marked would be removed again by the loop below.
                Show(key, sprite);
                Keep(key);
            }
        }
        const EffectProto::GenderRestriction hidden = IncompatibleRestriction(IsMale(*character));
        for (const Shared<Effect>& effect : character->Effects) {
            if (const Shared<engine::Sprite> sprite = effect ? ShownSprite(*effect, hidden) : nullptr) {
                const std::string key = EffectKey(*sprite, *effect);
                Show(key, sprite);
                Keep(key);
            }
        }
    }
    // From the end, as a removal shifts the entries after it.
    for (std::size_t index = _names.size(); index-- > 0;) {
        // An index past the marks counts as unmarked. Remove takes its key by reference and erases
        // that entry, so it is given a copy instead of a reference into `_names`.
        if (index >= _stillShown.size() || !_stillShown[index])
            Remove(std::string(_names[index]));
    }

    // Runs after the removals, so no tooltip is built for an icon destroyed in this frame. A
    // gamepad choice made in the next call gets its text in the following frame.
    RefreshTooltip();
    BrowseWithGamepad();
}

void EffectsIconsHUD::Keep(std::string_view key)
{
    const auto found = std::ranges::find(_names, key);
    if (found == _names.end())
        return;
    const auto index = static_cast<std::size_t>(found - _names.begin());
    // Show lengthens `_names` but not the marks. With 3 marks and a new icon at index 3, the marks
    // grow to 4.
    if (index >= _stillShown.size())
        _stillShown.resize(index + 1, false);
    _stillShown[index] = true;
}

void EffectsIconsHUD::Show(std::string_view key, const Shared<engine::Sprite>& sprite)
{
    // Called every frame for each icon that is due, so a key already present must not get a second
    // icon. Without a template no key is recorded, and Keep then does nothing.
    if (std::ranges::find(_names, key) != _names.end() || !_templateImage)
        return;
    SceneObject& original = _templateImage->GetSceneObject();
    const bool wasActive = original.ActiveSelf();
    // The template is switched off while it is copied, so that the copy can get its name and
    // sprite before it is switched on below. The template's own state is put back straight
    // afterwards.
    original.SetActive(false);
    const Ref<SceneObject> object = engine::Instantiate(original, original.Parent());
    original.SetActive(wasActive);
    if (!object)
        return;
    // RefreshTooltip recovers the key from this name, so the prefix must keep its single
    // underscore at the end.
    object->SetName(std::string(IconPrefix).append(key));
    object->GetTransform().SetLocalScale(Vector3(1));
    const Ref<engine::Image> image = object->GetComponent<engine::Image>();
    image->SetSprite(sprite);
    object->SetActive(true);
    if (_tooltip) {
        Ref<engine::EventTrigger> trigger = object->GetComponent<engine::EventTrigger>();
        if (!trigger)
            trigger = object->AddComponent<engine::EventTrigger>();
        trigger->On(engine::EventKind::PointerEnter).Add(this, [this, image](const Ref<engine::EventData>&) {
            PointAt(image);
        });
        trigger->On(engine::EventKind::PointerExit).Add(this, [this](const Ref<engine::EventData>&) { PointAway(); });
    }
    // Both lists grow together and only once the icon is complete; an early return above leaves
    // them equally long.
    _names.emplace_back(key);
    _images.push_back(image);
}

void EffectsIconsHUD::Remove(const std::string& key)
{
    const auto found = std::ranges::find(_names, key);
    if (found == _names.end())
        return;
    const auto index = found - _names.begin();
    // Held in a local, since the list entry is erased before the object is destroyed.
    const Ref<engine::Image> image = _images[static_cast<std::size_t>(index)];
    // The tooltip lets go of the icon first; otherwise `_tooltipObject` would go on naming a
    // destroyed one.
    if (image && image == _tooltipObject)
        HideTooltip();
    _names.erase(found);
    _images.erase(_images.begin() + index);
    if (image)
        engine::Destroy(image->GetSceneObject());
}

void EffectsIconsHUD::PointAt(const Ref<engine::Image>& image)
{
    // Only the choice is stored here. The text appears at the next RefreshTooltip.
    _tooltipObject = image;
}

void EffectsIconsHUD::PointAway()
{
    HideTooltip();
}

void EffectsIconsHUD::HideTooltip()
{
    _tooltipObject = nullptr;
    if (_tooltip)
        _tooltip->Hide();
}

std::string EffectsIconsHUD::TooltipText(Character& character, const std::string& key)
{
    // A key without the separator belongs to a condition, one with it to an effect. The result is
    // "" when the character no longer has a match.
    const std::size_t at = key.find(EffectKeySeparator);
    if (at == std::string::npos) {
        const Character::Conditions& conditions = character.GetConditions();
        for (int index = 0; index < std::ssize(conditions); ++index) {
            if (conditions[index] && ConditionEffectIconHolder::TypeName(index) == key) {
                return Bold(Localization::Localize("condition." + key)) + "\n" +
                       Localization::Localize("condition." + key + "_info");
            }
        }
        return "";
    }
    const std::string spriteName = key.substr(0, at);
    const std::string id = key.substr(at + 1);
    for (const Shared<Effect>& effect : character.Effects.ToVector()) {
        const Shared<EffectProto>& proto = effect ? effect->Proto() : nullptr;
        const Shared<engine::Sprite> sprite = proto ? proto->Icon.Get() : nullptr;
        // Sprite name and ID must both match, and an effect that has stopped acting is passed over
        // even if it is still listed.
        if (!sprite || sprite->Name() != spriteName || effect->ID != id || !effect->Active())
            continue;
        std::string text = Bold(Localization::Localize("effects." + spriteName)) + "\n";
        const Ref<Game>& game = Game::World();
        const std::int64_t now = game ? game->worldTime().Time() : 0;
        // The end of the effect less the present: a process time of 1000, a duration of 600 and a
        // world time of 1300 leave 300. Without a game the present counts as 0.
        const std::string left = PerkEffectIconHolder::TimeLeftText(effect->ProcessTime() + proto->Duration() - now);
        if (!left.empty())
            text += left + "\n";
        PlayerHUD::GetEffectDesc(*proto, text, false);
        return text;
    }
    return "";
}

void EffectsIconsHUD::RefreshTooltip()
{
    if (!_tooltipObject || !_tooltip)
        return;
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    const Shared<Character> character = current ? current->GetCharacter() : nullptr;
    if (!character)
        return;
    const std::string& name = _tooltipObject->GetSceneObject().Name();
    // Cuts at the first underscore, so "EffectIconHUD_burn@7" gives "burn@7" and later underscores
    // stay in the key. If there is none, npos + 1 wraps to 0 and the whole name is the key.
    const std::string key = name.substr(std::min(name.size(), name.find('_') + 1));
    const std::string text = TooltipText(*character, key);
    if (text.empty())
        return;
    const Ref<engine::RectTransform> rect = _tooltipObject->GetComponent<engine::RectTransform>();
    const engine::Rect area = rect ? rect->GetRect() : engine::Rect{};
    _tooltip->Show(_tooltipObject->GetSceneObject().GetTransform().Position(), area.x, -area.y,
                   std::string(TooltipColour) + text + "</color>", "");
}

void EffectsIconsHUD::BrowseWithGamepad()
{
    if (InputManager::GetInputType() == InputType::KeyMouse || _images.empty())
        return;
    const bool left = InputManager::GetKeyUp(InputManager::GamepadAction::LB);
    const bool right = InputManager::GetKeyUp(InputManager::GamepadAction::RB);
    if (left || right) {
        // The first press brings back the remembered icon without moving; only presses while it is
        // shown step along the row. If both buttons are released in one frame, left wins.
        if (isSown)
            tooltipIdx += left ? -1 : 1;
        const int count = static_cast<int>(_images.size());
        // Wraps at both ends: with 3 icons, left from 0 goes to -1 and then 2, right from 2 goes
        // to 3 and then 0. This also brings back an index left too high when icons have vanished
        // since.
        if (tooltipIdx < 0)
            tooltipIdx = count - 1;
        if (tooltipIdx >= count)
            tooltipIdx = 0;
        _tooltipObject = _images[static_cast<std::size_t>(tooltipIdx)];
        isSown = true;
        // Each press restarts the wait.
        showTime = static_cast<float>(engine::Time::RealTime());
        return;
    }
    if (!isSown)
        return;
    const float stick = InputManager::GetAxis(InputManager::GamepadAxis::LeftStickY) +
                        InputManager::GetAxis(InputManager::GamepadAxis::LeftStickX);
    const float waited = static_cast<float>(engine::Time::RealTime()) - showTime;
    if (waited > GamepadTooltipSeconds || std::abs(stick) > StickDeadZone) {
        // `tooltipIdx` is kept, so the next press starts from the same place.
        isSown = false;
        HideTooltip();
    }
}

} // namespace Zelk

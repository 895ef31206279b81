/*
 * Polls instead of listening: each Update asks whether the character chosen in the selector holds
 * the row's perk, keeps the answer in _active and shows the row to match. In creation mode the row
 * stays shown and the opacity of its button tells held from free. OnClickPerk goes by the _active
 * of the last Update and changes the player's perk set and the game's point pool; the next Update
 * shows the result. The free points are polled in the same way.
 */
#include "screens/perks/PerkHUD.h"

#include "combat/input/InputManager.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatInfoHUD.h"

namespace Zelk {

namespace {

/// The opacities of a creation row's normal, highlighted and pressed tints, held and not held.
struct RowAlphas {
    float normal;
    float highlighted;
    float pressed;
};
// The pressed opacity of each state equals the normal one of the other, 0.5 and 1.0, so a press
// already looks like its outcome. Change the two rows together.
constexpr RowAlphas HeldAlphas{1.0f, 0.9f, 0.5f};
constexpr RowAlphas FreeAlphas{0.5f, 0.6f, 1.0f};

// Goon gives "perks.goon"; ShowInfo adds "_info" to the same key for the description.
std::string PerkKey(Perk perk)
{
    return "perks." + engine::Text::ToLower(engine::EnumName(perk));
}

Shared<Character> PlayerRecord()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player ? player->GetCharacter() : nullptr;
}

// Counts every input type other than KeyMouse, so a newly added type would be treated as a gamepad
// too.
bool GamepadInUse()
{
    return InputManager::inputType != InputType::KeyMouse;
}

} // namespace

// ----- PerkHUD

void PerkHUD::Describe(engine::Type<PerkHUD>& type)
{
    type.Field("perkType", &PerkHUD::perkType)
        .Field("textValue", &PerkHUD::textValue)
        .Field("_info", &PerkHUD::_info)
        .Field("_createMode", &PerkHUD::_createMode)
        .Operation("OnClickPerk", &PerkHUD::OnClickPerk)
        .Operation("ShowInfo", &PerkHUD::ShowInfo)
        .Operation("HideInfo", &PerkHUD::HideInfo)
        .Operation("Init", &PerkHUD::Init)
        .Operation("Reset", &PerkHUD::Reset);
}

void PerkHUD::Update()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    _active = current && current->HasPerk(perkType);
    if (!_createMode) {
        if (_active)
            Init();
        else
            Reset();
        return;
    }
    Init();
    ShowHeld();
}

void PerkHUD::ShowHeld()
{
    const Ref<engine::Button> button = GetSceneObject().GetComponentInChildren<engine::Button>();
    if (!button)
        return;
    const RowAlphas& alphas = _active ? HeldAlphas : FreeAlphas;
    // Works on a copy and replaces only the opacities, so the colours set on the button stay. The
    // copy is written back only when it differs, because this runs on every Update in creation
    // mode.
    engine::ColorBlock colors = button->Colors();
    colors.normal.a = alphas.normal;
    colors.highlighted.a = alphas.highlighted;
    colors.pressed.a = alphas.pressed;
    if (colors != button->Colors())
        button->SetColors(colors);
}

void PerkHUD::Init()
{
    if (textValue)
        textValue->SetText(Localization::Localize(PerkKey(perkType)));
    SetRowShown(true);
}

void PerkHUD::Reset()
{
    if (textValue)
        textValue->SetText("");
    SetRowShown(false);
}

void PerkHUD::SetRowShown(bool shown)
{
    if (const Ref<engine::LayoutElement> element = GetComponent<engine::LayoutElement>()) {
        // The flag means the opposite of shown, so equal values are the case that needs a write.
        // Update comes through here each time, and an unchanged row is left alone.
        if (element->IgnoresLayout() == shown)
            element->SetIgnoresLayout(!shown);
    }
    // A row left out of the column is not to be seen or touched where it last stood either.
    if (const Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>()) {
        const float alpha = shown ? 1.0f : 0.0f;
        if (group->Alpha() != alpha)
            group->SetAlpha(alpha);
        group->SetBlocksRaycasts(shown);
    }
    if (!GamepadInUse())
        return;
    if (const Ref<engine::Button> button = GetSceneObject().GetComponentInChildren<engine::Button>())
        button->SetInteractable(shown);
}

void PerkHUD::OnClickPerk()
{
    // Outside creation a row only lists what the shown character holds: were a click to give the trait back there,
    // a team mate's perk would hand the player a free point at every click.
    if (!_createMode)
        return;
    const Shared<Character> player = PlayerRecord();
    const Ref<Game>& game = Game::World();
    if (!player || !game)
        return;
    CharacterProtoStats::PerksContainer& perks = player->ProtoStats().PerksObservable;
    ObservableIntProperty& pool = game->freePerkPoints;
    if (_active) {
        pool.Set(pool.Value() + 1);
        perks.Remove(perkType);
        return;
    }
    // Tested before the exclusions, so a swap also needs a free point, although it spends none.
    if (pool.Value() <= 0)
        return;
    // Added before the pairs are tried, since the loop looks for a pair with both sides held. With
    // 3 points and Diplomat held, taking Jaeger removes Diplomat and returns with the pool still
    // at 3; with no such pair the pool drops to 2.
    perks.Add(perkType);
    // The new trait takes the point of the first one that it excludes.
    for (const auto& [key, value] : antipodesPerk.Pairs()) {
        if (perks.Contains(key) && perks.Contains(value) && (key == perkType || value == perkType)) {
            perks.Remove(key == perkType ? value : key);
            return;
        }
    }
    pool.Set(pool.Value() - 1);
}

void PerkHUD::ShowInfo()
{
    if ((!_active && !_createMode) || !_info)
        return;
    const std::string key = PerkKey(perkType);
    const std::string text = std::string(Localization::TagBeginBold()) + Localization::Localize(key) +
                             std::string(Localization::TagEndBold()) + " - <color=#C8C8C8FF>" +
                             Localization::Localize(key + "_info") + "</color>";
    SceneObject& row = GetSceneObject();
    const Vector2 corner = engine::RectTransform::Of(row).GetRect().Min();
    // The vertical offset is passed with its sign turned: a row whose lowest corner is (-80, -15)
    // hands over -80 and 15.
    _info->Show(row.GetTransform().Position(), corner.x, -corner.y, text, "");
}

void PerkHUD::HideInfo()
{
    if (_info)
        _info->Hide();
}

// ----- PerkFreePointsHUD

void PerkFreePointsHUD::Describe(engine::Type<PerkFreePointsHUD>& type)
{
    type.Field("textValue", &PerkFreePointsHUD::textValue);
}

void PerkFreePointsHUD::Update()
{
    // Fetched anew each time, so a replaced game is picked up without a subscription; without a
    // game the text keeps its last number.
    const Ref<Game>& game = Game::World();
    if (textValue && game)
        textValue->SetText(std::to_string(game->freePerkPoints.Value()));
}

} // namespace Zelk

/*
 * Builds a panel's row of gamepad hints and tells screens which hints and buttons apply.
 * Invalidate lays the row out from left to right: each AddBlock answers the width it used, which
 * gives the next block its place. Update handles the Back press and shows or hides the finished
 * panel, without building anything. The controller passes visibility on to the GamepadHelp beside
 * it, and its static queries read the last selected inventory slot and the world HUD.
 */
#include "frontend/gamepad/GamepadHelp.h"

#include "combat/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/MoveItemHUD.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "screens/dialog/MemoHUD.h"

#include <algorithm>

namespace Zelk {

namespace {

// The ammo must be present, have a prototype and count above zero, and the weapon's own prototype
// must allow unloading. The null tests come first because the later ones read through those
// pointers.
bool CanUnload(const Weapon& weapon)
{
    const Shared<WeaponProto> proto = weapon.Prototype();
    return weapon.Ammo && weapon.Ammo->Prototype() && weapon.Ammo->Count() > 0 && proto && proto->Unloadable();
}

bool CanSwitch(const Uniform& uniform)
{
    const Shared<UniformProto> proto = uniform.Prototype();
    return proto && proto->HasPerk(UniformPerk::Switchable);
}

} // namespace

void GamepadHelp::Describe(engine::Type<GamepadHelp>& type)
{
    type.Field("_help", &GamepadHelp::_help)
        .Field("_panel", &GamepadHelp::_panel)
        .Field("_visible", &GamepadHelp::_visible)
        .Operation("Invalidate", &GamepadHelp::Invalidate)
        .Operation("UpdateText", &GamepadHelp::UpdateText)
        .Operation("SetVisible", &GamepadHelp::SetVisible);
}

void GamepadHelp::OnEnable()
{
    Invalidate();
}

bool GamepadHelp::Shows() const
{
    // Without a game there is no help setting to read, so the row counts as hidden.
    const Ref<Game>& game = Game::World();
    return _visible && game && game->ConsoleHelpVisible();
}

void GamepadHelp::Update()
{
    const Ref<Game>& game = Game::World();
    if (!game || !_panel)
        return;
    // Many rows may run in one frame; the first that sees the press switches help for all of them.
    static std::int64_t switchedInFrame = -1;
    // The press is down for every row that updates in this frame. Without the shared frame number,
    // two rows would switch help on and off again, and the press would seem to do nothing.
    const std::int64_t frame = engine::Time::FrameCount();
    if (switchedInFrame != frame && InputManager::inputType != InputType::KeyMouse &&
        InputManager::GetKeyDown(InputManager::GamepadAction::Back)) {
        switchedInFrame = frame;
        game->SetConsoleHelpVisible(!game->ConsoleHelpVisible());
    }
    // Shows is read after the switch above, so a press takes effect in the same frame. SetActive
    // is called only on a change.
    SceneObject& panel = _panel->GetSceneObject();
    if (panel.ActiveSelf() != Shows())
        panel.SetActive(Shows());
}

// Runs at each enabling, and the child count keeps it from adding a second row. If no layout or
// templates were there, the panel is still empty and the next enabling tries again.
void GamepadHelp::Invalidate()
{
    if (!_panel || _panel->GetSceneObject().ChildCount() > 0)
        return;
    float pos = Start;
    for (const HelpType type : _help)
        pos += AddBlock(type, pos);
    const float closing = AddBlock(HelpType::Help, pos);
    Vector3 place = _panel->LocalPosition();
    // Half the row's length to the left centres it. With glyphs 40 wide and texts of 50 and 70,
    // the first block takes 20 + 10 + 50 + 30 = 110 and ends at 142, the closing one takes 130,
    // and x becomes -136. The gap after the last text is part of that length.
    place.x = -(pos + closing) / 2;
    _panel->SetLocalPosition(place);
}

float GamepadHelp::AddBlock(HelpType type, float pos)
{
    const Shared<GamepadLayout>& layout = InputManager::GetGamepadLayout();
    if (!_panel || !layout)
        return 0;
    if (!layout->helpIcon || !layout->helpText) {
        Log::WarningOnce("The gamepad layout {} has no hint templates: helpIcon and helpText", layout->ResourcePath());
        return 0;
    }
    // A type that the layout does not bind still gets a block, since GetBind falls back to another
    // bind.
    const GamepadLayout::HelpBind& bind = layout->GetBind(type);
    const Shared<engine::Sprite> sprite = layout->GetSprite(bind.button);
    SceneObject& panel = _panel->GetSceneObject();

    const Ref<SceneObject> icon = engine::Instantiate(*layout->helpIcon, &panel);
    // The glyph's width as drawn: its pixels over its density, so that sharper pictures take no more room.
    float iconWidth = 0;
    if (const Ref<engine::Image> image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        iconWidth = image->NativeSize().x;
    }
    // A glyph wider than a button's, as both shoulders are, moves right by what it has more, so that it keeps clear
    // of the text before it.
    const float widening = std::max(0.0f, iconWidth / 2 - GlyphHalfWidth);
    pos += widening;
    icon->GetTransform().SetLocalPosition({pos, 0, 0});

    const Ref<SceneObject> text = engine::Instantiate(*layout->helpText, &panel);
    float textWidth = 0;
    if (const Ref<engine::Label> label = text->GetComponent<engine::Label>()) {
        // The text goes in before the width is read, because the width depends on the localized
        // words.
        label->SetText(Localization::Localize(bind.locale));
        textWidth = label->PreferredWidth();
        engine::RectTransform::Of(*text).SetSize(engine::Horizontal, textWidth);
    }
    text->GetTransform().SetLocalPosition({pos + iconWidth / 2 + TextGap, 0, 0});
    // `pos` is a copy, so the caller learns of the widening only through this sum.
    return widening + iconWidth / 2 + TextGap + textWidth + BlockGap;
}

void GamepadHelp::UpdateText()
{
    if (!_panel)
        return;
    // The children must be gone at once: Invalidate builds nothing while the panel still counts
    // any.
    for (const Ref<SceneObject>& child : _panel->GetSceneObject().Children())
        engine::DestroyImmediate(child);
    Invalidate();
}

void GamepadHelpController::Describe(engine::Type<GamepadHelpController>& type)
{
    type.Field("_mode", &GamepadHelpController::_mode).Operation("SetVisible", &GamepadHelpController::SetVisible);
}

// The link is found here, so a SetVisible call before Start has no effect, nor has one on an
// object without GamepadHelp.
void GamepadHelpController::Start()
{
    _link = GetSceneObject().GetComponent<GamepadHelp>();
}

void GamepadHelpController::SetVisible(bool visible)
{
    if (_link)
        _link->SetVisible(visible);
}

GamepadHelpController::ItemMode GamepadHelpController::GetSelectedItemMode()
{
    const Ref<InventorySlot> slot = InventorySlot::GetLastSelected();
    // The slot selected last may since have been hidden or emptied; then no item hint applies.
    if (!slot || !slot->IsActiveAndEnabled() || !slot->GetItem())
        return ItemMode::None;
    const Shared<Item>& item = slot->GetItem();
    // A weapon that cannot be unloaded is not settled here but goes on to the tests below.
    if (const Shared<Weapon> weapon = item.As<Weapon>(); weapon && CanUnload(*weapon))
        return ItemMode::Unload;
    if (item.Is<Consumable>() || item.Is<Memo>() || item.Is<Explosive>())
        return ItemMode::Use;
    if (const Shared<Uniform> uniform = item.As<Uniform>(); uniform && CanSwitch(*uniform))
        return ItemMode::Use;
    return ItemMode::None;
}

bool GamepadHelpController::ShowUIMenu()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return false;
    return (hud->moveItem && hud->moveItem->IsShown()) || (hud->Memo() && hud->Memo()->IsShown()) ||
           (hud->m_BombTimer && hud->m_BombTimer->IsShown());
}

bool GamepadHelpController::UIMenuCovers(const SceneObject& object)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return false;
    // The menus differ in type, hence the generic lambda. Each is tested by itself: if two show,
    // an object inside one is still covered by the other.
    const auto covers = [&object](const auto& menu) {
        return menu && menu->IsShown() && !object.IsWithin(menu->GetSceneObject());
    };
    return covers(hud->moveItem) || covers(hud->Memo()) || covers(hud->m_BombTimer);
}

} // namespace Zelk

/*
 * Records which menu entry the pointer is on by writing the entry's type into the menu that owns
 * it; acting on that choice is left to the menu. Ring entries register their handlers on an event
 * trigger in `Start`, while item entries take pointer events through handler interfaces. The ring
 * entry also remembers a release, so that the exit following it does not clear the choice.
 */
#include "hud/uikit/MenuButtons.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/UIControls.h"
#include "hud/uikit/UIHelper.h"

namespace Zelk {

namespace {

constexpr float DeselectedAlpha = 0.5f;

// Null when the event is null or not a pointer event; the callers then skip the press handling but
// still change the selection.
engine::PointerEventData* PointerData(const Ref<engine::EventData>& event)
{
    return dynamic_cast<engine::PointerEventData*>(event.Get());
}

} // namespace

void UMenuBtnHUD::Describe(engine::Type<UMenuBtnHUD>& type)
{
    type.Field("menuType", &UMenuBtnHUD::menuType)
        .Field("controllerIdx", &UMenuBtnHUD::controllerIdx)
        .Field("_eventTrigger", &UMenuBtnHUD::_eventTrigger);
}

void UMenuBtnHUD::Start()
{
    if (const Ref<engine::Image> image = GetComponent<engine::Image>())
        _sprite = image->GetSprite();
    _go = &GetSceneObject();
    // A trigger assigned in the data wins over the one on this object. Without either, no handlers
    // are registered and the entry does not react.
    if (!_eventTrigger)
        _eventTrigger = GetComponent<engine::EventTrigger>();
    if (!_eventTrigger)
        return;
    using engine::EventKind;
    UI::Utils::UIHelper::AddEventTriggerEntry(*_eventTrigger, EventKind::PointerDown,
                                              {this, [](const Ref<engine::EventData>&) {}});
    UI::Utils::UIHelper::AddEventTriggerEntry(*_eventTrigger, EventKind::PointerUp, {this, &UMenuBtnHUD::OnUp});
    UI::Utils::UIHelper::AddEventTriggerEntry(*_eventTrigger, EventKind::PointerEnter, {this, &UMenuBtnHUD::OnEnter});
    UI::Utils::UIHelper::AddEventTriggerEntry(*_eventTrigger, EventKind::PointerExit, {this, &UMenuBtnHUD::OnExit});
}

void UMenuBtnHUD::Select(ContextMenuHUD::MenuType type) const
{
    // The menu above this entry comes first, then the context menu of the player's HUD. With
    // neither, the selection is dropped.
    Ref<ContextMenuHUD> menu = GetComponentInParent<ContextMenuHUD>();
    if (!menu) {
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            menu = hud->ContextMenu();
    }
    if (menu)
        menu->selected = type;
}

void UMenuBtnHUD::OnUp(const Ref<engine::EventData>&)
{
    Select(menuType);
    // Tells the next `OnExit` to leave the choice alone.
    _upCalled = true;
}

void UMenuBtnHUD::OnEnter(const Ref<engine::EventData>& event)
{
    // Makes this entry the pointer's pressed object, even if the press began on another entry.
    if (engine::PointerEventData* pointer = PointerData(event))
        pointer->pointerPress = &GetSceneObject();
    Select(menuType);
}

void UMenuBtnHUD::OnExit(const Ref<engine::EventData>& event)
{
    if (engine::PointerEventData* pointer = PointerData(event))
        pointer->pointerPress = nullptr;
    // Sliding from A to B and lifting there gives A, None, B, then B again on release; the exit
    // from B only clears the flag. An exit without a release resets the choice to None.
    if (_upCalled)
        _upCalled = false;
    else
        Select(ContextMenuHUD::MenuType::None);
}

void MenuItemBtnHUD::Describe(engine::Type<MenuItemBtnHUD>& type)
{
    type.Field("controllerIdx", &MenuItemBtnHUD::controllerIdx)
        .Field("menuType", &MenuItemBtnHUD::menuType)
        .Operation("ControllerSelect", &MenuItemBtnHUD::ControllerSelect)
        .Operation("ControllerDeselect", &MenuItemBtnHUD::ControllerDeselect);
}

// Looks only among the parents, with no fallback to the HUD.
void MenuItemBtnHUD::SetChoice(ItemMenuHUD::MenuType type) const
{
    if (const Ref<ItemMenuHUD> menu = GetComponentInParent<ItemMenuHUD>())
        menu->m_Menu = type;
}

void MenuItemBtnHUD::OnPointerEnter(engine::PointerEventData&)
{
    SetChoice(menuType);
}

void MenuItemBtnHUD::OnPointerExit(engine::PointerEventData&)
{
    // Unlike the ring entry, leaving clears the choice even after a release.
    SetChoice(ItemMenuHUD::MenuType::None);
}

void MenuItemBtnHUD::OnPointerUp(engine::PointerEventData&) {}

void MenuItemBtnHUD::ControllerSelect()
{
    SetNormalAlpha(1);
}

void MenuItemBtnHUD::ControllerDeselect()
{
    SetNormalAlpha(DeselectedAlpha);
}

void MenuItemBtnHUD::SetNormalAlpha(float alpha) const
{
    const Ref<UIButtonEx> button = GetComponent<UIButtonEx>();
    if (!button)
        return;
    // Edits a copy of the button's colours and writes it back, so the other states keep theirs.
    // The normal colour becomes white at the given alpha, whatever tint it had.
    engine::ColorBlock colors = button->Colors();
    colors.normal = Color::White.WithAlpha(alpha);
    button->SetColors(colors);
}

} // namespace Zelk

/*
 * Draws one item cell and turns pointer, touch and cursor input on it into selection, drags, item
 * menus and barter moves. Setup binds an item and a location and fills the labels and the picture;
 * RefreshLook then colours the picture by drag and read state. Input arrives through hooks
 * registered in Start and ends in OnMouseDown and OnMouseUp, which keep the drag and menu flags in
 * step with the hub. Every drag or menu begun there must be ended there too, also when the item
 * vanishes, the application loses focus or the cell is destroyed.
 */
#include "hud/items/InventorySlot.h"

#include "combat/input/EventGestureHandler.h"
#include "combat/input/InputManager.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/SlotInfoPanels.h"
#include "hud/uikit/ScrollableButtonDragFixer.h"
#include "hud/uikit/UIHelper.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"

namespace Zelk {

namespace {

constexpr std::string_view SelectionTemplate = "UI/Templates/Selection";
constexpr Color ReadColor{1, 1, 1, 0.3f};

// One value for all cells, set by Select. It outlives Deselect and is cleared only when the cell
// it names is destroyed.
Ref<InventorySlot> lastSelectedSlot;

void Show(const Ref<SceneObject>& object, bool visible)
{
    if (object)
        object->SetActive(visible);
}

template<class T>
void Switch(const Ref<T>& component, bool on)
{
    if (component)
        component->SetEnabled(on);
}

void SetLabel(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

bool IsClothingCell(InventorySlot::LocationType location)
{
    using Location = InventorySlot::LocationType;
    return location == Location::RucksackItem || location == Location::CapItem || location == Location::ArmorItem ||
           location == Location::MaskItem;
}

// In a clothing cell a uniform shows its equip icon. If that icon is not set or does not load, the
// ordinary icon is used, as it is for every other item or location. An item without a prototype
// has no picture.
Shared<engine::Sprite> IconFor(const Item& item, InventorySlot::LocationType location)
{
    const Shared<ItemProto> proto = item.Prototype();
    if (!proto)
        return nullptr;
    if (IsClothingCell(location)) {
        if (const auto* uniform = dynamic_cast<const Uniform*>(&item)) {
            const Shared<UniformProto> uniformProto = uniform->Prototype();
            if (uniformProto && uniformProto->EquipIcon.IsValid()) {
                if (Shared<engine::Sprite> icon = uniformProto->EquipIcon.Get())
                    return icon;
            }
        }
    }
    return proto->Icon.Get();
}

bool IsRead(const Item& item)
{
    if (const auto* memo = dynamic_cast<const Memo*>(&item); memo && memo->HasMarkReadOrUse())
        return true;
    // The key is looked up on any item, so an item that is not a memo can count as read too.
    return item.HasKey(Memo::MemoSeenKey);
}

} // namespace

const Color InventorySlot::TransparentColor{0.5f, 0.5f, 0.5f, 0.5f};

void InventorySlot::Describe(engine::Type<InventorySlot>& type)
{
    type.Field("CanDrag", &InventorySlot::CanDrag)
        .Field("_tradeSlot", &InventorySlot::_tradeSlot)
        .Field("CountText", &InventorySlot::CountText)
        .Field("CaptionText", &InventorySlot::CaptionText)
        .Field("CostText", &InventorySlot::CostText)
        .Field("Cost", &InventorySlot::Cost)
        .Field("WeightText", &InventorySlot::WeightText)
        .Field("Image", &InventorySlot::Image)
        .Field("Highlight", &InventorySlot::Highlight)
        .Field("Seen", &InventorySlot::Seen)
        .Field("ShiftModeButton", &InventorySlot::ShiftModeButton)
        .Field("_itemType", &InventorySlot::_itemType)
        .Field("Background", &InventorySlot::Background)
        .Field("_backgroundNormal", &InventorySlot::_backgroundNormal)
        .Field("disableSelection", &InventorySlot::disableSelection)
        .Field("_dragFixer", &InventorySlot::_dragFixer)
        .Field("_gestureHandler", &InventorySlot::_gestureHandler)
        .Field("_slotInfoPhone", &InventorySlot::_slotInfoPhone)
        .Field("_itemPanel", &InventorySlot::_itemPanel)
        .Field("_location", &InventorySlot::_location)
        .Operation("OnClick", &InventorySlot::OnClick)
        .Operation("OnDoubleClick", &InventorySlot::OnDoubleClick)
        .Operation("OnLongPress", &InventorySlot::OnLongPress)
        .Operation("Invalidate", &InventorySlot::Invalidate)
        .Operation("InvalidateInfo", &InventorySlot::InvalidateInfo);
}

// ----- Binding and display

void InventorySlot::Setup(const Shared<Item>& item, LocationType location)
{
    // The item and location are stored before anything is drawn, because the icon choice depends
    // on both. SetItem also raises OnItemChanged, even when the same item is bound again.
    SetItem(item);
    _location = location;
    Switch(_itemType, !_item);
    if (!_item) {
        Show(Seen, false);
        if (Image) {
            Image->SetEnabled(false);
            Image->SetSprite(nullptr);
        }
        SetLabel(CountText, "");
        SetLabel(CaptionText, "");
        return;
    }
    if (Image) {
        Image->SetEnabled(true);
        Image->SetSprite(IconFor(*_item, _location));
    }
    const int count = _item->Count();
    // A count of 1 still shows as x1; only zero or less leaves the label empty.
    SetLabel(CountText, count <= 0 ? std::string() : engine::Text::Format("x<b>{0}</b>", count));
    const Shared<ItemProto> proto = _item->Prototype();
    SetLabel(CaptionText, proto ? proto->Caption() : std::string());
    SetLabel(WeightText, engine::Text::Format(Localization::Localize("playerinfo.pocket_weight_right"),
                                              Game::GramsToKg(_item->TotalWeight())));
    // Last, since the colour depends on the item bound above and on whether a drag is running.
    RefreshLook();
}

void InventorySlot::SetupFrom(const InventorySlot& other, LocationType location)
{
    // Both cells then refer to the same item; the other cell's location is not taken over.
    Setup(other.GetItem(), location);
}

void InventorySlot::Invalidate()
{
    // Rebinds the current item, which redraws changed counts and weights and notifies the
    // OnItemChanged listeners.
    Setup(_item, _location);
}

bool InventorySlot::HasValuesBeenSet(const Shared<Item>& item, LocationType location) const
{
    // The same item object with a new count still matches, so a true result does not mean that the
    // labels are up to date; Invalidate redraws them.
    return _item == item && _location == location;
}

void InventorySlot::SetItem(const Shared<Item>& item)
{
    _item = item;
    OnItemChanged.Raise(_item);
    // A cell whose item is taken away while it is dragged can never be dropped: the drag ends here, or the hub's
    // input blocker would stay on and hold every later touch.
    if (!_item && _drag)
        EndDragWithoutDrop();
}

// Besides choosing the colour, this shows and hides parts of the cell, so it is not a plain
// getter. It reads the item without a check: call it through RefreshLook, which returns early for
// an empty cell.
Color InventorySlot::GetImageColor()
{
    if (_drag) {
        Show(Seen, false);
        // With a count of 1 or less, the drag takes everything the cell holds, so its texts and
        // button are hidden as well. A stack of 5 keeps its panel, as part of it may stay behind.
        if (_itemPanel && _item->Count() <= 1) {
            Show(_itemPanel, false);
            Switch(WeightText, false);
            Show(ShiftModeButton, false);
            Switch(Background, false);
            Switch(_backgroundNormal, true);
            Switch(CaptionText, false);
            Switch(CostText, false);
            Switch(Cost, false);
        }
        return TransparentColor;
    }
    // The text panel comes back after a drag for a read item too, or a read note dragged nowhere would lose its name.
    Show(_itemPanel, true);
    if (IsRead(*_item)) {
        Show(Seen, true);
        return ReadColor;
    }
    Show(Seen, false);
    return Color::White;
}

void InventorySlot::RefreshLook()
{
    if (!_item)
        return;
    const Color color = GetImageColor();
    if (Image)
        Image->SetColor(color);
}

void InventorySlot::SetCost(int cost)
{
    if (!CostText)
        return;
    // A trade cell with a separate currency label splits the price in two; any other cell puts
    // number and currency into one localized string.
    if (_tradeSlot && Cost) {
        CostText->SetText(std::to_string(cost));
        Cost->SetText(Localization::Localize("bartermenu.ruble"));
        return;
    }
    CostText->SetText(engine::Text::Format(Localization::Localize("bartermenu.currency"), cost));
}

void InventorySlot::SetScrollRect(const Ref<engine::ScrollView>& scroll)
{
    // The cell keeps the view itself to freeze it during a drag and to pass wheel events on. The
    // gesture handler and the drag fixer need the same view, so a cell that moves to another list
    // must be given the new one here.
    _scroll = scroll;
    if (_gestureHandler)
        _gestureHandler->SetScrollRect(scroll);
    if (_dragFixer)
        _dragFixer->SetScrollRect(scroll);
}

void InventorySlot::DoHighlight(bool visible)
{
    if (!Highlight)
        return;
    Highlight->SetEnabled(visible);
    // The type mark stands in for the picture, so it shows only while the cell is empty.
    Switch(_itemType, !_item);
}

void InventorySlot::ActivateElements()
{
    Switch(CountText, true);
    Switch(CostText, true);
    Switch(CaptionText, true);
    Switch(Cost, true);
    Switch(WeightText, true);
    // An empty cell has no picture to show: switched on, it would draw as a blank box.
    Switch(Image, _item != nullptr);
}

void InventorySlot::DeactivateElements()
{
    Switch(CountText, false);
    Switch(CostText, false);
    Switch(CaptionText, false);
    Switch(Cost, false);
    Switch(WeightText, false);
    Switch(Image, false);
}

// The clicked state, set from outside once a request is accepted. It is separate from the cursor's
// `_isSelected`, which drives the selection frame.
void InventorySlot::SetSelectedState(bool selected)
{
    Show(ShiftModeButton, selected);
    if (!disableSelection) {
        Switch(Background, selected);
        Switch(_backgroundNormal, !selected);
    }
    // Recorded even when disableSelection keeps the backgrounds as they are, because OnClick
    // decides by this flag whether to ask for selection or deselection.
    _isHighlighted = selected;
}

// ----- Selection by the gamepad cursor

void InventorySlot::Select()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->HighlightSlotForItem(this);
    _isSelected = true;
    lastSelectedSlot = this;
}

void InventorySlot::Deselect()
{
    _isSelected = false;
}

Ref<InventorySlot> InventorySlot::GetLastSelected()
{
    return lastSelectedSlot;
}

void InventorySlot::OnItemSelected()
{
    // The cell only asks; whoever set the callback decides and answers through SetSelectedState.
    // With no callback the request is dropped.
    if (ItemSelectionRequest)
        ItemSelectionRequest(this);
}

void InventorySlot::RequestDeselection()
{
    if (ItemUnselectionRequest)
        ItemUnselectionRequest(this);
}

// ----- Input

void InventorySlot::OnClick()
{
    if (_isHighlighted)
        RequestDeselection();
    else
        OnItemSelected();
}

void InventorySlot::OnDoubleClick()
{
    // Moves the whole stack at once, without the dialog for choosing a count.
    if (_item)
        OnItemStatusChangeClick(_item->Count(), false);
}

void InventorySlot::OnLongPress()
{
    // A mouse's secondary button held on a touch row opens the item menu; the gesture that the same press makes is no
    // drag, or the drag's blocker would keep the pointer from the menu's entries.
    if (_menu)
        return;
    OnMouseDown(true);
}

// True starts a drag and false opens the item menu. An empty cell ignores both, and a second drag
// start while one is running does nothing, so the hub gets one begin for each end.
void InventorySlot::OnMouseDown(bool drag)
{
    if (!_item)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!drag) {
        _menu = true;
        if (hud)
            hud->BeginItemMenu(this);
        return;
    }
    if (_drag)
        return;
    // Set before RefreshLook, which picks the drag look by this flag.
    _drag = true;
    Switch(CountText, false);
    RefreshLook();
    if (hud)
        hud->BeginItemDrag(this);
    if (_scroll) {
        // The list is stopped and then disabled, so that it neither glides on nor scrolls along
        // with the dragged item. Each way of ending the drag enables it again.
        _scroll->StopMovement();
        _scroll->SetEnabled(false);
    }
}

void InventorySlot::OnMouseUp(bool drag)
{
    if (!_item) {
        // The item left the cell while it was held: nothing can be dropped or chosen, but the drag and the menu must
        // still end, or the menu would stay up and the info popup stay barred.
        if (_drag)
            EndDragWithoutDrop();
        if (_menu) {
            _menu = false;
            if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                hud->EndItemMenu(this);
        }
        return;
    }
    // A primary release with no drag running changes nothing, so an open menu stays up until the
    // secondary button is released.
    if (drag && !_drag)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Any button's release ends a running drag: a gesture may start one from either button, and a drag that nothing
    // ends would hold the pointer for good.
    if (_drag) {
        // Cleared before the hub is told. RefreshLook then restores the normal look, and if the
        // drop empties this cell, SetItem does not see a running drag and end it a second time.
        _drag = false;
        Switch(CountText, true);
        Switch(WeightText, true);
        Switch(CaptionText, true);
        Switch(CostText, true);
        Switch(Cost, true);
        RefreshLook();
        // Listeners hear of the drag only when the hub accepted the drop; a release elsewhere just
        // restores the cell.
        const bool dropped = hud && hud->EndItemDrag(this);
        if (dropped)
            OnItemDragged.Raise(this);
        if (_scroll)
            _scroll->SetEnabled(true);
    }
    // Checked after the drag and not instead of it, since both flags can be set when the secondary
    // button is pressed during a drag.
    if (_menu) {
        _menu = false;
        if (hud)
            hud->EndItemMenu(this);
    }
}

// Ends a drag whose item is gone. The hub must still hear of it, but its answer is ignored and
// OnItemDragged is not raised.
void InventorySlot::EndDragWithoutDrop()
{
    _drag = false;
    Switch(CountText, true);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->EndItemDrag(this);
    if (_scroll)
        _scroll->SetEnabled(true);
}

void InventorySlot::OnItemStatusChangeClick(int count)
{
    OnItemStatusChangeClick(count, true);
}

void InventorySlot::OnItemStatusChangeClick(int count, bool showDialog)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    // A double tap in the inventory must not reach a barter screen that is closed.
    const Ref<BarterHUD>& barter = hud->Barter();
    if (!barter || !barter->IsShown())
        return;
    // Each side pairs its list with its trade zone: a Backpack cell goes to the left trade zone,
    // and a BackpackTrade cell goes back to the left zone. The Second locations do the same on the
    // right, and any other location does nothing.
    switch (_location) {
    case LocationType::Backpack:
        barter->OnDropLeftTradeZone(this, count, showDialog);
        break;
    case LocationType::BackpackSecond:
        barter->OnDropRightTradeZone(this, count, showDialog);
        break;
    case LocationType::BackpackTrade:
        barter->OnDropLeftZone(this, count, showDialog);
        break;
    case LocationType::BackpackTradeSecond:
        barter->OnDropRightZone(this, count, showDialog);
        break;
    default:
        break;
    }
}

void InventorySlot::InvalidateInfo()
{
    if (!_showInfo)
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->ShowItemSlotInfo(this, 0, 0, 0);
}

void InventorySlot::InvalidateItemSlotInfo()
{
    InvalidateInfo();
}

// ----- Lifecycle

void InventorySlot::Start()
{
    if (_item)
        Switch(_itemType, false);
    Switch(Highlight, false);
    Show(ShiftModeButton, false);
    // All pointer and gesture input hangs on these hooks, so a cell that cannot be dragged gets no
    // clicks from here either.
    if (CanDrag)
        RegisterPointerHooks();
    // With keyboard and mouse there is no cursor frame, and Update then returns at once.
    if (InputManager::GetInputType() != InputType::KeyMouse)
        CreateSelectionFrame();
    if (disableSelection && Image)
        Image->SetRaycastTarget(true);
    engine::Application::FocusChanged().Add(this, &InventorySlot::OnApplicationFocus);
}

void InventorySlot::OnDestroy()
{
    // The event belongs to the application and outlives the cell, so a handler left on it would be
    // called on a destroyed object.
    engine::Application::FocusChanged().Remove(this, &InventorySlot::OnApplicationFocus);
    // A row removed from its list while its item is dragged takes its item with it, and its drag must end too.
    if (_drag) {
        // The item is cleared first, so that the hub finds an empty cell when it ends the drag and
        // has nothing to drop.
        _item = nullptr;
        EndDragWithoutDrop();
    }
    if (lastSelectedSlot.Get() == this)
        lastSelectedSlot = nullptr;
}

// With a gesture handler, taps and long presses come from it, and a primary press alone starts no
// drag; otherwise tapping or scrolling a touch list would pick items up. Without one, the press
// itself starts the drag. Start calls this once for each cell.
void InventorySlot::RegisterPointerHooks()
{
    using engine::EventKind;
    using UI::Utils::UIHelper;
    if (_gestureHandler) {
        _gestureHandler->OnClickAction = {this, &InventorySlot::OnClick};
        _gestureHandler->OnDoubleClickAction = {this, &InventorySlot::OnDoubleClick};
        _gestureHandler->OnLongPressAction = {this, &InventorySlot::OnLongPress};
        SceneObject& handlerObject = _gestureHandler->GetSceneObject();
        // An existing trigger is reused, so the entries of other components on the same object
        // stay in place.
        Ref<engine::EventTrigger> trigger = handlerObject.GetComponent<engine::EventTrigger>();
        if (!trigger)
            trigger = handlerObject.AddComponent<engine::EventTrigger>();
        UIHelper::AddEventTriggerEntry(*trigger, EventKind::PointerUp, {this, &InventorySlot::OnPointerUp});
        // Touch has its gestures; a mouse's secondary button still opens the item menu.
        UIHelper::AddEventTriggerEntry(*trigger, EventKind::PointerDown, {this, &InventorySlot::OnSecondaryDown});
        return;
    }
    Ref<engine::EventTrigger> trigger = GetComponent<engine::EventTrigger>();
    if (!trigger)
        trigger = GetSceneObject().AddComponent<engine::EventTrigger>();
    UIHelper::AddEventTriggerEntry(*trigger, EventKind::PointerDown, {this, &InventorySlot::OnPointerDown});
    UIHelper::AddEventTriggerEntry(*trigger, EventKind::PointerUp, {this, &InventorySlot::OnPointerUp});
    UIHelper::AddEventTriggerEntry(*trigger, EventKind::Scroll, {this, &InventorySlot::OnScroll});
}

void InventorySlot::CreateSelectionFrame()
{
    const Shared<engine::Template> frame =
        ResourceManager::Load<engine::Template>(SelectionTemplate, ResourceManager::EXT_TEMPLATE);
    if (!frame) {
        // The cell works on without a frame: `_selection` stays null and Update does nothing.
        Log::Warning("{}: no selection frame at {}", Whereabouts(), SelectionTemplate);
        return;
    }
    _selection = engine::Instantiate(*frame, &GetSceneObject());
    if (!_selection)
        return;
    // Placed before the cell's other children and hidden until Update finds the cell under the
    // cursor.
    _selection->SetAsFirstSibling();
    _selection->SetActive(false);
}

void InventorySlot::OnPointerDown(const Ref<engine::EventData>& event)
{
    const auto* pointer = dynamic_cast<const engine::PointerEventData*>(event.Get());
    if (!pointer)
        return;
    if (pointer->button == engine::PointerButton::Left)
        OnMouseDown(true);
    else if (pointer->button == engine::PointerButton::Right)
        OnMouseDown(false);
    // Shown for any button, including one that starts neither a drag nor a menu; OnPointerUp hides
    // it in the same way.
    if (_slotInfoPhone)
        _slotInfoPhone->ShowInfo();
}

void InventorySlot::OnSecondaryDown(const Ref<engine::EventData>& event)
{
    const auto* pointer = dynamic_cast<const engine::PointerEventData*>(event.Get());
    if (pointer && pointer->button == engine::PointerButton::Right)
        OnMouseDown(false);
}

void InventorySlot::OnPointerUp(const Ref<engine::EventData>& event)
{
    const auto* pointer = dynamic_cast<const engine::PointerEventData*>(event.Get());
    if (!pointer)
        return;
    if (pointer->button == engine::PointerButton::Left)
        OnMouseUp(true);
    else if (pointer->button == engine::PointerButton::Right)
        OnMouseUp(false);
    if (_slotInfoPhone)
        _slotInfoPhone->HideInfo();
}

void InventorySlot::OnScroll(const Ref<engine::EventData>& event)
{
    auto* pointer = dynamic_cast<engine::PointerEventData*>(event.Get());
    // Handed on to the list, so that the wheel still scrolls it while the pointer is over a cell.
    if (pointer && _scroll)
        _scroll->OnScroll(*pointer);
}

void InventorySlot::OnApplicationFocus(bool focused)
{
    if (focused)
        return;
    // The release may never reach an application without focus, so both are simulated. The first
    // call ends a drag, together with a menu open beside it; the second ends a menu that was open
    // on its own.
    OnMouseUp(true);
    OnMouseUp(false);
}

void InventorySlot::Update()
{
    if (!_selection)
        return;
    // When the cursor leaves the cell, its menu and info popup close with it. This applies only to
    // cells with a selection frame; elsewhere the menu waits for the pointer's release.
    if (!_isSelected) {
        if (_menu) {
            _menu = false;
            if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                hud->EndItemMenu(this);
        }
        if (_showInfo) {
            if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                hud->HideItemSlotInfo();
            _showInfo = false;
        }
    }
    // Cells with selection disabled keep the frame hidden, yet the closing of menu and info above
    // still works for them.
    if (!disableSelection)
        _selection->SetActive(_isSelected);
}

} // namespace Zelk

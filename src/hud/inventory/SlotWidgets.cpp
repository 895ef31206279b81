/*
 * Small widgets for inventory screens: a button that moves items while held, a marker for the hand
 * in use, a weight display and a re-press of the chosen filter. The held button runs two routines
 * side by side, one moving items and one raising the count that the first one reads. The weight
 * display is driven by events and must detach from the same character it attached to, whereas the
 * hand marker asks for the current state every frame.
 */
#include "hud/inventory/SlotWidgets.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/inventory/Inventory.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr int GramsPerKilogram = 1000;

} // namespace

// ----- InventoryButton

void InventoryButton::Describe(engine::Type<InventoryButton>& type)
{
    type.Field("_inventorySlot", &InventoryButton::_inventorySlot).Field("_delayTime", &InventoryButton::_delayTime);
}

void InventoryButton::OnPointerDown(engine::PointerEventData&)
{
    _buttonPressed = true;
    _pressTime = GrowthSeconds;
    // Routines left from an earlier press are stopped first, so that two pairs never move items at
    // once.
    StopRoutines();
    _itemClick = StartRoutine(Repeat(_delayTime));
    _updateTime = StartRoutine(CountUp());
}

void InventoryButton::OnPointerUp(engine::PointerEventData&)
{
    _pressTime = GrowthSeconds;
    _buttonPressed = false;
    // Back to one piece, so the next press starts small again.
    _itemsCount = 1;
    StopRoutines();
}

void InventoryButton::OnDisable()
{
    // The routines are not stopped here; the cleared flag makes each of them end at its next
    // check.
    _buttonPressed = false;
    _itemsCount = 1;
    _pressTime = GrowthSeconds;
}

void InventoryButton::StopRoutines()
{
    _itemClick.Stop();
    _updateTime.Stop();
    _itemClick = {};
    _updateTime = {};
}

void InventoryButton::MoveItems() const
{
    if (_inventorySlot)
        _inventorySlot->OnItemStatusChangeClick(_itemsCount, true);
}

Routine InventoryButton::Repeat(float delay)
{
    if (!_inventorySlot)
        co_return;
    // The first move happens at once, so a short tap still moves one batch. With a delay of 0.5
    // the next ones follow at about 0.5 and 1 second.
    MoveItems();
    while (true) {
        co_await engine::Seconds(delay);
        // Checked after the wait, so letting go during the delay moves nothing more.
        if (!_buttonPressed)
            co_return;
        MoveItems();
    }
}

Routine InventoryButton::CountUp()
{
    for (bool first = true;; first = false) {
        if (!first && !_buttonPressed)
            co_return;
        if (_buttonPressed && _pressTime > 0)
            _pressTime -= engine::Time::DeltaTime();
        if (_pressTime < 0) {
            _pressTime = GrowthSeconds;
            // The first step replaces the single piece instead of adding to it, so the count runs
            // 1, 5, 10, 15 and not 1, 6, 11.
            _itemsCount = _itemsCount == 1 ? GrowthStep : _itemsCount + GrowthStep;
        }
        co_await engine::NextFrame();
    }
}

// ----- ActiveSlotHUD

void ActiveSlotHUD::Describe(engine::Type<ActiveSlotHUD>& type)
{
    type.Field("activeSlot", &ActiveSlotHUD::activeSlot);
}

void ActiveSlotHUD::OnEnable()
{
    _image = GetComponent<engine::Image>();
}

void ActiveSlotHUD::Update()
{
    if (!_image)
        return;
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    const Shared<Character> data = current ? current->GetCharacter() : nullptr;
    // The enum's values double as hand indices: Slot1 lights when MainItemIndex is 1. Without a
    // character the image is off.
    _image->SetEnabled(data && data->MainItemIndex == static_cast<int>(activeSlot));
}

// ----- WeightView

void WeightView::Describe(engine::Type<WeightView>& type)
{
    type.Field("_storage", &WeightView::_storage)
        .Field("_progress", &WeightView::_progress)
        .Field("_text", &WeightView::_text)
        .Operation("Setup", &WeightView::Setup);
}

void WeightView::OnEnable()
{
    if (!_storage)
        return;
    // The present character is taken by hand first, and the subscription then covers later
    // changes.
    SubscribeOnCharacter(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &WeightView::SubscribeOnCharacter);
}

void WeightView::OnDisable()
{
    // Passing null only detaches the handlers and forgets the character.
    SubscribeOnCharacter(nullptr);
    _characterSubscription.Dispose();
    _characterSubscription = {};
}

void WeightView::SubscribeOnCharacter(const Ref<CharacterComponent>& character)
{
    // The handlers come off the character they were put on, which is kept for this purpose. Being
    // given the same character again therefore leaves one set of handlers and not two.
    if (_prevCharacter) {
        Inventory& inventory = _prevCharacter->GetInventory();
        inventory.OnItemAdded.Remove(this, &WeightView::HandleItemsChanged);
        inventory.OnItemRemoved.Remove(this, &WeightView::HandleItemsChanged);
    }
    _prevCharacter = character ? character->GetCharacter() : nullptr;
    if (!_prevCharacter)
        return;
    Inventory& inventory = _prevCharacter->GetInventory();
    inventory.OnItemAdded.Add(this, &WeightView::HandleItemsChanged);
    inventory.OnItemRemoved.Add(this, &WeightView::HandleItemsChanged);
    Setup();
}

void WeightView::HandleItemsChanged(const Shared<Item>&)
{
    Setup();
}

void WeightView::Setup()
{
    // The figures come from the storage's character, not from the one kept for the handlers.
    const Ref<CharacterComponent> character = _storage ? _storage->CharacterComponent.Value() : nullptr;
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (!data)
        return;
    const int carried = data->TotalWeight();
    const int carryWeight = data->Stats().CarryWeight();
    // Whole-number division drops the remainder, so 1999 grams show as 1 kilogram.
    if (_text)
        _text->SetTextValues({carried / GramsPerKilogram, carryWeight / GramsPerKilogram});
    // The bar gets a share, not grams: 30000 of 40000 gives 0.75. An overload such as 45000 of
    // 30000 is passed on as 1.5.
    if (_progress) {
        // A character who can carry nothing is overloaded by anything at all.
        const float share = carryWeight > 0 ? static_cast<float>(carried) / static_cast<float>(carryWeight)
                            : carried > 0   ? _progress->MaxValue()
                                            : 0.0f;
        _progress->SetValue(share);
    }
}

// ----- FilterToggle

void FilterToggle::Describe(engine::Type<FilterToggle>& type)
{
    type.Operation("InvalidateSelection", &FilterToggle::InvalidateSelection);
}

void FilterToggle::Start()
{
    selectedIdx = 0;
    // Inactive buttons are listed too, so a hidden one still takes up an index.
    mButtons = GetSceneObject().GetComponentsInChildren<engine::Button>(engine::Search::IncludeInactive);
}

void FilterToggle::InvalidateSelection()
{
    // Before Start has run, or with no buttons below, the list is empty and index 0 is already out
    // of range.
    if (selectedIdx < 0 || selectedIdx >= static_cast<int>(mButtons.size()))
        return;
    // Raising the click event runs the button's own handlers, so the filter is applied as if it
    // had been pressed.
    if (const Ref<engine::Button>& button = mButtons[static_cast<std::size_t>(selectedIdx)])
        button->onClick.Raise();
}

} // namespace Zelk

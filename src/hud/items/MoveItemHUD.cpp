/*
 * Asks how many units of an item to move and hands the number to a callback. Show stores the
 * callbacks, the item and the item screen open at that moment. Slider, text field and price
 * proposal all end in OnValueChanged, which keeps the count in range and both controls in step.
 * Done, Cancel and Dismiss each put the dialog away through PutAway, which clears the stored
 * request, so callbacks are copied out first. Update dismisses the dialog once its screen has
 * closed.
 */
#include "hud/items/MoveItemHUD.h"

#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/InputField.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/PocketHUD.h"
#include "hud/items/SlotSelectionManager.h"
#include "rules/items/Item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Zelk {

namespace {

bool ScreenIsOpen(const engine::Component* screen)
{
    return screen && screen->GetSceneObject().ActiveInHierarchy();
}

/// Whole numbers only; a sign is allowed, anything else makes the text unreadable.
std::optional<int> ReadCount(std::string_view text)
{
    const std::string_view trimmed = engine::Text::Trim(text);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // A number too large for int still counts as typed: it saturates, and OnValueChanged then
    // clamps it to the stack size, or to 1 if it was negative.
    if (error == std::errc::result_out_of_range)
        return trimmed.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // Stopping before the end means stray characters, so "12a" is rejected rather than read as 12.
    // A leading minus is read, a leading plus is not.
    if (error != std::errc() || stop != end || trimmed.empty())
        return std::nullopt;
    return value;
}

} // namespace

void MoveItemHUD::Describe(engine::Type<MoveItemHUD>& type)
{
    type.Field("m_Slot", &MoveItemHUD::m_Slot)
        .Field("_slider", &MoveItemHUD::_slider)
        .Field("_inputCount", &MoveItemHUD::_inputCount)
        .Operation("Done", &MoveItemHUD::Done)
        .Operation("Cancel", &MoveItemHUD::Cancel)
        .Operation("OnSliderChanged", &MoveItemHUD::OnSliderChanged)
        .Operation("OnInputFinished", &MoveItemHUD::OnInputFinished);
}

bool MoveItemHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void MoveItemHUD::Show(const Shared<Item>& item, bool promptOne, int count, const MoveItemFunction& action,
                       const CancelFunction& cancelFunction)
{
    if (!item)
        return;
    // With promptOne and a single unit there is nothing to ask: the action runs at once with 1,
    // and the dialog's state stays untouched.
    if (promptOne && item->Count() == 1) {
        if (action)
            action(1);
        return;
    }
    _screen = OpenItemScreen();
    // Remembered apart from _screen, so that AskerClosed can tell a dialog opened without a screen
    // from one whose screen is gone.
    _askedFromScreen = _screen != nullptr;
    GetSceneObject().SetActive(true);
    if (m_Slot)
        m_Slot->Setup(item, InventorySlot::LocationType::Backpack);
    _action = action;
    _cancelFunction = cancelFunction;
    _item = item;
    if (_slider)
        _slider->SetMaxValue(static_cast<float>(item->Count()));
    // Comes last because the clamp needs _item for its upper bound.
    OnValueChanged(count);
}

void MoveItemHUD::Done()
{
    // PutAway clears all of this, so the action and the asker's state must be read before it. If
    // the screen has closed, the count is dropped but the cursor still returns.
    const MoveItemFunction action = _action;
    const int count = _count;
    const bool askerClosed = AskerClosed();
    // Put away before the answer, so that an answer that asks again keeps its dialog; the cursor follows the move.
    const bool wasShown = PutAway();
    if (action && !askerClosed)
        action(count);
    if (wasShown)
        PutCursorBack();
}

void MoveItemHUD::Cancel()
{
    // Copied for the same reason as in Done, but called whether or not the asking screen is still
    // open. Dismiss, by contrast, calls neither callback.
    const CancelFunction cancel = _cancelFunction;
    const bool wasShown = PutAway();
    if (cancel)
        cancel();
    if (wasShown)
        PutCursorBack();
}

void MoveItemHUD::Dismiss()
{
    if (PutAway())
        PutCursorBack();
}

bool MoveItemHUD::PutAway()
{
    // Read before hiding, so callers move the cursor back only if a dialog was really up.
    const bool wasShown = IsShown();
    Forget();
    // This also runs OnDisable, whose second Forget finds nothing left to clear.
    GetSceneObject().SetActive(false);
    return wasShown;
}

void MoveItemHUD::PutCursorBack()
{
    if (Game::World())
        Game::World()->slotSelector().SelectionAfterAction();
}

void MoveItemHUD::OnValueChanged(int value)
{
    // The count is at least 1, even without an item or with an empty stack. For a stack of 30, an
    // entry of 45 becomes 30 and 0 becomes 1.
    const int most = _item ? _item->Count() : 1;
    _count = engine::Clamp(value, 1, std::max(most, 1));
    // Both controls are written without notifying, otherwise each update would come back as a new
    // change.
    if (_inputCount)
        _inputCount->SetTextWithoutNotify(std::to_string(_count));
    if (_slider)
        _slider->SetValueWithoutNotify(static_cast<float>(_count));
}

void MoveItemHUD::OnSliderChanged()
{
    if (_slider)
        OnValueChanged(static_cast<int>(std::trunc(_slider->Value())));
}

void MoveItemHUD::OnInputFinished()
{
    const std::optional<int> typed = _inputCount ? ReadCount(_inputCount->Text()) : std::nullopt;
    // Unreadable text falls back to the current count, which also overwrites what was typed.
    OnValueChanged(typed.value_or(_count));
}

void MoveItemHUD::SetPriceDifference(float characterCost, float dealerCost, BarterHUD::DropLocation location)
{
    using Location = BarterHUD::DropLocation;
    // Proposes the count that makes up the price gap, with the sign depending on the side the item
    // leaves. From LeftBackpack, with costs of 120 and 200, the gap is 80. Other locations give 0,
    // and a gap of zero or less keeps the current count.
    float difference = 0;
    if (location == Location::LeftBackpack || location == Location::RightTradeBackpack)
        difference = dealerCost - characterCost;
    else if (location == Location::RightBackpack || location == Location::LeftTradeBackpack)
        difference = characterCost - dealerCost;
    if (difference <= 0)
        return;
    if (_slider) {
        _slider->SetValue(difference);
        OnSliderChanged();
    } else {
        OnValueChanged(static_cast<int>(std::trunc(difference)));
    }
}

void MoveItemHUD::Start()
{
    if (_inputCount) {
        _inputCount->SetContentType(engine::ContentType::Integer);
        _inputCount->SetCharacterLimit(InputCharacterLimit);
    }
}

void MoveItemHUD::Update()
{
    // A screen that closes under the dialog takes it along, however it closed.
    if (AskerClosed())
        Dismiss();
}

bool MoveItemHUD::AskerClosed() const
{
    // ActiveInHierarchy also catches a screen hidden through one of its parents.
    return _askedFromScreen && (!_screen || !_screen->ActiveInHierarchy());
}

void MoveItemHUD::OnDisable()
{
    // Hidden from outside, it must not answer later.
    Forget();
}

void MoveItemHUD::Forget()
{
    // Dropping the callbacks also releases whatever they captured. _count is left as it is, since
    // Show sets it again.
    _action = nullptr;
    _cancelFunction = nullptr;
    _item = nullptr;
    _screen = nullptr;
    _askedFromScreen = false;
}

Ref<SceneObject> MoveItemHUD::OpenItemScreen() const
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return nullptr;
    // The first open screen in this order becomes the asker. The casts give the three pointers one
    // common type for the list.
    for (const engine::Component* screen : {static_cast<const engine::Component*>(hud->Inventory().Get()),
                                            static_cast<const engine::Component*>(hud->Barter().Get()),
                                            static_cast<const engine::Component*>(hud->Pocket.Get())}) {
        if (ScreenIsOpen(screen))
            return {&screen->GetSceneObject()};
    }
    return nullptr;
}

} // namespace Zelk

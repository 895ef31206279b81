#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/barter/BarterHUD.h"

namespace engine {
class InputField;
class Slider;
} // namespace engine

namespace Zelk {

class InventorySlot;
class Item;

/// Asks how many of a stack to move.
class MoveItemHUD : public engine::Component {
public:
    static void Describe(engine::Type<MoveItemHUD>& type);

    using MoveItemFunction = Action<int>;
    using CancelFunction = Action<>;

    /// The number field takes no more digits than this.
    static constexpr int InputCharacterLimit = 5;

    bool IsShown() const;
    /// Asks how many of the item's stack to move, starting at `count`; answers at once when there is nothing to
    /// ask. `promptOne` asks also about a stack of one.
    void Show(const Shared<Item>& item, bool promptOne, int count, const MoveItemFunction& action,
              const CancelFunction& cancelFunction);
    /// The confirm button. When the screen that asked has closed meanwhile, nothing moves.
    void Done();
    /// The cancel button.
    void Cancel();
    /// Closes without an answer; the screens call it as they close, so that no answer reaches a closed screen.
    void Dismiss();
    /// The count chosen, kept within 1 and the stack.
    void OnValueChanged(int value);
    void OnSliderChanged();
    void OnInputFinished();
    /// Money in a trade: starts at what balances the two offers, when that is above 0.
    void SetPriceDifference(float characterCost, float dealerCost, BarterHUD::DropLocation location);
    int Count() const { return _count; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Forget();
    /// Hides and forgets; whether it was shown.
    bool PutAway();
    static void PutCursorBack();
    Ref<SceneObject> OpenItemScreen() const;
    bool AskerClosed() const;

    Ref<InventorySlot> m_Slot;
    Ref<engine::Slider> _slider;
    Ref<engine::InputField> _inputCount;
    Shared<Item> _item;
    int _count = 0;
    MoveItemFunction _action;
    CancelFunction _cancelFunction;
    /// The item screen that was open when the dialog opened; none when it opened over no screen.
    Ref<SceneObject> _screen;
    bool _askedFromScreen = false;
};

} // namespace Zelk

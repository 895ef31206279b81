#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class Item;

/// Asks how many of a stack to move.
class MoveItemHUD : public engine::Component {
public:
    static void Describe(engine::Type<MoveItemHUD>& type);

    using MoveItemFunction = Action<int>;
    using CancelFunction = Action<>;

    bool IsShown() const;
    /// Asks how many of the item's stack to move, starting at `count`; answers at once when there is nothing to
    /// ask. `promptOne` asks also about a stack of one.
    void Show(const Shared<Item>& item, bool promptOne, int count, const MoveItemFunction& action,
              const CancelFunction& cancelFunction);
    /// Closes the dialog as a cancel would, when it is shown: the screen that asked is going away.
    void Dismiss();
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class Explosive;

/// Sets the seconds before an armed charge goes off.
class BombTimerHUD : public engine::Component {
public:
    /// Receives the seconds chosen, or -1 when the dialog is cancelled.
    using BombTimerFunction = Action<int>;

    bool IsShown() const;
    /// Opens on the shortest fuse, with the charge's name and what its blast does.
    void Show(const Explosive& item, const BombTimerFunction& action);
};

} // namespace Zelk

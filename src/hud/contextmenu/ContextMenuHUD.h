#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The menu of what can be done with the thing under the finger.
class ContextMenuHUD : public engine::Component {
public:
    /// The menu is shown.
    bool InContextMenu() const;
    /// Drops the menu that was prepared for the thing under the finger.
    void Cancel();
};

} // namespace Zelk

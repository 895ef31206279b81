#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Asks for the four-digit code of a locked door or chest.
class PinMenuHUD : public engine::Component {
public:
    /// Receives the number entered, or -1 when the dialog is cancelled.
    using PINFunction = Action<int>;

    void Show(const PINFunction& action);
    bool IsShown() const;
};

} // namespace Zelk

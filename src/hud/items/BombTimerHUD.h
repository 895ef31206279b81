#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class Explosive;

/// Sets the seconds before an armed charge goes off.
class BombTimerHUD : public engine::Component {
public:
    bool IsShown() const;
    /// Asks for the seconds before the charge goes off and answers with them.
    void Show(const Shared<Explosive>& explosive, const Action<int>& callback);
};

} // namespace Zelk

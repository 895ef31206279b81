#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A control that ends the player's battle turn; the HUD shows and hides it.
class TurnSkipHUD : public engine::Component {
public:
    static void Describe(engine::Type<TurnSkipHUD>& type);

    void Show();
    void Hide();
    bool IsShown() const;
};

} // namespace Zelk

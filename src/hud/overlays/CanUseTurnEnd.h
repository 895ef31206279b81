#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The condition of a button that must be held to press: the button works only while it answers yes.
class CanUseButtonScript : public engine::Component {
public:
    static void Describe(engine::Type<CanUseButtonScript>&) {}

    virtual bool CanUse() const { return true; }
};

/// Ending the turn is for the player's own battle turn, with no window or waiting state in the way.
class CanUseTurnEnd : public CanUseButtonScript {
public:
    bool CanUse() const override;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The radiation counter of the game screen.
class GeigerMobile : public engine::Component {
public:
    static void Describe(engine::Type<GeigerMobile>& type);

    void Invalidate();
};

} // namespace Zelk

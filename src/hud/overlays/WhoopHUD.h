#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The layer of floating texts over the world.
class WhoopHUD : public engine::Component {
public:
    static void Describe(engine::Type<WhoopHUD>& type);

    void ClearAll();
};

} // namespace Zelk

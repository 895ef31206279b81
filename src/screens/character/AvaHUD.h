#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The portrait of the character that the team screens show.
class AvaHUD : public engine::Component {
public:
    void Invalidate();
};

} // namespace Zelk

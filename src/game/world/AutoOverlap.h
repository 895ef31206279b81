#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The zone of a building's interior, which hides what is inside while nobody is in it.
class AutoOverlap : public engine::Component {
public:
    /// The interior is hidden: its option is set and no character is inside.
    bool OverlapInsideObjects() const;
};

} // namespace Zelk

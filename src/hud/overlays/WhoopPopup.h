#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The rise and fade of a floating text: once its wait is over it moves by `Step` × `Speed` a second and fades at
/// `Speed` a second.
class WhoopPopup : public engine::Component {
public:
    float Speed = 1.0f;
    Vector2 Step{0};
};

} // namespace Zelk

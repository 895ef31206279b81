#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::Render {

/// Blurs one frame of the camera for the picture behind modal screens.
class BlurImageEffectEx : public engine::Component {
public:
    /// Calls `onReady` once the blurred frame is there.
    void UpdateBlur(const Action<>& onReady);
};

/// Names the blur of the camera that it sits on.
class BlurImageEffectHolder : public engine::Component {
public:
    static void Describe(engine::Type<BlurImageEffectHolder>& type);

    Ref<BlurImageEffectEx> blurEffect;
};

} // namespace Zelk::Render

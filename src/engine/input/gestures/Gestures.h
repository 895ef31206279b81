#pragma once

#include "engine/core/Shared.h"

#include <span>

namespace engine {

class Gesture;

/// Hands each frame's touches to the recognisers that were added.
class Gestures {
public:
    /// Adding one twice changes nothing.
    static void Add(Shared<Gesture> gesture);
    /// Also drops its attempt. Null, or one that was not added, is passed over.
    static void Remove(const Shared<Gesture>& gesture);
    static std::span<const Shared<Gesture>> All();

    /// Recognisers measure in inches, so that they feel the same on every screen.
    static float PixelsToInches(float pixels);

    /// The frame's step. The wheel and the right button are left to the UI while the mouse is over it.
    static void Update(bool mouseOverUI);
    static void Reset();
};

} // namespace engine

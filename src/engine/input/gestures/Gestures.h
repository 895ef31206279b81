#pragma once

#include "engine/core/Shared.h"

#include <span>

namespace engine {

class Gesture;

/// Hands each frame's touches to the recognisers that were added.
///
/// A recogniser stays until it is removed, or until nobody can hear it (see `Gesture::IsHeard`): an object that
/// listened and was destroyed before it could say goodbye, such as one that never became active, leaves nothing behind
/// that takes a touch from the recognisers of the objects that are there now.
class Gestures {
public:
    /// Adding one twice changes nothing.
    static void Add(Shared<Gesture> gesture);
    /// Also drops its attempt. Null, or one that was not added, is passed over.
    static void Remove(const Shared<Gesture>& gesture);
    static std::span<const Shared<Gesture>> All();

    /// Recognisers measure in inches, so that they feel the same on every screen.
    static float PixelsToInches(float pixels);

    /// The frame's step; it first drops those that nobody hears. The wheel and the right button are left to the UI
    /// while the mouse is over it.
    static void Update(bool mouseOverUI);
    static void Reset();
};

} // namespace engine

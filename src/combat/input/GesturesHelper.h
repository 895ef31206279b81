#pragma once

#include "engine/core/Callback.h"
#include "foundation/Prelude.h"

namespace engine {
class Gesture;
class LongPressGesture;
class TapGesture;
} // namespace engine

namespace Zelk::UI::Utils {

/// The one tap recogniser of the game world, and who hears it first: menus that show put themselves on top, the
/// player's controller sits at the bottom, and a tap goes down the list until someone takes it.
class GesturesHelper {
public:
    /// Answers whether the listener took the change of state.
    using TapGestureDelegate = engine::Callback<bool(engine::Gesture&)>;
    using StateCallback = engine::Callback<void(engine::Gesture&)>;

    /// A listener that is in the list already stays where it is.
    static void AddTapListener(const TapGestureDelegate& listener, bool addToTop);
    static void RemoveTapListener(const TapGestureDelegate& listener);
    static void CreateTapGesture();
    /// A new shared recogniser, for the same listeners.
    static void ResubscribeGestures();
    /// Offers the recogniser's change of state to the listeners in order.
    static void NotifyTapGestures(engine::Gesture& gesture);

    static Shared<engine::TapGesture> CreateTapGestureIfNull(Shared<engine::TapGesture>& gesture,
                                                             const StateCallback& callback, int numberOfTaps,
                                                             const Shared<engine::Gesture>& gestureToFail,
                                                             bool subscribe, bool force);
    static Shared<engine::LongPressGesture> CreateLongPressGestureIfNull(Shared<engine::LongPressGesture>& gesture,
                                                                         const StateCallback& callback,
                                                                         const Shared<engine::Gesture>& gestureToFail,
                                                                         bool subscribe, bool force);
    /// Takes the recogniser out of the dispatch; with `fullReset` its attempt is dropped too.
    static void ResetGesture(const Shared<engine::Gesture>& gesture, bool fullReset);

    static const Shared<engine::TapGesture>& TapGesture();
    static std::size_t ListenerCount();
    static void Reset();
};

} // namespace Zelk::UI::Utils

#include "combat/input/GesturesHelper.h"

#include "engine/core/Log.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/input/gestures/Gestures.h"
#include "engine/input/gestures/PressGestures.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Zelk::UI::Utils {

namespace {

Shared<engine::TapGesture> sharedTap;
std::vector<GesturesHelper::TapGestureDelegate> tapListeners;

void ConnectGesture(engine::Gesture& gesture, const Shared<engine::Gesture>& gestureToFail, bool subscribe,
                    const Shared<engine::Gesture>& self)
{
    if (gestureToFail)
        gesture.WaitForFailureOf(gestureToFail);
    if (subscribe)
        engine::Gestures::Add(self);
}

} // namespace

void GesturesHelper::AddTapListener(const TapGestureDelegate& listener, bool addToTop)
{
    CreateTapGesture();
    if (std::ranges::find(tapListeners, listener) != tapListeners.end())
        return;
    if (addToTop)
        tapListeners.insert(tapListeners.begin(), listener);
    else
        tapListeners.push_back(listener);
}

void GesturesHelper::RemoveTapListener(const TapGestureDelegate& listener)
{
    const auto found = std::ranges::find(tapListeners, listener);
    if (found != tapListeners.end())
        tapListeners.erase(found);
}

void GesturesHelper::CreateTapGesture()
{
    if (sharedTap)
        return;
    CreateTapGestureIfNull(sharedTap, StateCallback(&NotifyTapGestures), 1, nullptr, true, false);
    // The world's tap never waits for a pan, a long press or another tap, nor holds them back.
    sharedTap->AllowTogetherWithAll();
}

void GesturesHelper::ResubscribeGestures()
{
    engine::Gestures::Remove(sharedTap);
    sharedTap = nullptr;
    CreateTapGesture();
}

void GesturesHelper::NotifyTapGestures(engine::Gesture& gesture)
{
    // Listeners add and remove listeners, themselves among them, while they are asked.
    const std::vector<TapGestureDelegate> listeners = tapListeners;
    for (const TapGestureDelegate& listener : listeners) {
        try {
            if (listener(gesture))
                return;
        } catch (const std::exception& failure) {
            Log::Error("Exception during TapGesture update: {}", failure.what());
        }
    }
}

Shared<engine::TapGesture> GesturesHelper::CreateTapGestureIfNull(Shared<engine::TapGesture>& gesture,
                                                                  const StateCallback& callback, int numberOfTaps,
                                                                  const Shared<engine::Gesture>& gestureToFail,
                                                                  bool subscribe, bool force)
{
    if (force || !gesture) {
        gesture = MakeShared<engine::TapGesture>();
        gesture->stateChanged.Add(callback);
    }
    gesture->SetRequiredTaps(numberOfTaps);
    ConnectGesture(*gesture, gestureToFail, subscribe, gesture);
    return gesture;
}

Shared<engine::LongPressGesture>
GesturesHelper::CreateLongPressGestureIfNull(Shared<engine::LongPressGesture>& gesture, const StateCallback& callback,
                                             const Shared<engine::Gesture>& gestureToFail, bool subscribe, bool force)
{
    if (force || !gesture) {
        gesture = MakeShared<engine::LongPressGesture>();
        gesture->SetMaximumTouches(1);
        gesture->stateChanged.Add(callback);
    }
    ConnectGesture(*gesture, gestureToFail, subscribe, gesture);
    return gesture;
}

void GesturesHelper::ResetGesture(const Shared<engine::Gesture>& gesture, bool fullReset)
{
    if (!gesture)
        return;
    engine::Gestures::Remove(gesture);
    if (fullReset)
        gesture->Reset();
}

const Shared<engine::TapGesture>& GesturesHelper::TapGesture()
{
    return sharedTap;
}

std::size_t GesturesHelper::ListenerCount()
{
    return tapListeners.size();
}

void GesturesHelper::Reset()
{
    engine::Gestures::Remove(sharedTap);
    sharedTap = nullptr;
    tapListeners.clear();
}

} // namespace Zelk::UI::Utils

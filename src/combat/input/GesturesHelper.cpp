/*
 * Keeps one shared tap recogniser and an ordered list of listeners, and passes each change of the
 * recogniser's state down the list until a listener answers true. Adding a listener creates the
 * recogniser on demand. Replacing the recogniser leaves the list alone, because the recogniser
 * knows only NotifyTapGestures and not the listeners. The two creating functions work on a pointer
 * that the caller passes in, so they serve recognisers held elsewhere as well as the shared one.
 */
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

Shared<engine::TapGesture> _tapGesture;
// The order is the priority: the first entry is asked first. AddTapListener keeps the entries
// unique.
std::vector<GesturesHelper::TapGestureDelegate> _delegates;

// `gesture` and `self` are the same object: the reference is configured, and the shared pointer is
// what the dispatch receives.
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
    // A listener destroyed before it could leave, such as a menu that never became active, is skipped by the
    // callback; it is dropped here so that the list does not grow with every game.
    std::erase_if(_delegates, [](const TapGestureDelegate& listed) { return !listed.IsAlive(); });
    // A repeated add does not raise the listener, even with `addToTop`: with menu, player in the
    // list, adding player to the top leaves menu first.
    if (std::ranges::find(_delegates, listener) != _delegates.end())
        return;
    if (addToTop)
        _delegates.insert(_delegates.begin(), listener);
    else
        _delegates.push_back(listener);
}

void GesturesHelper::RemoveTapListener(const TapGestureDelegate& listener)
{
    // Removing one match is enough because entries are unique; a listener that is not listed is
    // ignored.
    const auto found = std::ranges::find(_delegates, listener);
    if (found != _delegates.end())
        _delegates.erase(found);
}

void GesturesHelper::CreateTapGesture()
{
    if (_tapGesture)
        return;
    CreateTapGestureIfNull(_tapGesture, StateCallback(&NotifyTapGestures), 1, nullptr, true, false);
    // The world's tap never waits for a pan, a long press or another tap, nor holds them back.
    _tapGesture->AllowTogetherWithAll();
}

void GesturesHelper::ResubscribeGestures()
{
    // The old recogniser has to leave the dispatch while the pointer still names it; the null
    // pointer then makes CreateTapGesture build a new one.
    engine::Gestures::Remove(_tapGesture);
    _tapGesture = nullptr;
    CreateTapGesture();
}

void GesturesHelper::NotifyTapGestures(engine::Gesture& gesture)
{
    // Listeners add and remove listeners, themselves among them, while they are asked.
    const std::vector<TapGestureDelegate> listeners = _delegates;
    // A listener that throws counts as not having taken the tap, so the next one is still asked.
    for (const TapGestureDelegate& listener : listeners) {
        try {
            if (listener(gesture))
                return;
        } catch (const std::exception& failure) {
            Log::Error("Exception during TapGesture update: {}", failure.what());
        } catch (...) {
            Log::Error("Exception during TapGesture update: an unknown failure");
        }
    }
}

Shared<engine::TapGesture> GesturesHelper::CreateTapGestureIfNull(Shared<engine::TapGesture>& gesture,
                                                                  const StateCallback& callback, int numberOfTaps,
                                                                  const Shared<engine::Gesture>& gestureToFail,
                                                                  bool subscribe, bool force)
{
    // The callback is attached only to a new recogniser, so repeated calls do not stack callbacks,
    // while the number of taps is set again on each call.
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
    return _tapGesture;
}

std::size_t GesturesHelper::ListenerCount()
{
    return _delegates.size();
}

void GesturesHelper::Reset()
{
    engine::Gestures::Remove(_tapGesture);
    _tapGesture = nullptr;
    _delegates.clear();
}

} // namespace Zelk::UI::Utils

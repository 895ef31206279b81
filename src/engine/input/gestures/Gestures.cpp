#include "engine/input/gestures/Gestures.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/gestures/Gesture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float DpiWhenUnknown = 96;

std::vector<Shared<Gesture>> added;
/// The list as this frame found it, as callbacks may change the real one. Kept for its memory.
std::vector<Shared<Gesture>> snapshot;
bool rightDragInWorld = false;

bool IsAdded(const Shared<Gesture>& gesture)
{
    return std::ranges::find(added, gesture) != added.end();
}

void DropUnheard()
{
    // From the back, as each removal shortens the list.
    for (std::size_t i = added.size(); i-- > 0;) {
        if (i < added.size() && !added[i]->IsHeard())
            Gestures::Remove(added[i]);
    }
}

GestureFrame ReadFrame(bool mouseOverUI)
{
    GestureFrame frame{.touches = Input::Touches(), .mousePosition = Input::MousePosition()};
    if (!mouseOverUI)
        frame.wheelNotches = Input::MouseScrollDelta().y;

    if (Input::GetKeyDown(KeyCode::MouseRight))
        rightDragInWorld = !mouseOverUI;
    else if (rightDragInWorld && Input::GetKey(KeyCode::MouseRight))
        frame.rightDrag = Input::MouseDelta().x;
    return frame;
}

} // namespace

void Gestures::Add(Shared<Gesture> gesture)
{
    if (gesture && !IsAdded(gesture))
        added.push_back(std::move(gesture));
}

void Gestures::Remove(const Shared<Gesture>& gesture)
{
    // A copy, so that the gesture outlives its last place in the list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    if (const Shared<Gesture> held = gesture; std::erase(added, held) > 0)
        held->Reset();
}

std::span<const Shared<Gesture>> Gestures::All()
{
    return added;
}

float Gestures::PixelsToInches(float pixels)
{
    return pixels / (Screen::Dpi() > 0 ? Screen::Dpi() : DpiWhenUnknown);
}

void Gestures::Update(bool mouseOverUI)
{
    DropUnheard();
    const GestureFrame frame = ReadFrame(mouseOverUI);
    snapshot = added;

    // Those that wait for another go last, to learn its fate in the same frame.
    for (const bool waits : {false, true}) {
        for (const Shared<Gesture>& gesture : snapshot) {
            if (static_cast<bool>(gesture->_awaited) == waits && IsAdded(gesture))
                gesture->Advance(frame);
        }
    }
    snapshot.clear();
}

void Gestures::Reset()
{
    added.clear();
    rightDragInWorld = false;
}

} // namespace engine

/*
 * Turns each frame's input into UI events, working on one file-wide state that holds the pointers,
 * the selection and the input modules. `Update` serves the keys first, then the fingers, then the
 * mouse, and last lets the selected control show its focus mark. Pointers learn what lies under
 * them from `Raycast`, which brings the UI up to date and merges the hits of the root canvases
 * into one sorted list. Handlers run in the middle of these steps and may change the selection, so
 * it is read afresh from the state rather than kept in a local.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/drawing/CanvasContent.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Navigation.h"
#include "engine/ui/events/Pointer.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct State {
    /// By the number of the button.
    std::array<Pointer, 3> mouse{Pointer(PointerEventData::LeftMouseId, PointerButton::Left),
                                 Pointer(PointerEventData::RightMouseId, PointerButton::Right),
                                 Pointer(PointerEventData::MiddleMouseId, PointerButton::Middle)};
    std::map<int, Pointer> fingers;

    Ref<SceneObject> selected;
    /// Counts the changes of selection, to notice one that a handler makes in the middle of another.
    int selectionChanges = 0;
    /// Unknown until the player has done anything.
    std::optional<bool> navigating;
    MoveRepeater repeater;

    std::vector<UIInputModule*> modules;
    std::vector<CanvasContent::Hit> canvasHits;
    std::vector<CanvasContent::Hit> hits;
} state;

// Merges the hits of one space into the list by descending order. The search begins at `first`, so
// hits of a space added earlier stay in front whatever their order. Equal orders go behind those
// already there: a new 3 put into 5, 3 lands last, so canvases later in `Roots` win ties.
void AddHitsIn(CanvasSpace space, Vector2 screenPoint)
{
    const auto first = std::ssize(state.hits);
    const std::vector<Canvas*>& roots = Canvas::Roots();
    for (Canvas* const canvas : std::ranges::reverse_view(roots)) {
        if (canvas->Space() != space)
            continue;
        state.canvasHits.clear();
        canvas->Content().Raycast(screenPoint, state.canvasHits);
        for (const CanvasContent::Hit& hit : state.canvasHits) {
            const auto place = std::ranges::upper_bound(state.hits.begin() + first, state.hits.end(), hit.order,
                                                        std::greater(), &CanvasContent::Hit::order);
            state.hits.insert(place, hit);
        }
    }
}

// The result is the shared list itself, and the next call refills it. Use it up before anything
// that could cast another ray.
const std::vector<CanvasContent::Hit>& HitsAt(Vector2 screenPoint)
{
    UpdateUI();
    state.hits.clear();
    AddHitsIn(CanvasSpace::Screen, screenPoint);
    AddHitsIn(CanvasSpace::World, screenPoint);
    return state.hits;
}

void Press(Pointer& pointer)
{
    state.navigating = false;
    pointer.Press();
}

// The entry stays in the map after the touch is over, which lets `LastPointer` still find it. A
// finger number can come back, so a touch that begins first leaves whatever the entry held before.
void FollowFinger(const Touch& touch)
{
    Pointer& finger = state.fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
    if (touch.phase == TouchPhase::Began)
        finger.Leave();
    finger.MoveTo(touch.position, EventSystem::Raycast(touch.position));
    finger.Hover();
    if (touch.phase == TouchPhase::Began)
        Press(finger);
    finger.Drag();
    // Only an ended touch releases. One that is over in another way goes straight to `Leave`.
    if (touch.phase == TouchPhase::Ended && finger.IsDown())
        finger.Release(Pointer::Ending::Released);
    if (touch.IsOver())
        finger.Leave();
}

bool MouseWasCancelled()
{
    return std::ranges::any_of(
        Input::Touches(), [](const Touch& touch) { return touch.fromMouse && touch.phase == TouchPhase::Canceled; });
}

void FollowMouse()
{
    if (!Input::MousePresent()) {
        for (Pointer& button : state.mouse)
            button.Leave();
        return;
    }

    // One ray serves all three buttons, since they share a position. Only the left one hovers and
    // scrolls, or those events would be sent three times.
    const Ref<SceneObject> under = EventSystem::Raycast(Input::MousePosition());
    for (Pointer& button : state.mouse)
        button.MoveTo(Input::MousePosition(), under);
    state.mouse.front().Hover();
    for (int number = 0; number < std::ssize(state.mouse); ++number) {
        Pointer& button = state.mouse[number];
        if (Input::GetMouseButtonDown(number) && !button.IsDown())
            Press(button);
        button.Drag();
        // Asks whether the button is held, not whether it has just gone up, so a press and release
        // that fall within one frame are both handled in this pass.
        if (button.IsDown() && !Input::GetMouseButton(number))
            button.Release(MouseWasCancelled() ? Pointer::Ending::Cancelled : Pointer::Ending::Released);
    }
    state.mouse.front().Scroll(Input::MouseScrollDelta());
}

// An object without a `Selectable` can be submitted too; one with it must not be covered.
bool CanBeSubmitted(const SceneObject& object)
{
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    return !control || !IsCovered(*control);
}

void FollowKeys()
{
    // Asked before any return, so that the repeater advances even in frames whose keys a handler
    // uses up.
    const std::optional<MoveDirection> move = state.repeater.NextMove();
    MoveEventData event;
    Send(state.selected, EventKind::UpdateSelected, event);
    if (event.used || !UIInputModule::CurrentSettings().navigation)
        return;
    // Set even when nothing is selected, so the first key press already counts as navigating.
    if (move || Input::SubmitDown())
        state.navigating = true;
    // Checked only now because the `UpdateSelected` handlers may have cleared or changed the
    // selection.
    if (!state.selected || !Canvas::Shows(*state.selected))
        return;

    // At most one of the three is sent in a frame, and a move comes first. A submit that is
    // refused still lets cancel through.
    if (move) {
        event.direction = *move;
        Send(state.selected, EventKind::Move, event);
    } else if (Input::SubmitDown() && CanBeSubmitted(*state.selected)) {
        Send(state.selected, EventKind::Submit, event);
    } else if (Input::CancelDown()) {
        SendUpwards(state.selected, EventKind::Cancel, event);
    }
}

} // namespace

Ref<SceneObject> EventSystem::Selected()
{
    return state.selected;
}

// A copy of the object: the handlers of the one deselected may change what the caller's reference holds.
void EventSystem::SetSelected(Ref<SceneObject> object, EventData* cause) // NOLINT(performance-unnecessary-value-param)
{
    if (object == state.selected)
        return;
    EventData plain;
    EventData& event = cause ? *cause : plain;
    // A deselect handler may itself select something. If this call took number 5, the nested one
    // takes 6; back here the numbers differ, and the nested choice stands. `Selected` is null
    // while those handlers run.
    const int change = ++state.selectionChanges;
    Send(std::exchange(state.selected, nullptr), EventKind::Deselect, event);
    if (change != state.selectionChanges)
        return;
    state.selected = object;
    Send(object, EventKind::Select, event);
}

bool EventSystem::IsNavigating()
{
    // Before the first press or key, a connected gamepad decides.
    return state.navigating.value_or(Input::GamepadCount() > 0);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results)
{
    for (const CanvasContent::Hit& hit : HitsAt(screenPoint))
        results.push_back({hit.graphic->GetSceneObject(), hit.graphic});
}

Ref<SceneObject> EventSystem::Raycast(Vector2 screenPoint)
{
    const std::vector<CanvasContent::Hit>& hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : &hits.front().graphic->GetSceneObject();
}

const PointerEventData* EventSystem::LastPointer(int pointerId)
{
    // Mouse numbers count down from -1, so -1, -2 and -3 become the indices 0, 1 and 2; anything
    // lower is no pointer and gives null.
    if (pointerId < 0)
        return pointerId >= PointerEventData::MiddleMouseId ? state.mouse[-1 - pointerId].LastState() : nullptr;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId && touch.fromMouse)
            return state.mouse.front().LastState();
    }
    const auto finger = state.fingers.find(pointerId);
    return finger != state.fingers.end() ? finger->second.LastState() : nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId)
{
    const PointerEventData* const pointer = LastPointer(pointerId);
    return pointer && pointer->pointerEnter;
}

Ref<UIInputModule> EventSystem::CurrentInputModule()
{
    return state.modules.empty() ? nullptr : state.modules.back();
}

void EventSystem::Update()
{
    FollowKeys();
    for (const Touch& touch : Input::Touches()) {
        if (!touch.fromMouse)
            FollowFinger(touch);
    }
    FollowMouse();

    if (const Ref<Selectable> control = state.selected ? state.selected->GetComponent<Selectable>() : nullptr)
        control->ShowFocusMark();
}

void EventSystem::Reset()
{
    // This empties the list of input modules as well, not only the pointers and the selection.
    state = State();
}

std::vector<UIInputModule*>& EventSystem::InputModules()
{
    return state.modules;
}

} // namespace engine

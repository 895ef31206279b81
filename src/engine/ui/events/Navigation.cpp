/*
 * Turns held input into single moves and finds the control that a move leads to. `FindNearest`
 * ranks controls by the gaps between screen rectangles, and puts those in the same window as the
 * start before all others. `OutermostWindowOn` decides what counts as that window, both for the
 * ranking and for `IsCovered`. Only `MoveRepeater` keeps state between calls.
 */
#include "engine/ui/events/Navigation.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIInputModule.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float StickThreshold = 0.6f;
/// How much more a gap to the side counts than one straight ahead.
constexpr float SidewaysPenalty = 3;
/// Among controls that are equally near, prefers the one that is most in line.
constexpr float OffCenterPenalty = 0.01f;

std::optional<MoveDirection> HeldDirection()
{
    const Vector2 push(Input::GetAxis(InputAxis::Horizontal), Input::GetAxis(InputAxis::Vertical));
    if (Magnitude(push) < StickThreshold)
        return std::nullopt;
    // On an exact diagonal the vertical wins: a push of (0.5, 0.5) has a length of about 0.71,
    // passes the threshold and gives `Up`.
    if (std::abs(push.x) > std::abs(push.y))
        return push.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return push.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

/// Nothing when `to` does not lie that way.
std::optional<float> CostOfMove(const Rect& from, const Rect& to, MoveDirection direction)
{
    const RectAxis along = AxisOf(direction);
    const RectAxis across = along == Horizontal ? Vertical : Horizontal;
    const Vector2 offset = to.Center() - from.Center();
    // The other center must be further along than half the smaller of the two sizes. From a
    // control 100 wide to one 40 wide, that is more than 20.
    if (offset[along] * SignOf(direction) <= std::min(from.Size()[along], to.Size()[along]) / 2)
        return std::nullopt;
    // Negative where the two overlap on an axis. With widths of 100 and 40 and centers 40 apart it
    // is 40 - 70 = -30. That is below -20, so the two count as side by side and the move is
    // refused.
    const Vector2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0f;
    const bool sideBySide = gap[along] < -std::min(from.Size()[along], to.Size()[along]) / 2;
    if (sideBySide)
        return std::nullopt;
    // A control 10 ahead with a gap of 5 to the side and centers 25 out of line costs 10 + 15 +
    // 0.25 = 25.25, and so loses to one straight ahead at 25.
    return std::max(gap[along], 0.0f) + std::max(gap[across], 0.0f) * SidewaysPenalty +
           std::abs(offset[across]) * OffCenterPenalty;
}

// The outermost enabled mask at or above the control, looking no higher than the first canvas with
// its own order. Without a mask it is the control itself.
SceneObject& OutermostWindowOn(SceneObject& control)
{
    SceneObject* window = &control;
    for (SceneObject* object = &control; object; object = object->Parent()) {
        if (FindEnabled<Mask>(*object))
            window = object;
        if (const Canvas* const canvas = FindEnabled<Canvas>(*object); canvas && canvas->HasOwnOrder())
            break;
    }
    return *window;
}

} // namespace

std::optional<MoveDirection> MoveRepeater::NextMove()
{
    const std::optional<MoveDirection> direction = HeldDirection();
    // Letting go is stored too, so the next push counts as new and moves at once, without waiting
    // for `_nextTime`.
    const bool isNew = std::exchange(_held, direction) != direction;
    if (!direction || (!isNew && Time::RealTime() < _nextTime))
        return std::nullopt;
    const UIInputModule::Settings settings = UIInputModule::CurrentSettings();
    _nextTime = Time::RealTime() + (isNew ? settings.repeatDelay : settings.repeatInterval);
    return direction;
}

Selectable* FindNearest(const Selectable& from, MoveDirection direction)
{
    const Rect origin = from.GetRectTransform().ScreenRect();
    const SceneObject& window = OutermostWindowOn(from.GetSceneObject());
    Selectable* nearest = nullptr;
    // Pairs compare their first part first, and false is less than true, so any control inside the
    // window beats every one outside, whatever the costs.
    std::pair lowest(true, Infinity);
    for (Selectable* const control : Selectable::All()) {
        if (control == &from || control->GetNavigation() == Selectable::Navigation::None)
            continue;
        const Rect place = control->GetRectTransform().ScreenRect();
        const std::optional<float> cost = CostOfMove(origin, place, direction);
        if (!cost || place.width <= 0 || place.height <= 0)
            continue;
        // A list is walked to its end before it is left.
        const std::pair rank(!control->GetSceneObject().IsWithin(window), *cost);
        // The rank is compared first, which spares the raycast in `IsCovered` for controls that
        // could not win.
        if (rank < lowest && control->IsInteractable() && Canvas::Shows(control->GetSceneObject()) &&
            !IsCovered(*control)) {
            nearest = control;
            lowest = rank;
        }
    }
    return nearest;
}

bool IsCovered(const Selectable& control)
{
    SceneObject& window = OutermostWindowOn(control.GetSceneObject());
    std::vector<RaycastResult> hits;
    // The ray goes through the middle of the window, not of the control, which may be scrolled out
    // of the mask.
    EventSystem::RaycastAll(RectTransform::Of(window).ScreenRect().Center(), hits);
    const auto own = std::ranges::find_if(hits, [&](const RaycastResult& hit) { return hit.object->IsWithin(window); });
    // Covered means that a hit outside the window comes before the window's first. If the window
    // is not hit at all, it does not count as covered.
    return own != hits.end() && own != hits.begin();
}

} // namespace engine

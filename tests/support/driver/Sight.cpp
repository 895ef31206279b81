/*
 * Works out where an object shows on the screen and where a tap would get to it. Objects under a
 * canvas are measured by their rectangles, masks and group alphas, all others by projecting their
 * bounds through the main camera. The visible area comes first, since the search for a tap point
 * samples inside it, asking the event system what lies there and, for things in the world, the
 * physics as well.
 */
#include "support/driver/Sight.h"

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>

namespace Zelk::test {

using namespace engine;

namespace {

constexpr float FaintestVisibleAlpha = 0.01f;
/// What stands in for an object that has no shape, such as a marker on the ground.
constexpr Vector3 MarkerSize{0.2f};
/// How far the ground may lie in front of an object without a collider and still count as its place.
constexpr float MarkerDepthTolerance = 1;
// Shares of the area's width and height, used for both axes: 25 points, with the middle as the
// first.
constexpr float SampleShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool IsInUI(const SceneObject& object)
{
    return object.GetComponent<RectTransform>() && object.GetComponentInParent<Canvas>();
}

// Multiplies the alphas from the object up to the root, so 0.5 inside 0.1 gives 0.05. A disabled
// group counts as 1 and still inherits; an enabled one that ignores its parents ends the climb.
float GroupAlpha(const SceneObject& object)
{
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    const bool counts = group && group->Enabled();
    const bool inherits = object.Parent() && !(counts && group->IgnoresParentGroups());
    return (counts ? group->Alpha() : 1) * (inherits ? GroupAlpha(*object.Parent()) : 1);
}

std::optional<Rect> AreaInUI(SceneObject& object)
{
    if (!Canvas::Shows(object) || GroupAlpha(object) < FaintestVisibleAlpha)
        return std::nullopt;

    Rect area = RectTransform::Of(object).ScreenRect();
    // Starts at the parent: a mask clips what lies below it, and nested masks leave only their
    // common part.
    for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const auto mask = above->GetComponent<Mask>(); mask && mask->Enabled())
            area = area.Intersection(RectTransform::Of(*above).ScreenRect());
    }
    return area;
}

template<class Shape>
std::optional<Bounds> BoundsOfAll(const SceneObject& object)
{
    std::optional<Bounds> all;
    for (const Ref<Shape>& shape : object.GetComponentsInChildren<Shape>()) {
        if (shape->Enabled() && all)
            all->Encapsulate(shape->GetBounds());
        else if (shape->Enabled())
            all = shape->GetBounds();
    }
    return all;
}

// Colliders win over renderers, because they are what a ray can hit. An object with neither gets a
// small box around its position.
Bounds WorldBounds(const SceneObject& object)
{
    if (const auto solid = BoundsOfAll<Collider>(object))
        return *solid;
    return BoundsOfAll<Renderer>(object).value_or(Bounds::FromSize(object.GetTransform().Position(), MarkerSize));
}

std::optional<Rect> AreaInWorld(const SceneObject& object)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;

    const Bounds bounds = WorldBounds(object);
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the low or high side of x, y and z: 5 is binary 101,
        // so x and z are high and y is low.
        const Vector3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vector3 point = camera->WorldToScreenPoint(bounds.Min() + bounds.Size() * side);
        // A corner behind the camera has no meaningful place on the screen. When all eight are
        // behind, `min` stays at infinity and the object has no area.
        if (point.z > 0) {
            min = glm::min(min, Vector2(point));
            max = glm::max(max, Vector2(point));
        }
    }
    return min.x <= max.x ? std::optional(Rect::FromMinMax(min, max)) : std::nullopt;
}

Reach ReachInUI(const SceneObject& object, Vector2 point)
{
    const Ref<SceneObject> hit = EventSystem::Raycast(point);
    if (!hit)
        return {};
    // A caption takes no hits itself; its control, or the panel that it stands on, takes them for it.
    const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
    // Three ways to count as reached: the hit lies in the object, both belong to the same control,
    // or the object stands on what was hit. The last does not hold for a control itself, since a
    // panel behind it would take the tap instead.
    const bool reached = hit->IsWithin(object) || (control && hit->GetComponentInParent<Selectable>() == control) ||
                         (object.IsWithin(*hit) && (!control || &control->GetSceneObject() != &object));
    if (reached)
        return {point};
    // An object that neither takes hits nor belongs to a control is not covered by what was hit,
    // so no cover is named.
    const bool takesHits = std::ranges::any_of(object.GetComponentsInChildren<Graphic>(), &Graphic::RaycastTarget);
    return {.cover = takesHits || control ? hit : nullptr};
}

Reach ReachInWorld(const SceneObject& object, Vector2 point)
{
    // The UI is asked first, as it takes a tap before anything in the world.
    if (const Ref<SceneObject> hit = EventSystem::Raycast(point))
        return {.cover = hit};

    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    const bool isSolid = BoundsOfAll<Collider>(object).has_value();
    // Without a collider the ray stops 1 short of the object's box: with the box at 10, only
    // things nearer than 9 can cover it. A ray that misses the box gets a range of 0.
    const float range = isSolid ? Infinity : WorldBounds(object).Raycast(ray).value_or(0) - MarkerDepthTolerance;

    std::array<RaycastHit, 64> hits;
    for (const RaycastHit& hit : std::span(hits).first(Physics::RaycastAll(ray, hits, std::max(range, 0.0f)))) {
        if (hit.collider->GetSceneObject().IsWithin(object))
            return {point};
        // Triggers of other objects let the tap through; anything else solid takes it.
        if (!hit.collider->IsTrigger())
            return {.cover = hit.collider->GetSceneObject()};
    }
    return isSolid ? Reach{} : Reach{point};
}

} // namespace

std::optional<Rect> VisibleArea(SceneObject& object)
{
    const std::optional<Rect> area = IsInUI(object) ? AreaInUI(object) : AreaInWorld(object);
    // An object without an area becomes an empty rectangle here, which the size test below turns
    // into nothing.
    const Rect onScreen = area.value_or(Rect{}).Intersection(Rect::FromMinMax({}, Screen::Size()));
    return onScreen.width > 0 && onScreen.height > 0 ? std::optional(onScreen) : std::nullopt;
}

Reach FindReach(SceneObject& object, const Rect& area)
{
    Ref<SceneObject> cover;
    for (const float y : SampleShares) {
        for (const float x : SampleShares) {
            const Vector2 point = area.Min() + area.Size() * Vector2(x, y);
            Reach reach = IsInUI(object) ? ReachInUI(object, point) : ReachInWorld(object, point);
            if (reach.point)
                return reach;
            // The first cover is kept, so the one over the middle is named if there is one.
            if (!cover)
                cover = reach.cover;
        }
    }
    return {.cover = cover};
}

} // namespace Zelk::test

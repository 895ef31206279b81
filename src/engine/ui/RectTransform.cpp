/*
 * Works out a rectangle from its anchors, pivot, size delta and parent rectangle, and writes the
 * resulting position to the transform. Place does this for every setter, and a changed result goes
 * on to the layout, the running children and the object's components. The local position last
 * written is remembered, so that a move by other code can be recognised and folded into the
 * anchored position. Rectangles that are not running miss their parent's changes and are placed
 * again when they are read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Guard.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/drawing/CanvasContent.h"

#include <typeinfo>

namespace engine {

namespace {

struct NamedAnchors {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// With y up, 1 is the top. Equal min and max pin an axis to a point, different ones stretch it:
// TopEdge spans the parent's width and is pinned to its top.
constexpr NamedAnchors AnchorPresets[] = {
    {"Fill", {0, 0}, {1, 1}},
    {"Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"Top", {0.5f, 1}, {0.5f, 1}},
    {"Bottom", {0.5f, 0}, {0.5f, 0}},
    {"Left", {0, 0.5f}, {0, 0.5f}},
    {"Right", {1, 0.5f}, {1, 0.5f}},
    {"TopLeft", {0, 1}, {0, 1}},
    {"TopRight", {1, 1}, {1, 1}},
    {"BottomLeft", {0, 0}, {0, 0}},
    {"BottomRight", {1, 0}, {1, 0}},
    {"TopEdge", {0, 1}, {1, 1}},
    {"BottomEdge", {0, 0}, {1, 0}},
    {"LeftEdge", {0, 0}, {0, 1}},
    {"RightEdge", {1, 0}, {1, 1}},
    {"FullWidth", {0, 0.5f}, {1, 0.5f}},
    {"FullHeight", {0.5f, 0}, {0.5f, 1}},
};

// Includes the object itself. ParentRect uses it to tell a gap inside a tree of rectangles from a
// place above all of them.
bool HasRectAtOrAbove(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (RectTransform::FindOn(*object))
            return true;
    }
    return false;
}

/// Where a line of sight meets the plane of an object, in the object's own space.
std::optional<Vector2> MeetPlane(const Matrix4& localToWorld, const Ray& sight)
{
    const Vector3 right = localToWorld[0];
    const Vector3 up = localToWorld[1];
    const Vector3 normal = Cross(right, up);
    const float approach = Dot(sight.direction, normal);
    // The line runs along the plane, or the object is scaled to nothing and has no normal. Both
    // divisions below rely on this return.
    if (approach == 0)
        return std::nullopt;
    const Vector3 origin = localToWorld[3];
    const Vector3 hit = sight.GetPoint(Dot(origin - sight.origin, normal) / approach) - origin;
    // Solves hit = x * right + y * up, which also holds for scaled or skewed axes. With right (2,
    // 0, 0), up (0, 2, 0) and hit (6, 4, 0), the normal is (0, 0, 4) and the result (48, 32) / 16
    // = (3, 2).
    return Vector2(Dot(Cross(hit, up), normal), Dot(Cross(right, hit), normal)) / SqrMagnitude(normal);
}

} // namespace

// The authored form of "anchor": a preset's name, one point for both anchors, or four numbers with
// min before max.
struct RectTransform::AnchorPreset {
    Vector2 min;
    Vector2 max;

    void Read(const FieldReader& reader)
    {
        if (reader.Value().IsString())
            return ReadName(reader);
        if (reader.Length() == 2) {
            min = max = reader.As<Vector2>();
            return;
        }
        const auto corners = reader.As<Vector4>();
        min = {corners.x, corners.y};
        max = {corners.z, corners.w};
    }

    void ReadName(const FieldReader& reader)
    {
        const auto preset = std::ranges::find(AnchorPresets, reader.ReadText(), &NamedAnchors::name);
        // The lines below rely on this call not returning, as `preset` is then past the end.
        if (preset == std::end(AnchorPresets))
            reader.Expected("an anchor such as Fill, Center, TopLeft or TopEdge");
        min = preset->min;
        max = preset->max;
    }
};

void RectTransform::Position::Read(const FieldReader& reader)
{
    // Only the anchored half is authored; Place fills in `applied`.
    anchored = reader.As<Vector2>();
}

void RectTransform::Describe(Type<RectTransform>& type)
{
    // "size" is the size delta, so along a stretched axis it is added to the space between the
    // anchors and is not the size itself.
    type.Extends<Component>()
        .Shorthand("anchor", &RectTransform::ApplyPreset)
        .Shorthand("margin", &RectTransform::ApplyMargin)
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("size", &RectTransform::_sizeDelta)
        .Field("position", &RectTransform::_position)
        .Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

// The pivot moves along with the anchors: TopLeft gets pivot (0, 1), so at position 0 the
// rectangle lies inside the parent's corner, and not centered on it.
void RectTransform::ApplyPreset(const AnchorPreset& preset)
{
    _anchorMin = preset.min;
    _anchorMax = preset.max;
    _pivot = (preset.min + preset.max) / 2.0f;
}

// Reads the anchors and the pivot, so those have to be set first. On a stretched axis with pivot
// 0.5, margins of 10 and 30 give a size delta of -40 and a position of -10: in a parent 200 wide,
// the rectangle runs from 10 to 170. A pinned axis keeps its size and is only shifted.
void RectTransform::ApplyMargin(const Padding& margin)
{
    const Vector2 low(margin.left, margin.bottom);
    const Vector2 high(margin.right, margin.top);
    for (const RectAxis axis : RectAxes) {
        if (_anchorMin[axis] != _anchorMax[axis])
            _sizeDelta[axis] = -low[axis] - high[axis];
        _position.anchored[axis] = LerpUnclamped(low[axis], -high[axis], _pivot[axis]);
    }
}

RectTransform* RectTransform::FindOn(const SceneObject& object)
{
    // The class is final, so the one look at its place settles it; the address of its `type_info` names it.
    const std::vector<std::unique_ptr<Component>>& components = object.Components();
    if (components.size() > 1 && &typeid(*components[1]) == &typeid(RectTransform))
        return static_cast<RectTransform*>(components[1].get());
    return object.GetComponent<RectTransform>().Get();
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (RectTransform* const existing = FindOn(object))
        return *existing;
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.SetAnchors(Vector2(0), Vector2(1));
    // Placing a new rectangle takes the object's old local position for an offset, which would
    // keep it from filling the parent.
    added.SetAnchoredPosition({});
    return added;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    // Takes in an outside move or a new parent while the old anchors still hold. The position and
    // size delta then keep their numbers, so the rectangle itself moves or changes size.
    CatchUp();
    _anchorMin = min;
    _anchorMax = max;
    Place();
    Layout::Invalidate(*this);
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == _pivot)
        return;
    CatchUp();
    _pivot = pivot;
    Place();
    Layout::Invalidate(*this);
}

Vector2 RectTransform::AnchoredPosition()
{
    CatchUp();
    return _position.anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // Compares with the caught-up position, so that setting the old value after an outside move
    // still moves the rectangle back. The size stays as it is, so no layout is invalidated.
    if (position == AnchoredPosition())
        return;
    _position.anchored = position;
    Place();
}

// Includes a driven size: 150 driven on an axis stretched over a parent of 200 reads as -50.
Vector2 RectTransform::SizeDelta()
{
    CatchUp();
    const Vector2 span = AnchorSpan();
    Vector2 delta = _sizeDelta;
    for (const RectAxis axis : RectAxes) {
        if (_drivenSize[axis])
            delta[axis] = *_drivenSize[axis] - span[axis];
    }
    return delta;
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    // Compares with the size that was asked for, not the driven one. Setting the same value again
    // leaves the layout's override alone, while a new value ends it on the axes that differ.
    if (sizeDelta == _sizeDelta)
        return;
    for (const RectAxis axis : RectAxes) {
        if (sizeDelta[axis] != _sizeDelta[axis])
            _drivenSize[axis].reset();
    }
    _sizeDelta = sizeDelta;
    Place();
    Layout::Invalidate(*this);
}

// With position -10, size delta -40 and pivot 0.5, the offsets are 10 and -30. SetOffsets turns
// them back into the same numbers.
Vector2 RectTransform::OffsetMin()
{
    return AnchoredPosition() - SizeDelta() * _pivot;
}

Vector2 RectTransform::OffsetMax()
{
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

const Rect& RectTransform::GetRect()
{
    // Only running rectangles hear of their parent's changes.
    if (!IsActiveAndEnabled())
        Place();
    return _rect;
}

void RectTransform::SetSize(RectAxis axis, float size)
{
    // Starts from the stored delta and not from SizeDelta(), so the other axis counts as unchanged
    // and keeps its driven size.
    Vector2 delta = _sizeDelta;
    delta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size)
{
    SetSizeDelta(size - AnchorSpan());
}

std::array<Vector3, 4> RectTransform::WorldCorners()
{
    // Comes before the transform is used, since this call also places a rectangle that is not
    // running.
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::ScreenRect()
{
    const Camera* const camera = ViewingCamera();
    // An inside-out box, so that the first corner sets both ends.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint)
{
    CatchUp();
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    const Camera* const camera = ViewingCamera();
    // Without a camera, world units are pixels and the line of sight goes straight forward from
    // the point.
    if (!camera)
        return MeetPlane(localToWorld, Ray(Vector3(screenPoint, 0), Axis::Forward));
    // The object's origin is level with the camera or behind it.
    if (camera->WorldToScreenPoint(localToWorld[3]).z <= 0)
        return std::nullopt;
    return MeetPlane(localToWorld, camera->ScreenPointToRay(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint)
{
    const std::optional<Vector2> local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

// A parent without a rectangle gets one if some object above it has one, so no gap breaks the
// chain; a parent being destroyed does not. The answer is looked up again after a move, and a null
// is never relied on, as a rectangle may be added later.
RectTransform* RectTransform::ParentRect()
{
    SceneObject* const parent = GetSceneObject().Parent();
    if (!_parentRect || &_parentRect->GetSceneObject() != parent)
        _parentRect = HasRectAtOrAbove(parent) && !parent->IsDestroyed() ? &Of(*parent) : nullptr;
    return _parentRect.Get();
}

Canvas* RectTransform::RootCanvas()
{
    // A null canvas is remembered too. What is not running asks again each time.
    if (_rootKnown && IsActiveAndEnabled())
        return _rootCanvas.Get();
    Canvas* above = nullptr;
    if (SceneObject* const parent = GetSceneObject().Parent()) {
        RectTransform* const rect = ParentRect();
        above = rect ? rect->RootCanvas() : Canvas::RootOf(*parent);
    }
    // The object's own canvas counts only if there is none above.
    _rootCanvas = above ? above : GetComponent<Canvas>().Get();
    _rootKnown = IsActiveAndEnabled();
    return _rootCanvas.Get();
}

// An empty size gives the axis back to the size that was asked for. Unlike SetSizeDelta it does
// not call Layout::Invalidate, which would mark the very group that is driving it stale again.
void RectTransform::DriveSize(RectAxis axis, std::optional<float> size)
{
    CatchUp();
    if (_drivenSize[axis] == size)
        return;
    _drivenSize[axis] = size;
    Place();
}

void RectTransform::DriveSpan(RectAxis axis, float start, float size)
{
    CatchUp();
    // Place sets `applied` to the anchor point plus `anchored`, so the difference gives the point
    // back. For start 20, size 100, pivot 0.5 and an anchor point of 50, the pivot belongs at 70
    // and the anchored position is 20.
    const float anchorPoint = _position.applied[axis] - _position.anchored[axis];
    const float anchored = start + _pivot[axis] * size - anchorPoint;
    // The tolerance keeps rounding from causing a new placement in each pass.
    if (_drivenSize[axis] == size && Approximately(anchored, _position.anchored[axis]))
        return;
    _drivenSize[axis] = size;
    _position.anchored[axis] = anchored;
    Place();
}

// Ignores a driven size, so that a layout does not take its own result for a wish. Layout::Measure
// reads 0 as a reason to ask the content.
float RectTransform::OwnSize(RectAxis axis) const
{
    return _anchorMin[axis] == _anchorMax[axis] ? std::max(_sizeDelta[axis], 0.0f) : 0;
}

// The fields were changed without the setters, so their follow-up work is done here.
void RectTransform::OnFieldAnimated()
{
    Place();
    Layout::Invalidate(*this);
}

void RectTransform::OnEnable()
{
    // While it was off, the rectangle may have missed changes above it.
    _rootKnown = false;
    Place();
    Layout::Invalidate(*this);
}

void RectTransform::OnDisable()
{
    // Uses the parent as last found, because ParentRect() could add a rectangle to it.
    if (_parentRect)
        Layout::InvalidateChildren(*_parentRect);
}

void RectTransform::OnParentChanged()
{
    _rootKnown = false;
    Place();
    Layout::Invalidate(*this);
}

void RectTransform::OnChildrenChanged()
{
    Layout::InvalidateChildren(*this);
    if (const Canvas* const canvas = RootCanvas())
        canvas->Content().InvalidateList();
}

// 0 along a pinned axis or without a parent rectangle, where the size delta is the whole size.
Vector2 RectTransform::AnchorSpan()
{
    RectTransform* const parent = ParentRect();
    return parent ? parent->Size() * (_anchorMax - _anchorMin) : Vector2();
}

// Null means that world units count as pixels. That holds for a screen canvas, for no canvas, and
// for a world canvas while there is no main camera.
Camera* RectTransform::ViewingCamera()
{
    const Canvas* const canvas = RootCanvas();
    return canvas && canvas->Space() == CanvasSpace::World ? Camera::Main().Get() : nullptr;
}

void RectTransform::CatchUp()
{
    // A running rectangle is placed again only if its transform is no longer where Place left it.
    if (!IsActiveAndEnabled() || Vector2(GetTransform().LocalPosition()) != _position.applied)
        Place();
}

void RectTransform::Place()
{
    RectTransform* const parent = ParentRect();
    const Rect outer = parent ? parent->GetRect() : Rect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25, in a parent
    // 200 wide that starts at -100, give -50.
    const Vector2 anchorPoint = outer.Min() + outer.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    // Has to come before `applied` is overwritten, since the old value is what reveals an outside
    // move.
    FollowOutsideChanges(anchorPoint);

    _position.applied = anchorPoint + _position.anchored;
    const Vector3 local = GetTransform().LocalPosition();
    if (Vector2(local) != _position.applied)
        GetTransform().SetLocalPosition({_position.applied, local.z});

    const Vector2 free = outer.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vector2 size(_drivenSize[Horizontal].value_or(free.x), _drivenSize[Vertical].value_or(free.y));
    // The object's origin lies at the pivot, so a width of 160 with pivot 0.5 starts at -80. The
    // new rectangle is stored before it is announced, because the children read it while they are
    // placed.
    const Rect before = std::exchange(_rect, {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y});
    if (before != _rect)
        AnnounceResize(before);
}

void RectTransform::FollowOutsideChanges(Vector2 anchorPoint)
{
    const SceneObject* const parent = GetSceneObject().Parent();
    const std::int32_t parentId = parent ? parent->InstanceID() : 0;
    // The first placement counts as a new parent, as nothing is stored yet.
    const bool sameParent = _placedUnder == parentId;
    _placedUnder = parentId;
    // Driven sizes may come from the old parent's group, which no longer looks after this
    // rectangle.
    if (!sameParent)
        _drivenSize = {};

    const Vector2 local = GetTransform().LocalPosition();
    // Under the same parent the move is added: anchored 10, applied 60 and a local position of 75
    // give 25. Under another parent `applied` belongs to a different space, so the offset is
    // measured from the new anchor point.
    if (local != _position.applied)
        _position.anchored = sameParent ? _position.anchored + local - _position.applied : local - anchorPoint;
}

// Also runs when only the pivot has moved the rectangle: no axis is noted for the layout then, but
// the children's anchor points have shifted. Children that are off are skipped, as they are placed
// when read. Components come last and find the running children in place.
void RectTransform::AnnounceResize(Rect before)
{
    for (const RectAxis axis : RectAxes) {
        if (before.Size()[axis] != _rect.Size()[axis])
            Layout::NoteResize(*this, axis);
    }

    const SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        RectTransform* const child = FindOn(object.Child(i));
        if (child && child->IsActiveAndEnabled())
            child->Place();
    }
    ForEachEnabled<UIComponent>(object, [](UIComponent& component) {
        // A component called earlier in this loop may have switched this one off.
        if (component.IsActiveAndEnabled())
            Guarded(&component, "OnRectChanged", [&] { component.OnRectChanged(); });
    });
}

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Padding.h"

#include <array>
#include <optional>

namespace engine {

class Camera;
class Canvas;

/// Gives a scene object a rectangle that is anchored in its parent's, with y up. It sets the x and y of the object's
/// `Transform`, and follows when someone else does. On a screen canvas, world units are pixels from the bottom left.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// An object that has no rectangle gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    /// The object's rectangle, or null. Layout asks this of every object it passes, so it is quick for a rectangle
    /// that comes right after the transform, as authored ones do.
    static RectTransform* FindOn(const SceneObject& object);

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);

    /// The fraction of the rectangle at which the object's origin lies.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta();
    void SetSizeDelta(Vector2 sizeDelta);

    /// Of the lower left corner from the lower anchor, and of the upper right corner from the upper one.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space.
    const Rect& GetRect();
    Vector2 Size() { return GetRect().Size(); }
    float Width() { return GetRect().width; }
    float Height() { return GetRect().height; }
    /// Keeps the anchors and the pivot where they are.
    void SetSize(RectAxis axis, float size);
    void SetSize(Vector2 size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners();
    /// The box around the rectangle on the screen.
    Rect ScreenRect();
    /// The point of the rectangle's plane under a screen point, in the object's own space.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint);
    bool ContainsScreenPoint(Vector2 screenPoint);

    /// Null where no object above has a rectangle.
    RectTransform* ParentRect();

    /// The topmost canvas at or above this object. A live rectangle keeps it, so that the rectangles and graphics
    /// below ask their parent instead of climbing to the top; it is forgotten when the object moves or wakes, or a
    /// canvas above it comes or goes.
    Canvas* RootCanvas();
    void ForgetRootCanvas() { _rootKnown = false; }

    /// For layouts and fitters: overrides the size without forgetting the one that was asked for.
    void DriveSize(RectAxis axis, std::optional<float> size);
    /// For layouts: also puts the left or lower edge at `start` in the parent's space.
    void DriveSpan(RectAxis axis, float start, float size);
    /// The size that was authored or set; 0 along a stretched axis.
    float OwnSize(RectAxis axis) const;

private:
    friend class Layout;

    /// The anchored position, with the local position that it last led to: a difference shows a move by other hands.
    struct Position {
        Vector2 anchored;
        Vector2 applied;

        void Read(const FieldReader& reader);
    };

    struct AnchorPreset;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnFieldAnimated() override;
    void OnChildrenChanged() override;

    void ApplyPreset(const AnchorPreset& preset);
    void ApplyMargin(const Padding& margin);
    Vector2 AnchorSpan();
    Camera* ViewingCamera();
    void CatchUp();
    void Place();
    void FollowOutsideChanges(Vector2 anchorPoint);
    void AnnounceResize(Rect before);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta;
    Position _position;

    std::array<std::optional<float>, 2> _drivenSize;
    Rect _rect;
    /// The object that was the parent when the rectangle was last placed; 0 for none.
    std::optional<std::int32_t> _placedUnder;
    Ref<RectTransform> _parentRect;
    Ref<Canvas> _rootCanvas;
    bool _rootKnown = false;
    Layout::State _layout;
};

} // namespace engine

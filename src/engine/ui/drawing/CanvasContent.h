#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/drawing/Clipping.h"

#include <memory>
#include <vector>

namespace engine {

class Batcher;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class SceneObject;

/// All that an outermost canvas shows, as one list from back to front. The list and the picture are made when they are
/// asked for, and kept until something changes.
class CanvasContent {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        int order = 0;
    };

    explicit CanvasContent(Canvas& canvas);
    ~CanvasContent();

    void InvalidateList() { _listStale = _pictureStale = true; }
    void InvalidatePicture() { _pictureStale = true; }

    /// Appends the graphics that take hits at the point, the topmost first.
    void Raycast(Vector2 screenPoint, std::vector<Hit>& hits);

    /// In screen pixels, or for a canvas in the world in its own space.
    const Batcher& Picture();

private:
    static constexpr int None = -1;

    /// What holds for a part of the tree.
    struct Scope {
        int order = 0;
        int group = None;
        int mask = None;
        int layer = 0;
    };

    struct Entry {
        Ref<Graphic> graphic;
        Scope scope;
    };

    struct GroupLink {
        Ref<CanvasGroup> group;
        int outer = None;
    };

    struct MaskLink {
        Ref<Mask> mask;
        int outer = None;
        /// Its sides and those of the masks around it, as last painted.
        std::vector<HalfPlane> sides;
    };

    void UpdateList();
    void List(SceneObject& object, Scope scope);

    float AlphaOf(int group) const;
    bool BlocksRaycasts(int group) const;
    bool ShowsPoint(int mask, Vector2 screenPoint) const;
    bool IsUnder(const Graphic& graphic, Vector2 screenPoint) const;

    void Paint();
    void TraceMask(MaskLink& link, const Matrix4& worldToPicture);
    void PaintEntry(const Entry& entry, const Matrix4& worldToPicture);

    Canvas& _canvas;
    std::vector<Entry> _entries;
    std::vector<GroupLink> _groups;
    std::vector<MaskLink> _masks;
    std::vector<Vector2> _outline;
    std::unique_ptr<Batcher> _batcher;
    bool _listStale = true;
    bool _pictureStale = true;
};

} // namespace engine

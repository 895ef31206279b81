#pragma once

#include "engine/ui/Padding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

class RectTransform;

/// What something asks for along one axis. A negative number leaves the matter to others.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float flexible = -1;
};

/// A component whose content needs room. It calls `Layout::Invalidate` when its answer changes.
class ILayoutContent {
public:
    /// Heights are asked for once the width is final, and again whenever the width changes.
    virtual LayoutSize Measure(RectAxis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// A component that sizes its own rectangle or places its children.
class ILayoutController {
public:
    virtual void Arrange(RectAxis axis) = 0;
    /// Whether it sets its own rectangle's size along this axis. Those that do run first.
    virtual bool Fits(RectAxis) const { return false; }

protected:
    ~ILayoutController() = default;
};

/// Lays out what has changed, and nothing else: first all widths, then all heights.
class Layout {
public:
    /// What is remembered about one rectangle.
    struct State {
        std::array<std::optional<LayoutSize>, 2> measured;
        std::array<bool, 2> stale{true, true};
        bool queued = false;
    };

    /// The rectangle asks for another size, or has to place its children anew.
    static void Invalidate(RectTransform& rect);
    /// The children that take part in the rectangle's layout, if it has one, are others than before.
    static void InvalidateChildren(RectTransform& rect);
    /// Brings the rectangle, and everything else that waits, up to date at once.
    static void Rebuild(RectTransform& rect);
    /// The frame's step.
    static void Flush();

    /// A `LayoutElement` counts first, then the rectangle's own size, then its content. No number is negative.
    static LayoutSize Measure(RectTransform& rect, RectAxis axis);
    static float PreferredWidth(RectTransform& rect) { return Measure(rect, Horizontal).preferred; }
    static float PreferredHeight(RectTransform& rect) { return Measure(rect, Vertical).preferred; }

    /// How many measurements and arrangements have been made since the start.
    static std::int64_t WorkDone();

    static void Reset();

private:
    friend class RectTransform;

    static void NoteResize(RectTransform& rect, RectAxis axis);
    static void InvalidateMeasure(RectTransform& rect, RectAxis axis);
    static void Enqueue(RectTransform& rect);
    static void Arrange(RectTransform& rect, RectAxis axis);
};

} // namespace engine

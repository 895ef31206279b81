/*
 * Settles stale layouts from a shared queue, in rounds that take the shallowest rectangles first
 * and do widths before heights. An invalidation climbs through the parents whose groups depend on
 * the rectangle and queues the topmost one, from which Arrange works back down through the stale
 * children. Measurements are cached in each rectangle's state until an invalidation drops them.
 * Resizes made while arranging come back through NoteResize and may queue more work for the next
 * round.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

/// Each round settles at least one level of the tree, so only layouts that undo each other need more.
constexpr int MaxRounds = 32;

// The depth is taken when the rectangle is queued, and the reference may have become null by the
// time its turn comes.
struct Waiting {
    Ref<RectTransform> rect;
    int depth = 0;
};

// Arranging can queue more rectangles, so new ones go into `waiting` while Flush iterates over
// `round`. One shared list could reallocate under the loop.
struct Work {
    std::vector<Waiting> waiting;
    std::vector<Waiting> round;
    bool flushing = false;
    std::int64_t done = 0;
} work;

// A root has depth 0, its grandchild 2.
int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

bool HasGroup(const RectTransform& rect)
{
    return FindEnabled<LayoutGroup>(rect.GetSceneObject()) != nullptr;
}

/// The parent, if its layout depends on this rectangle.
RectTransform* DependentParent(RectTransform& rect)
{
    const SceneObject* const parent = rect.GetSceneObject().Parent();
    const LayoutGroup* const group = parent ? FindEnabled<LayoutGroup>(*parent) : nullptr;
    return group && LayoutGroup::TakesPart(rect.GetSceneObject()) ? RectTransform::FindOn(*parent) : nullptr;
}

bool IsFitted(const SceneObject& object, RectAxis axis)
{
    bool fitted = false;
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) { fitted |= controller.Fits(axis); });
    return fitted;
}

// Starting from zeros turns the negative "no opinion" answers into 0. Preferred never ends below
// min: contents asking for min 30, preferred 20 and min 10, preferred 25 give min 30, preferred
// 30.
LayoutSize MeasureContent(const SceneObject& object, RectAxis axis)
{
    LayoutSize largest{0, 0, 0};
    ForEachEnabled<ILayoutContent>(object, [&](ILayoutContent& content) {
        const LayoutSize size = content.Measure(axis);
        largest.min = std::max(largest.min, size.min);
        largest.preferred = std::max({largest.preferred, size.preferred, size.min});
        largest.flexible = std::max(largest.flexible, size.flexible);
    });
    return largest;
}

// Runs either the controllers that size this rectangle along the axis or the others, so that
// Arrange can put one group before the other.
void RunControllers(const SceneObject& object, RectAxis axis, bool fitters)
{
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
        if (controller.Fits(axis) != fitters)
            return;
        ++work.done;
        Guarded(&object, "Arrange", [&] { controller.Arrange(axis); });
    });
}

} // namespace

// Every rectangle on the way up is marked stale, because Arrange stops at a running one that is
// not. Only the last is queued, since its group reaches the rest.
void Layout::Invalidate(RectTransform& rect)
{
    rect._layout.measured = {};
    rect._layout.stale = {true, true};
    if (RectTransform* const parent = DependentParent(rect))
        Invalidate(*parent);
    else
        Enqueue(rect);
}

void Layout::InvalidateChildren(RectTransform& rect)
{
    if (HasGroup(rect))
        Invalidate(rect);
}

// After the flush, a running rectangle that has settled is no longer stale and the last loop costs
// nothing. Called from within a flush, Flush returns at once and the loop does the work.
void Layout::Rebuild(RectTransform& rect)
{
    Invalidate(rect);
    Flush();
    // What is not running never waits in the queue.
    for (const RectAxis axis : RectAxes)
        Arrange(rect, axis);
}

void Layout::Flush()
{
    // A controller may ask for a rebuild while it arranges; the outer loop is still using `round`.
    if (work.flushing)
        return;
    work.flushing = true;
    for (int round = 0; round < MaxRounds && !work.waiting.empty(); ++round) {
        std::swap(work.round, work.waiting);
        // Parents go first, because arranging them often settles the children that are queued as
        // well.
        std::ranges::stable_sort(work.round, {}, &Waiting::depth);
        for (const Waiting& next : work.round) {
            if (RectTransform* const rect = next.rect.Get()) {
                // Cleared before arranging, so that a change made meanwhile can queue the
                // rectangle again.
                rect->_layout.queued = false;
                for (const RectAxis axis : RectAxes) {
                    // Asked again for each axis, as arranging the widths may switch the object
                    // off.
                    if (rect->IsActiveAndEnabled())
                        Arrange(*rect, axis);
                }
            }
        }
        work.round.clear();
    }
    work.flushing = false;
    // What is left after the last round stays queued and is taken up by the next flush.
    if (!work.waiting.empty() && work.waiting.front().rect)
        Log::WarningOnce("The layout of {} does not settle", work.waiting.front().rect->Whereabouts());
}

LayoutSize Layout::Measure(RectTransform& rect, RectAxis axis)
{
    // The cache counts only for running rectangles; others are measured anew on each call.
    if (const auto& known = rect._layout.measured[axis]; known && rect.IsActiveAndEnabled())
        return *known;

    ++work.done;
    const SceneObject& object = rect.GetSceneObject();
    // A fitter derives the size from the content, so the size the rectangle already has must not
    // count as a wish. Otherwise an own size of 120 gives {120, 120, 0} and the content is not
    // asked.
    const float own = IsFitted(object, axis) ? 0 : rect.OwnSize(axis);
    LayoutSize size = own > 0 ? LayoutSize{own, own, 0} : MeasureContent(object, axis);
    if (const LayoutElement* const element = FindEnabled<LayoutElement>(object))
        size = element->Override(size, axis);
    rect._layout.measured[axis] = size;
    return size;
}

std::int64_t Layout::WorkDone()
{
    return work.done;
}

void Layout::Reset()
{
    work = {};
}

// Called when the actual size has changed. The measurement along the same axis stays, but a new
// width can change the height that the content needs, so heights are dropped here and in the
// dependent parents.
void Layout::NoteResize(RectTransform& rect, RectAxis axis)
{
    rect._layout.stale[axis] = true;
    Enqueue(rect);
    if (axis == Horizontal)
        InvalidateMeasure(rect, Vertical);
}

void Layout::InvalidateMeasure(RectTransform& rect, RectAxis axis)
{
    rect._layout.measured[axis].reset();
    rect._layout.stale[axis] = true;
    if (RectTransform* const parent = DependentParent(rect))
        InvalidateMeasure(*parent, axis);
    else
        Enqueue(rect);
}

// A rectangle that is turned away stays marked stale, so an Arrange coming from above still
// handles it.
void Layout::Enqueue(RectTransform& rect)
{
    const SceneObject& object = rect.GetSceneObject();
    if (rect._layout.queued || !object.ActiveInHierarchy() || !FindEnabled<ILayoutController>(object))
        return;
    rect._layout.queued = true;
    work.waiting.push_back({rect, DepthOf(object)});
}

// A rectangle that is not running is arranged whether stale or not, and so are its children.
void Layout::Arrange(RectTransform& rect, RectAxis axis)
{
    const bool running = rect.IsActiveAndEnabled();
    if (running && !rect._layout.stale[axis])
        return;

    const SceneObject& object = rect.GetSceneObject();
    RunControllers(object, axis, true);
    // Cleared between the two passes: a fitter that resizes the rectangle marks it stale again
    // through NoteResize, and that is already answered by the pass below. A mark set during that
    // pass survives for a later round.
    rect._layout.stale[axis] = false;
    RunControllers(object, axis, false);
    // Without a group the children do not depend on this rectangle's layout and are queued for
    // themselves.
    if (running && !HasGroup(rect))
        return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        RectTransform* const child = RectTransform::FindOn(object.Child(i));
        // ActiveSelf rather than the state in the hierarchy, so that a tree under an inactive
        // object can be laid out too.
        if (child && child->GetSceneObject().ActiveSelf())
            Arrange(*child, axis);
    }
}

} // namespace engine

/*
 * Keeps a flat list of the graphics under a canvas and answers two questions from it: which of
 * them a point hits, and what the whole looks like as batches. UpdateList walks the tree when the
 * list is stale, and List hands each object the order, group, mask and layer that hold there.
 * Groups and masks are stored as links to the next one outwards, by index into their vectors, so
 * the indices in the entries hold only until the next walk. Picture then traces the masks and
 * passes the entries to the batcher from back to front.
 */
#include "engine/ui/drawing/CanvasContent.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/Batcher.h"

#include <algorithm>

namespace engine {

namespace {

/// Building one mesh may spoil those built before it, as when a glyph atlas starts over.
constexpr int MaxPaintPasses = 3;

// Looks at x and y only. Zero means flattened to a line or point, negative means mirrored.
float Determinant(const Matrix4& matrix)
{
    return matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x;
}

// Scaling and mirroring pass, a quarter turn does not.
bool IsUpright(const Matrix4& matrix)
{
    return matrix[0].y == 0 && matrix[1].x == 0;
}

} // namespace

CanvasContent::CanvasContent(Canvas& canvas) : _canvas(canvas), _batcher(std::make_unique<Batcher>()) {}

CanvasContent::~CanvasContent() = default;

void CanvasContent::Raycast(Vector2 screenPoint, std::vector<Hit>& hits)
{
    UpdateList();
    // The list runs from back to front, so it is read backwards to report the topmost first.
    for (const auto& entry : std::ranges::reverse_view(_entries)) {
        Graphic* const graphic = entry.graphic.Get();
        if (graphic && graphic->RaycastTarget() && IsUnder(*graphic, screenPoint) &&
            BlocksRaycasts(entry.scope.group) && ShowsPoint(entry.scope.mask, screenPoint))
            hits.push_back({graphic, entry.scope.order});
    }
}

const Batcher& CanvasContent::Picture()
{
    for (int pass = 0; pass < MaxPaintPasses && _pictureStale; ++pass) {
        UpdateList();
        // Cleared before painting, so that a mesh which invalidates the picture while it is built
        // asks for another pass. If the last pass still leaves it stale, the picture is returned
        // as it is and the next call tries again.
        _pictureStale = false;
        Paint();
    }
    return *_batcher;
}

void CanvasContent::UpdateList()
{
    if (!std::exchange(_listStale, false))
        return;
    _entries.clear();
    _groups.clear();
    _masks.clear();
    List(_canvas.GetSceneObject(), {});
    // Stable, because graphics of equal order must stay in tree order, parents behind their
    // children and earlier siblings behind later ones.
    std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return entry.scope.order; });
}

// The scope is a copy: what an object changes in it reaches its own children but not its siblings.
void CanvasContent::List(SceneObject& object, Scope scope)
{
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!object.ActiveInHierarchy() || (canvas && !canvas->Enabled()))
        return;
    // A canvas with its own order also escapes the masks around it, while the groups around it
    // still apply.
    if (canvas && canvas->HasOwnOrder()) {
        scope.order = canvas->SortingOrder();
        scope.mask = None;
    }
    // Whatever is put under a canvas at run time counts as UI, as its authored neighbours do.
    if (object.Layer() == 0)
        object.SetLayer(scope.layer);
    scope.layer = object.Layer();

    // Comes before the graphics, so a group also fades those on its own object.
    if (auto* const group = FindEnabled<CanvasGroup>(object); group && group->IsActiveAndEnabled()) {
        _groups.push_back({group, group->IgnoresParentGroups() ? None : scope.group});
        scope.group = static_cast<int>(_groups.size()) - 1;
    }
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        if (graphic.IsActiveAndEnabled())
            _entries.push_back({graphic, scope});
    });
    // Comes after the graphics, so a mask cuts its children but not the graphics on its own
    // object.
    if (Mask* const mask = FindEnabled<Mask>(object); mask && mask->IsActiveAndEnabled()) {
        _masks.push_back({mask, scope.mask, {}});
        scope.mask = static_cast<int>(_masks.size()) - 1;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        List(object.Child(i), scope);
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25.
float CanvasContent::AlphaOf(int group) const
{
    return group == None ? 1 : _groups[group].group->Alpha() * AlphaOf(_groups[group].outer);
}

bool CanvasContent::BlocksRaycasts(int group) const
{
    return group == None || (_groups[group].group->BlocksRaycasts() && BlocksRaycasts(_groups[group].outer));
}

bool CanvasContent::ShowsPoint(int mask, Vector2 screenPoint) const
{
    if (mask == None)
        return true;
    const MaskLink& link = _masks[mask];
    const std::optional<Vector2> local = link.mask->GetRectTransform().ScreenToLocal(screenPoint);
    return local && link.mask->Contains(*local) && ShowsPoint(link.outer, screenPoint);
}

bool CanvasContent::IsUnder(const Graphic& graphic, Vector2 screenPoint) const
{
    const Matrix4& matrix = graphic.GetTransform().LocalToWorld();
    // An upright matrix is undone by hand: at position 100 and scale 2, the pixel 110 is 5 in the
    // graphic's own units. The determinant is tested first, as a scale of zero cannot be divided
    // by.
    if (_canvas.Space() == CanvasSpace::Screen && IsUpright(matrix)) {
        const Vector2 scale(matrix[0].x, matrix[1].y);
        return Determinant(matrix) != 0 && graphic.HitRect().Contains((screenPoint - Vector2(matrix[3])) / scale);
    }
    const std::optional<Vector2> local = graphic.GetRectTransform().ScreenToLocal(screenPoint);
    return local && graphic.HitRect().Contains(*local);
}

void CanvasContent::Paint()
{
    const bool onScreen = _canvas.Space() == CanvasSpace::Screen;
    const Matrix4 worldToPicture = onScreen ? Matrix4(1) : _canvas.GetTransform().WorldToLocal();
    // List stores an outer mask before those inside it, so its sides are ready when an inner one
    // copies them.
    for (MaskLink& link : _masks)
        TraceMask(link, worldToPicture);

    _batcher->Begin();
    // A canvas scaled to nothing may have no finite inverse. Begin and End still run then, which
    // leaves an empty picture instead of the last one.
    if (std::isfinite(Determinant(worldToPicture))) {
        for (const Entry& entry : _entries)
            PaintEntry(entry, worldToPicture);
    }
    _batcher->End(onScreen ? Batcher::Indices::OneSubMesh : Batcher::Indices::SubMeshPerBatch);
}

void CanvasContent::TraceMask(MaskLink& link, const Matrix4& worldToPicture)
{
    link.sides.clear();
    if (link.outer != None)
        link.sides = _masks[link.outer].sides;

    const Matrix4 matrix = worldToPicture * link.mask->GetTransform().LocalToWorld();
    _outline.clear();
    link.mask->TraceOutline(_outline);
    for (Vector2& corner : _outline)
        corner = MultiplyPoint(matrix, {corner, 0});
    for (std::size_t i = 0; i < _outline.size(); ++i) {
        // The inside is taken to be on the left of each side, so a side along (1, 0) keeps what is
        // above it. Mirroring would swap left and right, which the sign of the determinant makes
        // up for.
        const Vector2 along = (_outline[(i + 1) % _outline.size()] - _outline[i]) * Sign(Determinant(matrix));
        // A side without length belongs to a mask without area, which two opposed sides through one point stand for.
        const Vector2 inwards = along != Vector2() ? Vector2(-along.y, along.x) : Vector2(i < 2 ? 1 : -1, 0);
        link.sides.push_back({_outline[i], inwards});
    }
}

void CanvasContent::PaintEntry(const Entry& entry, const Matrix4& worldToPicture)
{
    Graphic& graphic = *entry.graphic;
    const bool onScreen = _canvas.Space() == CanvasSpace::Screen;
    Batcher::Stamp stamp;
    stamp.matrix = graphic.GetTransform().LocalToWorld();
    if (!onScreen)
        stamp.matrix = worldToPicture * stamp.matrix;
    stamp.tint = graphic.Tint().WithAlpha(graphic.Tint().a * AlphaOf(entry.scope.group));
    // Tested before the mesh is asked for, so that nothing is built for a graphic that cannot be
    // seen.
    if (stamp.tint.a <= 0 || graphic.GetColor().a <= 0 || Determinant(stamp.matrix) == 0)
        return;

    const QuadMesh& mesh = graphic.GetMesh();
    if (mesh.quads.empty())
        return;
    // Snapping makes sense only where a unit is a pixel and edges run along the pixel rows.
    // Rounding each corner can change the size by a pixel; rounding the position moves the graphic
    // as a whole.
    if (onScreen && IsUpright(stamp.matrix)) {
        if (graphic.Snapping() == PixelSnap::Corners)
            stamp.roundCorners = true;
        else
            stamp.matrix[3] = glm::floor(stamp.matrix[3] + 0.5f);
    }
    stamp.texture = graphic.MainTexture();
    stamp.order = entry.scope.order;
    // The stamp only views these sides, so they must stay untouched until Add returns.
    if (entry.scope.mask != None)
        stamp.clip = _masks[entry.scope.mask].sides;
    _batcher->Add(mesh, stamp);
}

} // namespace engine

/*
 * Scatters grass over a terrain and adds the part near the eye to a draw list. The constructor
 * only lays out patches with their bounds. Submit picks the visible ones and how much to thin
 * them, and SubmitPatch sows a patch the first time it is needed. Tufts are then drawn one by one
 * from a shared mesh for each paint, or as one merged mesh for each patch. Both ways draw a
 * leading part of the same randomly ordered list, so they show the same tufts.
 */
#include "engine/render/terrain/GrassField.h"

#include "engine/core/Random.h"
#include "engine/render/terrain/TerrainData.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace engine {

namespace {

/// Smaller patches would each cost a draw call for a handful of tufts.
constexpr float LeastPatchSize = 24;
constexpr float MaxTuftsPerSquareUnit = 4;
/// The share of the tufts that is drawn in each third of the distance.
constexpr std::array ThinnedShares{1.0f, 0.6f, 0.25f};

struct Blade {
    float heading;
    float height;
    float lean;
};

constexpr Blade Blades[] = {{0, 1, 0.2f}, {115, 0.75f, 0.45f}, {235, 0.6f, 0.55f}};
constexpr float BladeHalfWidth = 0.11f;
constexpr float RootShade = 0.85f;
constexpr float TipShade = 1.15f;

// The larger side of the terrain decides: at 16 of 512 cells per patch, a side of 2000 gives 62.5,
// while a side of 500 gives 15.6 and is raised to 24.
float PatchSizeOf(const TerrainData& data)
{
    const float share =
        static_cast<float>(data.DetailResolutionPerPatch()) / static_cast<float>(data.DetailResolution());
    return std::max(std::max(data.Size().x, data.Size().y) * share, LeastPatchSize);
}

std::size_t Thinned(std::size_t count, int thinning)
{
    // Rounds down, so 10 tufts become 10, 6 and 2, and a lone tuft disappears at the first
    // thinning.
    return static_cast<std::size_t>(static_cast<float>(count) * ThinnedShares[static_cast<std::size_t>(thinning)]);
}

/// Blades take the ground's light, and `extras.x` is a vertex's height above the root, by which it sways.
MeshData BuildTuft(const TerrainPaint& paint)
{
    const Color color = paint.grassColor.value_or(paint.color);
    const Color root = (Lerp(paint.color, color, 0.5f) * RootShade).WithAlpha(1);
    const Color tip = (color * TipShade).WithAlpha(1);

    MeshData mesh;
    for (const Blade& blade : Blades) {
        const Quaternion turn = AngleAxis(blade.heading, Axis::Up);
        // Height and lean grow with the paint's grass height, but the width of a blade stays the
        // same.
        const Vector3 top = Vector3(0, blade.height, blade.lean) * paint.grassHeight;
        for (const Vector3& point : {Vector3(-BladeHalfWidth, 0, 0), top, Vector3(BladeHalfWidth, 0, 0)}) {
            // Blades share no vertices, so each index equals its vertex's number. Merge counts on
            // this when it numbers its indices in sequence.
            mesh.Indices().push_back(static_cast<std::uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(turn * point);
            mesh.normals.push_back(Axis::Up);
            mesh.colors.push_back(point.y > 0 ? tip : root);
            mesh.extras.emplace_back(point.y, 0, 0, 0);
        }
    }
    return mesh;
}

} // namespace

GrassField::GrassField(const TerrainData& data) : _data(data), _patchSize(PatchSizeOf(data))
{
    // Keeps a running maximum with a cap: densities of 1, 6 and 2 give 1, 4 and 4. At zero there
    // are no patches at all, and Submit has nothing to do.
    for (const TerrainPaint& paint : data.Paints())
        _densest = Clamp(paint.grass, _densest, MaxTuftsPerSquareUnit);
    if (_densest <= 0)
        return;

    const Vector2 end = data.Origin() + data.Size();
    for (float z = data.Origin().y; z < end.y; z += _patchSize) {
        // Patches in the last row and column are cut at the terrain's end: a side of 100 with
        // patches of 24 gives four full ones and one of 4.
        for (float x = data.Origin().x; x < end.x; x += _patchSize)
            _patches.push_back(PatchOver(Rect::FromMinMax({x, z}, glm::min(Vector2(x, z) + _patchSize, end))));
    }
}

bool GrassField::FitsData() const
{
    // An exact comparison of floats works here, because both sides come from the same calculation.
    return _patchSize == PatchSizeOf(_data);
}

GrassField::Patch GrassField::PatchOver(const Rect& area) const
{
    const auto groundAt = [&](float x, float z) { return Vector3(x, _data.HeightAt({x, z}), z); };
    // Starts from a point on the ground, so that the box doesn't take in the origin. The loops
    // stop short of the far edges, of which only this corner is sampled, and tufts rise above the
    // ground; hence the widening at the end.
    Bounds bounds{groundAt(area.XMax(), area.YMax()), Vector3(0)};
    for (float z = area.y; z < area.YMax(); z += _data.CellSize()) {
        for (float x = area.x; x < area.XMax(); x += _data.CellSize())
            bounds.Encapsulate(groundAt(x, z));
    }
    bounds.Expand(2 * _data.CellSize());
    return {area, bounds, std::nullopt, nullptr};
}

std::vector<GrassField::Tuft> GrassField::Sow(const Rect& area) const
{
    // The seed depends only on the terrain's seed and the patch's corner, so a patch grows the
    // same tufts whichever patches were seen before it.
    RandomGenerator random(_data.Seed() + ToLong(area.x * 7919.0 + area.y * 104729.0));
    std::vector<Tuft> tufts;
    for (int tries = ToInt(area.width * area.height * _densest); tries > 0; --tries) {
        // Braces fix the order in which the two values are drawn. With a function call's
        // parentheses the compiler could choose it, and the layout could differ between builds.
        const Vector2 point = area.Min() + Vector2{random.Value(), random.Value()} * area.Size();
        const TerrainPaint* const paint = _data.CoverAt(point).paint;
        // Tries are spread at the highest density and thinned to that of the paint they hit. With
        // a maximum of 2, a paint of 0.5 keeps about one try in four. A paint without grass keeps
        // none.
        if (!paint || random.Value() * _densest >= paint->grass)
            continue;
        const Quaternion turn = AngleAxis(random.Range(0.0f, 360.0f), Axis::Up);
        tufts.push_back(
            {paint, Compose({point.x, _data.HeightAt(point), point.y}, turn, Vector3(random.Range(0.7f, 1.3f)))});
    }
    return tufts;
}

// Meshes are kept by the paint's address, as tufts refer to their paint, so the terrain's paints
// must stay where they are while this field is in use.
const Mesh& GrassField::TuftMesh(const TerrainPaint& paint)
{
    Shared<Mesh>& mesh = _tuftMeshes[&paint];
    if (!mesh)
        mesh = MakeShared<Mesh>(BuildTuft(paint));
    return *mesh;
}

Shared<Mesh> GrassField::Merge(const std::vector<Tuft>& tufts)
{
    MeshData merged;
    for (const Tuft& tuft : tufts) {
        const MeshData& single = TuftMesh(*tuft.paint).Data();
        for (const Vector3& position : single.positions)
            merged.positions.push_back(MultiplyPoint(tuft.placement, position));
        merged.colors.insert(merged.colors.end(), single.colors.begin(), single.colors.end());
        merged.extras.insert(merged.extras.end(), single.extras.begin(), single.extras.end());
    }
    // Set anew, not turned with the tufts, so that merged grass keeps the ground's upward light.
    merged.normals.assign(merged.positions.size(), Axis::Up);

    // All sub-meshes share the vertices and differ only in how far they read. A tuft has 9
    // vertices in sowing order, so for 10 tufts the second sub-mesh has 54 indices and covers the
    // first six.
    for (int thinning = 0; thinning < std::ssize(ThinnedShares); ++thinning) {
        std::vector<std::uint32_t>& indices = merged.Indices(static_cast<std::size_t>(thinning));
        indices.resize(Thinned(tufts.size(), thinning) * std::size(Blades) * 3);
        std::iota(indices.begin(), indices.end(), 0u);
    }
    return MakeShared<Mesh>(std::move(merged));
}

void GrassField::Submit(DrawList& list, const DrawItem& item, const View& view)
{
    for (Patch& patch : _patches) {
        const Bounds bounds = patch.bounds.Transformed(item.matrix);
        // Measured to the nearest point of the box, so it is 0 when the eye is inside. A reach of
        // 0 skips every patch here, before the division below.
        const float distance = Distance(view.eye, bounds.ClosestPoint(view.eye));
        if (distance >= view.reach || !view.frustum.Intersects(bounds))
            continue;
        // With a reach of 90, a patch at 40 is in the second third and gets 1. A thinning of 1
        // makes that 2, the last share, beyond which it can't go.
        const int byDistance = ToInt(distance / view.reach * ThinnedShares.size()) + std::max(view.thinning, 0);
        SubmitPatch(list, item, patch, std::min<int>(byDistance, ThinnedShares.size() - 1), view.instanced);
    }
}

void GrassField::SubmitPatch(DrawList& list, DrawItem item, Patch& patch, int thinning, bool instanced)
{
    // An empty list still counts as sown, so bare patches aren't tried again on each view.
    if (!patch.tufts)
        patch.tufts = Sow(patch.area);

    if (instanced) {
        // Saved because the loop overwrites the item's matrix; otherwise each placement would be
        // added to the one before.
        const Matrix4 terrainToWorld = item.matrix;
        for (const Tuft& tuft : std::span(*patch.tufts).first(Thinned(patch.tufts->size(), thinning))) {
            item.mesh = &TuftMesh(*tuft.paint);
            item.matrix = terrainToWorld * tuft.placement;
            list.Add(item);
        }
        return;
    }

    // Built on the first draw without instancing and kept in the patch, which owns it while the
    // item only points to it.
    if (!patch.mesh)
        patch.mesh = Merge(*patch.tufts);
    item.mesh = patch.mesh.Get();
    item.subMesh = thinning;
    list.Add(item);
}

} // namespace engine

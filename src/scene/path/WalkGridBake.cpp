/*
 * Turns the colliders of a scene into a list of path cells. For each cell, rays find the ground
 * and its spread of heights, then stacked spheres test the space above the centre. A cell that
 * fails these tests gets one more sphere at eye height, which decides whether it still lets sight
 * through. Nothing is kept between calls, so the result depends on the settings and on what
 * physics holds at that moment.
 */
#include "scene/path/WalkGridBake.h"

#include "engine/core/Type.h"
#include "engine/physics/Physics.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <array>

namespace Zelk {

namespace {

/// Where the ground is looked for, as fractions of a cell from its centre.
const std::array<Vector2, 5> GroundSamples{
    {{0, 0}, {-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, 0.35f}}};
constexpr int OverlapBufferSize = 8;

struct CellGround {
    bool found = false;
    float centre = 0;
    float lowest = 0;
    float highest = 0;
};

CellGround FindGround(const WalkGridBake& settings, Vector2 centre)
{
    CellGround ground;
    for (std::size_t i = 0; i < GroundSamples.size(); ++i) {
        const Vector2 at = centre + GroundSamples[i] * Pathfinder::CellSize;
        const engine::Ray down{{at.x, settings.top, at.y}, {0, -1, 0}};
        const auto hit = engine::Physics::Raycast(down, settings.depth, settings.ground, engine::Triggers::Ignore);
        if (!hit) {
            // The first sample is the centre, and without ground there the whole cell has none. A
            // corner that misses is merely left out, so a cell at a ledge is judged by the samples
            // that did hit.
            if (i == 0)
                return ground;
            continue;
        }
        const float height = hit->point.y;
        if (!ground.found) {
            ground = {true, height, height, height};
            continue;
        }
        ground.lowest = std::min(ground.lowest, height);
        ground.highest = std::max(ground.highest, height);
    }
    return ground;
}

bool IsTaken(const WalkGridBake& settings, Vector3 at)
{
    // Only the count matters, so hits beyond the buffer's size change nothing.
    std::array<Ref<engine::Collider>, OverlapBufferSize> found;
    return engine::Physics::OverlapSphere(at, settings.radius, found, settings.obstacles, engine::Triggers::Ignore) > 0;
}

constexpr float SmallestRoomStep = 0.1f;

/// Spheres stacked from the foot room up to the clearance.
bool HasRoom(const WalkGridBake& settings, Vector3 ground)
{
    const float lowest = settings.footRoom + settings.radius;
    const float highest = std::max(lowest, settings.clearance - settings.radius);
    // The lower bound keeps the loop moving when the radius is zero. With a foot room of 0.5, a
    // clearance of 3 and a radius of 0.6, the spheres sit at 1.1, 2.3 and 2.4.
    const float step = std::max(settings.radius * 2, SmallestRoomStep);
    for (float height = lowest;; height = std::min(height + step, highest)) {
        if (IsTaken(settings, ground + Vector3(0, height, 0)))
            return false;
        if (height >= highest)
            return true;
    }
}

} // namespace

void WalkGridBake::Describe(engine::Type<WalkGridBake>& type)
{
    type.Field("ground", &WalkGridBake::ground)
        .Field("obstacles", &WalkGridBake::obstacles)
        .Field("top", &WalkGridBake::top)
        .Field("depth", &WalkGridBake::depth)
        .Field("footRoom", &WalkGridBake::footRoom)
        .Field("clearance", &WalkGridBake::clearance)
        .Field("radius", &WalkGridBake::radius)
        .Field("eyeHeight", &WalkGridBake::eyeHeight);
}

std::vector<Node> BakeWalkGrid(const WalkGridBake& settings, int width, int height, float climbLimit)
{
    std::vector<Node> cells;
    cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The column is the outer loop, so cell (x, y) lands at x * height + y: with a height of 10,
    // cell (2, 3) is number 23.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Vector2 centre = Pathfinder::GetPostionByCell(x, y);
            const CellGround ground = FindGround(settings, centre);
            Node& cell = cells.emplace_back();
            cell.walkable = false;
            if (!ground.found)
                continue;
            cell.yCoord = ground.centre;
            cell.zMin = ground.lowest;
            cell.zMax = ground.highest;
            const Vector3 standing(centre.x, ground.centre, centre.y);
            // The comparison is strict, so a spread equal to the limit already bars the cell.
            cell.walkable = ground.highest - ground.lowest < climbLimit && HasRoom(settings, standing);
            cell.visibility = cell.walkable || !IsTaken(settings, standing + Vector3(0, settings.eyeHeight, 0));
        }
    }
    return cells;
}

} // namespace Zelk

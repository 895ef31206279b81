/*
 * Each frame this turns the player's path into a list of points and hands it to the square
 * renderer. In world view ParcePath resamples the legs at cell spacing, while in battle the path's
 * own nodes are used. When there is nothing to show, the list is emptied and handed over once, and
 * later frames leave the renderer alone until a path shows again.
 */
#include "combat/overlays/CharacterPathVisualizer.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <cmath>

namespace Zelk {

namespace {

float GroundDistance(const Vector3& a, const Vector3& b)
{
    return engine::Magnitude(Vector2{b.x - a.x, b.z - a.z});
}

bool ShowsPath(const Game& game, const CharacterComponent& player)
{
    if (!player.HasPath())
        return false;
    const Ref<CameraControl>& camera = game.cameraControl();
    if (camera && camera->WorldViewMode())
        return true;
    return game.battle().mInBattle && game.battle().IsOwnTurn(player);
}

} // namespace

void CharacterPathVisualizer::Describe(engine::Type<CharacterPathVisualizer>& type)
{
    type.Field("_lineRenderer", &CharacterPathVisualizer::_lineRenderer);
}

bool CharacterPathVisualizer::IsPointInsideTheCircle(const Vector3& center, float radius, const Vector3& point)
{
    const float dx = point.x - center.x;
    const float dz = point.z - center.z;
    return dx * dx + dz * dz <= radius * radius;
}

void CharacterPathVisualizer::CalculateDrawPoints(const Vector3& from, const Vector3& to,
                                                  std::vector<CustomPointVertex>& points)
{
    const float length = GroundDistance(from, to);
    if (length == 0)
        return;
    const Vector3 direction = engine::Normalized(Vector3{to.x - from.x, 0, to.z - from.z});
    constexpr float cell = Pathfinder::CellSize;
    // The largest whole number of cells that fits in the leg, measured back from `to`, so any
    // remainder falls at the start. With a cell of 2 and a leg of 5, f runs 4, 2, 0 and the last
    // point is `to` itself. A leg shorter than one cell adds nothing.
    float f = std::floor(length / cell) * cell;
    if (f == 0)
        return;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    for (; f >= 0; f -= cell) {
        Vector3 point = to - direction * f;
        const Node* node = grid ? grid->FindNode(point) : nullptr;
        point.y = node ? node->yCoord : to.y;
        // Where two legs meet, the new leg may begin on the point that ended the last one; a point
        // within a third of a cell of its predecessor is dropped.
        if (points.empty() || !IsPointInsideTheCircle(points.back().position, cell / 3, point))
            points.emplace_back(point);
    }
}

void CharacterPathVisualizer::ParcePath(const Vector3& start, const std::vector<Node>& path,
                                        std::vector<CustomPointVertex>& points)
{
    if (path.empty())
        return;
    CalculateDrawPoints(start, path.front().GetPosition(), points);
    for (std::size_t i = 1; i < path.size(); ++i)
        CalculateDrawPoints(path[i - 1].GetPosition(), path[i].GetPosition(), points);
    if (!points.empty())
        points.pop_back();
}

void CharacterPathVisualizer::Update()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> player = control ? control->GetCharacterComponent() : nullptr;
    if (!player || !ShowsPath(*game, *player)) {
        if (!_drawPointsPath.empty()) {
            _drawPointsPath.clear();
            Hand();
        }
        return;
    }
    // ParcePath appends and compares with the last point held, so the list must start empty.
    _drawPointsPath.clear();
    const std::vector<Node>& path = player->Path();
    const Ref<CameraControl>& camera = game->cameraControl();
    if (camera && camera->WorldViewMode()) {
        ParcePath(player->GetTransform().Position(), path, _drawPointsPath);
    } else {
        // Written as i + 1 < size because size() - 1 would wrap round on an empty path; the
        // destination node is left out.
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            _drawPointsPath.emplace_back(path[i].GetPosition());
    }
    Hand();
}

void CharacterPathVisualizer::Hand()
{
    if (!_lineRenderer)
        return;
    // SetVertexes lays out the mesh for the new number of points, and Invalidate then fills it in.
    _lineRenderer->SetVertexes(_drawPointsPath);
    _lineRenderer->Invalidate();
}

} // namespace Zelk

#pragma once

#include "combat/overlays/LineMeshes.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class Node;

/// Draws the player's path as a row of flat squares, on the world map and in the player's own battle turn.
class CharacterPathVisualizer : public engine::Component {
public:
    static void Describe(engine::Type<CharacterPathVisualizer>& type);

    /// Points every cell's width along the leg from `from` to `to`, ending on `to`; appended to `points`.
    static void CalculateDrawPoints(const Vector3& from, const Vector3& to, std::vector<CustomPointVertex>& points);
    /// The points of a world-map path that starts at `start`; the last one, on the destination, is left out.
    static void ParcePath(const Vector3& start, const std::vector<Node>& path, std::vector<CustomPointVertex>& points);
    /// Whether the two points lie within `radius` of each other on the ground.
    static bool IsPointInsideTheCircle(const Vector3& center, float radius, const Vector3& point);

    const std::vector<CustomPointVertex>& DrawnPoints() const { return _drawPointsPath; }

    Ref<Point3DRenderer> _lineRenderer;

protected:
    void Update() override;

private:
    void Hand();

    std::vector<CustomPointVertex> _drawPointsPath;
};

} // namespace Zelk

#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class Node;

/// Shades the cells that the active character can still reach in the player's battle turn.
class CellRenderer : public engine::Component {
public:
    static constexpr float CellSize = 2.0f;
    /// Where a corner lies while no walkable cell around it holds it up.
    static constexpr float HiddenHeight = -999.0f;

    static void Describe(engine::Type<CellRenderer>& type);
    CellRenderer();

    /// Works the zone out again when the character or its action points changed, or it was marked dirty.
    void ShowMovesCells(CharacterComponent& character, int ap);
    /// The reachable cells are worked out again the next time they are shown.
    void MarkAsDirty();
    /// The overlay disappears.
    void ClearZone();
    /// `cells` holds a flag for each cell of the zone, row by row, from the zone's first cell (x, y).
    void SetZone(int x, int y, int sizeX, int sizeY, std::vector<bool> cells);
    static float MergeHeight(float a, float b, bool walkable);

    /// Refills the mesh from the zone; nothing without one.
    void BuildMesh();
    bool HasZone() const { return _cells.has_value(); }
    /// Whether the zone's cell at the grid cell (x, y) is open; false outside the zone.
    bool IsOpen(int x, int y) const;
    const Shared<engine::Mesh>& GetMesh() const { return _mesh; }

    Shared<engine::Material> mMaterial;

protected:
    void Update() override;

private:
    void Draw();
    void AddCell(int x, int y, std::span<const Node> map, int gridHeight);

    Shared<engine::Mesh> _mesh;
    int _centerX = 0;
    int _centerY = 0;
    int _sizeX = 0;
    int _sizeY = 0;
    std::optional<std::vector<bool>> _cells;
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    int _lastAP = -1;
    bool _isDirty = true;
    Ref<CharacterComponent> _gridsOwner;
    std::vector<std::uint32_t> _indexes;
};

} // namespace Zelk

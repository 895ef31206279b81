#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "scene/path/Node.h"

#include <optional>

namespace engine {
class Label;
class Mesh;
} // namespace engine

namespace Zelk {
class ManualTarget;
}

namespace Zelk::UI {

/// Marks the cell that the player points at, with the action points that going there costs.
class CellMarker : public engine::Component {
public:
    static constexpr Color MOVE_CELL{0.529f, 1.0f, 0.0f, 0.2f};
    static constexpr Color BATTLE_CELL{1.0f, 0.0f, 0.0f, 0.2f};
    /// How far above the ground of its cell the marker floats.
    static constexpr float Lift = 0.1f;

    static void Describe(engine::Type<CellMarker>& type);

    /// Every vertex of the marker; nothing before it has started.
    void SetCellColor(const Color& color);
    void SetApCost(const std::string& text);
    void ShowApCost(bool on);
    void HighlightNode(const Node& node);
    void Clear();
    /// The marked cell as a point to aim at; null without one.
    Shared<ManualTarget> GetNodeAsTargetable();

    const std::optional<Node>& TargetNode() const { return _targetNode; }

    Ref<engine::Label> apCost;

protected:
    void Start() override;

private:
    std::optional<Node> _targetNode;
    std::vector<Color> _colors;
    Shared<engine::Mesh> _mesh;
    /// Made on first asking and kept until another cell is marked.
    Shared<ManualTarget> _groundTarget;
};

} // namespace Zelk::UI

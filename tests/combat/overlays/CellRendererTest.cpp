#include "combat/overlays/CellRenderer.h"
#include "combat/control/ManualTarget.h"
#include "combat/overlays/CellMarker.h"
#include "engine/render/Mesh.h"
#include "scene/character/CharacterTest.h"
#include "scene/path/PathData.h"

namespace Zelk::test {

namespace {

class CellRendererTest : public CharacterTest {
protected:
    Ref<CharacterComponent> StandAt(int x, int y)
    {
        Ref<CharacterComponent> person = MakePerson(Character::CharacterCaps::None, At(x, y));
        RunFrames(1);
        EXPECT_EQ(person->GetCell(), (PathCell{x, y}));
        return person;
    }

    Ref<CellRenderer> MakeRenderer() { return engine::Scene::Create("Cells")->AddComponent<CellRenderer>(); }

    /// The zone as rows of text over the grid: 'o' open, '.' closed.
    static std::string Zone(const CellRenderer& cells, int width, int height)
    {
        std::string text;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                text += cells.IsOpen(x, y) ? 'o' : '.';
            text += '\n';
        }
        return text;
    }
};

TEST_F(CellRendererTest, TheZoneHoldsTheCellsWithinReachOfTheActionPoints)
{
    Grid({".....", ".....", "..#..", ".....", "....."});
    const Ref<CharacterComponent> person = StandAt(2, 3);
    const Ref<CellRenderer> cells = MakeRenderer();
    cells->ShowMovesCells(*person, 2);
    // Within the disc of radius 2, but not the wall, the cell behind it (4 points round it) or the cells past the
    // grid's last row.
    EXPECT_EQ(Zone(*cells, 5, 5), ".....\n"
                                  ".....\n"
                                  ".o.o.\n"
                                  "oo.oo\n"
                                  ".ooo.\n");

    // The same character and action points keep the zone until it is marked dirty.
    Pathfinder::Instance()->FindNodeByCell(1, 2)->walkable = false;
    cells->ShowMovesCells(*person, 2);
    EXPECT_TRUE(cells->IsOpen(1, 2));
    cells->MarkAsDirty();
    cells->ShowMovesCells(*person, 2);
    EXPECT_FALSE(cells->IsOpen(1, 2));

    cells->ShowMovesCells(*person, 0);
    cells->BuildMesh();
    EXPECT_TRUE(cells->GetMesh()->Data().subMeshes.front().indices.empty()) << "its own cell is never drawn";

    cells->ClearZone();
    EXPECT_FALSE(cells->HasZone());
}

TEST_F(CellRendererTest, CellsBeyondTheGridsEdgeDrawNothingAndRaiseNoCorner)
{
    Grid({"....", "...."});
    // The cell past the last row of column 2 has the linear index of the first cell of column 3, outside the zone.
    Pathfinder::Instance()->FindNodeByCell(3, 0)->yCoord = 5;
    const Ref<CharacterComponent> person = StandAt(1, 1);
    const Ref<CellRenderer> cells = MakeRenderer();
    cells->ShowMovesCells(*person, 1);
    cells->BuildMesh();
    const engine::MeshData& mesh = cells->GetMesh()->Data();
    const std::vector<std::uint32_t>& triangles = mesh.subMeshes.front().indices;
    // The cells left, right and below the character, two triangles each.
    EXPECT_EQ(triangles.size(), 18u);
    for (const std::uint32_t corner : triangles)
        EXPECT_EQ(mesh.positions[corner].y, 0) << "corner " << corner;
}

TEST_F(CellRendererTest, CellCostsCountOnlyForACharacterOutOfBattle)
{
    // A costly middle row: out of battle the way round it takes 6 points to reach (4, 1), in battle the 4 straight.
    Pathfinder& grid = Grid({".....", ".....", "....."});
    std::vector<std::uint8_t> costs(15, 1);
    for (int x = 1; x <= 3; ++x)
        costs[static_cast<std::size_t>(1 + x * 3)] = 9;
    const Shared<PathData> data = MakeShared<PathData>();
    data->SetCostData(costs);
    grid.SetPathData(data);
    const Ref<CharacterComponent> person = StandAt(0, 1);
    const Ref<CellRenderer> cells = MakeRenderer();
    for (const bool inBattle : {true, false}) {
        person->GetCharacter()->SetInBattle(inBattle);
        cells->MarkAsDirty();
        cells->ShowMovesCells(*person, 4);
        EXPECT_EQ(cells->IsOpen(4, 1), inBattle) << "in battle " << inBattle;
    }
}

TEST_F(CellRendererTest, TheMarkedCellIsOneGroundTargetUntilAnotherCellIsMarked)
{
    Grid({"....", "...."});
    const Ref<UI::CellMarker> marker = engine::Scene::Create("Marker")->AddComponent<UI::CellMarker>();
    EXPECT_FALSE(marker->GetNodeAsTargetable());
    const Node first = *Pathfinder::Instance()->FindNodeByCell(1, 0);
    marker->HighlightNode(first);
    const Shared<ManualTarget> target = marker->GetNodeAsTargetable();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->TargetPosition(), first.GetPosition());
    EXPECT_EQ(marker->GetNodeAsTargetable().Get(), target.Get());
    // Marking again, even the same cell, makes a new target.
    marker->HighlightNode(first);
    EXPECT_NE(marker->GetNodeAsTargetable().Get(), target.Get());
    const Node second = *Pathfinder::Instance()->FindNodeByCell(3, 1);
    marker->HighlightNode(second);
    EXPECT_EQ(marker->GetNodeAsTargetable()->TargetPosition(), second.GetPosition());
    marker->Clear();
    EXPECT_FALSE(marker->GetNodeAsTargetable());
}

} // namespace

} // namespace Zelk::test

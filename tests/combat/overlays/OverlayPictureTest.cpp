/*
 * Draws one frame of the move overlay with its materials and judges it by comparing pixels. A
 * walkable grid and a visible scene are set up side by side, then a character, its zone of cells,
 * a path and a marker are placed on them. The zone, path and marker must all be filled before the
 * frame is drawn, since the picture shows only what exists at that moment.
 */
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/CellRenderer.h"
#include "combat/overlays/LineMeshes.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "scene/character/CharacterTest.h"
#include "support/DrawingTest.h"

namespace Zelk::test {

namespace {

class OverlayPictureTest : public CharacterTest {
protected:
    // As a member it exists before the test body builds the scene, and it lasts until the fixture
    // is destroyed.
    engine::test::OffScreenDevice device{480, 360};
};

TEST_F(OverlayPictureTest, TheReachableCellsThePathAndTheMarkerShowOnTheGround)
{
    // The wall in rows 2 and 3 touches the character's cell (4, 4), so the zone is not a plain
    // disc.
    Grid({"..........", "..........", "...##.....", "...##.....", "..........", "......#...", "......#...",
          "..........", "..........", ".........."});
    // Asserted because the objects found by name further down are used without a check.
    ASSERT_TRUE(Build(R"({"name": "View", "children": [
        {"name": "Camera", "position": [10, 22, -4], "rotation": [62, 0, 0], "components": {"Camera": {}}},
        {"name": "Sun", "rotation": [50, 30, 0], "components": {"Light": {"type": "Directional"}}},
        {"name": "Ground", "position": [10, 0, 10], "scale": [20, 1, 20],
         "components": {"MeshRenderer": {"shape": "Plane", "material": "Materials/Flat",
                                         "values": {"_Color": [0.42, 0.5, 0.33, 1]}}}},
        {"name": "Marker", "position": [0, 0.1, 0], "scale": [2, 1, 2],
         "components": {"MeshRenderer": {"shape": "Plane", "material": "Materials/Overlays/CellMarker"},
                        "CellMarker": {}}},
        {"name": "Path", "components": {"MeshRenderer": {"material": "Materials/Overlays/PathPoints"},
                                        "Point3DRenderer": {"width": 0.6}}}]})"));
    const Ref<CharacterComponent> person = MakePerson(Character::CharacterCaps::Player, At(4, 4));
    const Ref<CellRenderer> cells = engine::Scene::Create("Cells")->AddComponent<CellRenderer>();
    cells->mMaterial = engine::Assets::Load<engine::Material>("Materials/Overlays/MoveCells");
    // The character needs frames to settle on its cell before the zone is worked out from it.
    RunFrames(2);
    cells->ShowMovesCells(*person, 4);

    const Ref<Point3DRenderer> path = engine::Scene::Find("Path")->GetComponent<Point3DRenderer>();
    std::vector<CustomPointVertex> points;
    // Three cells to the right of the character, raised by 0.05 so that the squares do not lie in
    // the plane of the ground. The marker, at 0.1, is higher still.
    for (int x = 5; x <= 7; ++x)
        points.emplace_back(At(x, 4) + Vector3{0, 0.05f, 0});
    path->SetVertexes(points);
    path->Invalidate();
    const Ref<UI::CellMarker> marker = engine::Scene::Find("Marker")->GetComponent<UI::CellMarker>();
    Node target = *Pathfinder::Instance()->FindNodeByCell(7, 4);
    marker->HighlightNode(target);
    marker->SetCellColor(UI::CellMarker::MOVE_CELL);

    const engine::Picture picture = engine::test::DrawnFrame("MoveCells");
    // A reachable cell beside the character is tinted; ground beyond reach is not.
    const engine::Color32 zone = engine::test::PixelAt(picture, 0.40f, 0.55f);
    // Both sample places depend on the camera set up above, so moving the camera or the character
    // means choosing them again.
    const engine::Color32 ground = engine::test::PixelAt(picture, 0.30f, 0.30f);
    // Comparing two pixels of the same picture, not fixed colours, leaves room for changes in
    // lighting. The margin of 40 keeps small shading differences from passing as a tint.
    EXPECT_GT(zone.b, ground.b + 40);
    EXPECT_GT(engine::test::Brightness(zone), engine::test::Brightness(ground));
}

} // namespace

} // namespace Zelk::test

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "game/exits/LevelExits.h"
#include "game/save/InLevel.h"
#include "game/worldmap/MiniMapProto.h"
#include "scene/path/Pathfinder.h"
#include "support/GameTest.h"

#include <cmath>

namespace Zelk::test {
namespace {

/// How many pixels of a level's map picture the build gives each walk-grid cell.
constexpr float PixelsPerCell = 16;

/// The levels whose map marks places: their baked picture and their mini-map asset describe the same ground.
class LevelMapsTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(LevelMapsTest, ThePictureCoversTheGridAndEveryPlaceMarksAnExitThere)
{
    const std::string level(GetParam());
    StandInLevel(*this, level);
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    ASSERT_TRUE(grid);
    const Vector2 cells(static_cast<float>(grid->Width()), static_cast<float>(grid->Height()));

    const Shared<engine::Sprite> picture =
        ResourceManager::Load<engine::Sprite>("UI/Minimap/" + level, ResourceManager::EXT_TEXTURE);
    ASSERT_TRUE(picture) << "the build draws every level";
    EXPECT_EQ(picture->Size(), cells * PixelsPerCell);

    const Shared<MiniMapProto> proto = MiniMapProto::Load(level);
    ASSERT_TRUE(proto);
    EXPECT_EQ(proto->worldSize, Vector2Int(grid->Width(), grid->Height()));
    ASSERT_FALSE(proto->places.empty());
    const std::vector<Ref<LevelOut>> exits = engine::Scene::FindAll<LevelOut>();
    for (const MiniMapProto::Place& place : proto->places) {
        EXPECT_NE(place.id, level) << "a place named after the level itself would move the party on the world map";
        bool marked = false;
        for (const Ref<LevelOut>& exit : exits) {
            const Vector3 at = exit->GetSceneObject().GetTransform().Position();
            const Vector2 pixel = (Vector2(at.x, at.z) / Pathfinder::CellSize - cells / 2.0f) * PixelsPerCell;
            const bool near =
                std::abs(pixel.x - place.x) <= PixelsPerCell && std::abs(pixel.y - place.y) <= PixelsPerCell;
            marked = marked || (exit->LevelPath == place.id && near);
        }
        EXPECT_TRUE(marked) << place.id << " at (" << place.x << ", " << place.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMapsTest, testing::Values("TrainingCamp", "Beginning", "Saltmarsh"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

} // namespace
} // namespace Zelk::test

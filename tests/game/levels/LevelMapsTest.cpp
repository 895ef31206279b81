#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "game/exits/LevelExits.h"
#include "game/worldmap/MiniMapProto.h"
#include "scene/path/Pathfinder.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zelk::test {
namespace {

/// How many pixels of a level's map picture the build gives each walk-grid cell.
constexpr float PixelsPerCell = 16;

/// The build gives fewer pixels to each cell of a large grid, so that no picture grows wider than this.
constexpr int LongestPictureSide = 1024;

/// The grid of the first walk grid in a level's objects, depth first.
std::optional<Vector2Int> GridOf(const Json& object)
{
    const Json& grid = object["components"]["Pathfinder"];
    if (!grid.IsNull())
        return Vector2Int(grid["Width"].AsInt(), grid["Height"].AsInt());
    for (const Json& child : object["children"].Items()) {
        if (std::optional<Vector2Int> found = GridOf(child))
            return found;
    }
    return std::nullopt;
}

// Every level of the content, also one added later, gets its picture from the build, at its grid's size.
using LevelPicturesTest = GameTest;

TEST_F(LevelPicturesTest, EveryLevelHasAPictureDrawnToItsGrid)
{
    int levels = 0;
    for (const auto& folder : std::filesystem::directory_iterator(engine::Assets::Root() / "Levels")) {
        std::ifstream file(folder.path() / "Level.template.json");
        if (!file)
            continue;
        ++levels;
        const std::string level = folder.path().filename().string();
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<Vector2Int> grid = GridOf(Json::Parse(text.str()));
        ASSERT_TRUE(grid) << level;
        const int pixelsPerCell =
            std::clamp(LongestPictureSide / std::max(grid->x, grid->y), 1, static_cast<int>(PixelsPerCell));
        const Shared<engine::Sprite> picture =
            ResourceManager::Load<engine::Sprite>("UI/Minimap/" + level, ResourceManager::EXT_TEXTURE);
        ASSERT_TRUE(picture) << level;
        EXPECT_EQ(picture->Size(), Vector2(*grid * pixelsPerCell)) << level;
    }
    EXPECT_GE(levels, 4);
}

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

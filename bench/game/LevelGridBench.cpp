#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "scene/path/Pathfinder.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <stdexcept>

using namespace bench;

namespace {

/// Long enough for a level switch: its end of frame and the two loads of later frames.
constexpr int SwitchFrames = 6;
/// A level switch may spend one fixed frame of the game on its grid.
constexpr double FrameSeconds = 0.02;

/// A running game standing in one level of the content.
class LevelWorld : public engine::test::FreshEngine {
public:
    explicit LevelWorld(const std::string& level)
    {
        Zelk::RegisterGameClasses();
        Zelk::ResetGame();
        Zelk::Localization::Setup("en", true);
        const engine::Ref<engine::SceneObject> object = engine::Scene::Create("Game");
        object->AddComponent<Zelk::Weather>();
        Zelk::Game* const game = object->AddComponent<Zelk::Game>().Get();
        RunFrames(1);
        game->NextLevel(level, "EnterPoint", false, false);
        RunFrames(SwitchFrames);
        if (game->LevelName() != level || !Zelk::Pathfinder::Instance())
            throw std::runtime_error("The level " + level + " has no walk grid");
    }

    ~LevelWorld() override { Zelk::ResetGame(); }
};

/// Making the grid from the scenery, beside reading the same grid from the level's file and placing the whole level.
void CompareGridSources(const std::string& level)
{
    LevelWorld world(level);
    Zelk::Pathfinder& grid = *Zelk::Pathfinder::Instance();
    const int width = grid.Width();
    const int height = grid.Height();
    const float climbLimit = grid.ClimbLimit;
    const double made =
        Measure([&] { benchmark::DoNotOptimize(Zelk::BakeWalkGrid(Zelk::WalkGridBake{}, width, height, climbLimit)); });

    engine::Json carrier = engine::Json::Object();
    carrier.Edit("components").Set("Pathfinder", grid.WriteGrid());
    const std::string text = carrier.ToString();
    std::vector<engine::Ref<engine::SceneObject>> read;
    const double carried = Measure([&] { read.push_back(world.Build(text)); });
    if (read.empty() || !read.back())
        throw std::runtime_error("The grid of " + level + " does not read back");

    const engine::Shared<engine::Template> shape = engine::Assets::Load<engine::Template>("Levels/" + level + "/Level");
    const double placed = Measure([&] { engine::Lifecycle::DestroyNow(*engine::Instantiate(*shape)); });
    Goal(fmt::format("Making the walk grid of {} ({}x{}) from its scenery", level, width, height))
        .Seconds(made)
        .Beside("reading it carried in full", carried)
        .AtMost(FrameSeconds);
    Goal(fmt::format("Reading it carried in full ({} KB)", text.size() / 1024)).Seconds(carried).Show();
    Goal(fmt::format("Placing all of {}, its grid made", level)).Seconds(placed).Show();
}

} // namespace

GOALS(LevelGrid)
{
    CompareGridSources("TrainingCamp");
    CompareGridSources("Beginning");
}

#include "support/driver/Steps.h"

#include "combat/camera/CameraControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "frontend/console/Console.h"
#include "game/Game.h"

#include "support/driver/Driver.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

#include <ostream>

namespace Zelk::test {
namespace {

/// Opens the console when it is closed, unlocks it, runs the line and answers what the console printed.
std::string RunConsoleLine(const std::string& line)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        throw StepFailure("No game is running, so there is no developer console");
    Console& console = game->console();
    const bool wasOpen = console.IsActive();
    if (!wasOpen)
        game->ToggleConsole();
    if (!console.IsActive())
        throw StepFailure("The developer console does not open");
    console.DeveloperMode();
    const std::size_t before = console.LinesAdded();
    console.ExecuteLine(line);
    const std::deque<std::string>& lines = console.LogLines();
    const std::size_t added = std::min(console.LinesAdded() - before, lines.size());
    std::string printed;
    for (std::size_t index = lines.size() - added; index < lines.size(); ++index)
        printed += (printed.empty() ? "" : "\n") + lines[index];
    if (!wasOpen && console.IsActive())
        game->ToggleConsole();
    return printed;
}

/// Whether the level is loaded and can be played.
bool IsInLevel(const std::string& level)
{
    const Ref<Game>& game = Game::World();
    return game && game->LevelName() == level && !game->IsLevelLoading();
}

void ConsoleStep(Script& script, Words& words)
{
    script.Output() << RunConsoleLine(words.Rest("The console's line")) << std::endl;
    script.GetDriver().Frames(1);
}

void WaitLevelStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string level = words.Next("The level's name");
    script.GetDriver().WaitUntil([&level] { return IsInLevel(level); }, "the level " + level, limit);
}

/// Flies the camera over an object of the level, seen or not, as a drag of the view would; the player's next step
/// brings it back.
void LookAtStep(Script& script, Words& words)
{
    const std::string name = words.Rest("The object's name");
    const Ref<SceneObject> object = engine::Scene::Find(name);
    if (!object)
        throw StepFailure("There is no object named {}", name);
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (!camera)
        throw StepFailure("There is no camera to move");
    camera->PanTo(object->GetTransform().Position());
    script.GetDriver().Frames(1);
}

} // namespace

std::span<const Step> GameSteps()
{
    static constexpr Step Steps[] = {
        {"console", ConsoleStep},
        {"wait-level", WaitLevelStep},
        {"look-at", LookAtStep},
    };
    return Steps;
}

} // namespace Zelk::test

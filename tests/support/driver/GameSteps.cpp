#include "support/driver/Steps.h"

#include "game/Game.h"

#include "support/driver/Driver.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

#include <ostream>

namespace Zelk::test {
namespace {

/// Answers what the console printed.
std::string RunConsoleLine(const std::string&)
{
    throw StepFailure("The game has no developer console yet");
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

} // namespace

std::span<const Step> GameSteps()
{
    static constexpr Step Steps[] = {
        {"console", ConsoleStep},
        {"wait-level", WaitLevelStep},
    };
    return Steps;
}

} // namespace Zelk::test

/*
 * Takes a script line by line, splits each line into words, finds the first word in the four step
 * tables and runs that step with the rest. A step receives the script itself, so it can run
 * another file or end the current one. Each level that runs lines puts its file and line number
 * before a failure, so one in an included file shows the way down to it.
 */
#include "support/driver/Script.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/driver/Driver.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Steps.h"
#include "support/driver/Words.h"

#include <algorithm>
#include <sstream>

namespace Zelk::test {
namespace {

const Step& FindStep(std::string_view name)
{
    std::vector<std::string> known;
    for (const std::span<const Step> steps : {FlowSteps(), InputSteps(), CheckSteps(), GameSteps()}) {
        for (const Step& step : steps) {
            if (step.name == name)
                return step;
            known.emplace_back(step.name);
        }
    }
    throw StepFailure("There is no such step. There are: {}", engine::Text::Join(known, ", "));
}

} // namespace

void Script::RunFile(const std::filesystem::path& file)
{
    // Normalised first, so that "a/../b" and "b" are recognised as the same file in the test for a
    // circle.
    const auto path = (_openFiles.empty() ? file : _openFiles.back().parent_path() / file).lexically_normal();
    if (std::ranges::find(_openFiles, path) != _openFiles.end())
        throw StepFailure("{} includes itself", path.string());

    std::istringstream lines(engine::Files::Read(path));
    _openFiles.push_back(path);
    Run(lines, path.string());
    _openFiles.pop_back();
    // `Run` tests this flag before each line; left set, it would end the including file too.
    _fileEnded = false;
}

void Script::Run(std::istream& lines, std::string_view name)
{
    int number = 0;
    for (std::string line; !_fileEnded && std::getline(lines, line);) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw StepFailure("{}:{}: {}\n{}", name, number, engine::Text::Trim(line), error.what());
        }
    }
}

void Script::RunLine(std::string_view line)
{
    Words words(line);
    if (words.Empty())
        return;
    const Step& step = FindStep(words.Next("A step"));
    if (engine::Application::IsQuitRequested() && step.name != "wait-quit")
        throw StepFailure("The game has quit");

    step.run(*this, words);
    // A step takes its words out of `words`, so whatever is left was not understood.
    if (!words.Empty())
        throw StepFailure("\"{}\" is more than {} takes", words.Rest(""), step.name);
    _driver.AfterStep();
}

} // namespace Zelk::test

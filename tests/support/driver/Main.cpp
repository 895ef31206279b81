/*
 * Runs a script, random play or both against the game, as the command line asks. The arguments
 * become a CommandLine, from which Play builds the driver, runs the script if there is one, lets
 * the monkey go on from there and then finishes the driver. Failures travel as exceptions up to
 * main, which prints them to standard error and returns a failing exit code.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "support/driver/Driver.h"
#include "support/driver/Monkey.h"
#include "support/driver/Needles.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"

#include <cstdlib>
#include <iostream>
#include <optional>

using namespace engine;
using namespace Zelk::test;

namespace {

constexpr const char* Usage = "Usage: zelk-drive [--seed N] [--data DIR] [--phone] [--size WxH] [--scene NAME] [--log] "
                              "[--films] [--save-each-step] [--lang CODE] [--texts warn|off] [--monkey SEED [--frames "
                              "N]] SCRIPT [GAME ARGUMENTS]\n"
                              "SCRIPT may be - for standard input, and after --monkey it may be left out. See "
                              "docs/driver.md.";

// What the arguments ask for. An empty `script` runs none, "-" reads standard input, and anything
// else is the path of a file.
struct CommandLine {
    DriverOptions options;
    bool printsLog = false;
    std::string script;
    std::optional<MonkeyOptions> monkey;
    std::string language;
};

// 0 is allowed: the monkey then plays no random input and goes straight to its escape.
int ParseFrames(const std::string& text)
{
    const auto frames = Text::ParseInt(text);
    if (!frames || *frames < 0)
        throw StepFailure("The number of frames \"{}\" is not a whole number of 0 or more", text);
    return *frames;
}

// Serves --seed and --monkey. The monkey's seed is cast to unsigned afterwards, so -1 becomes the
// largest 64-bit value.
std::int64_t ParseSeed(const std::string& text)
{
    const auto seed = Text::ParseLong(text);
    if (!seed)
        throw StepFailure("The seed \"{}\" is not a whole number", text);
    return *seed;
}

Vector2Int ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // A side that is no number becomes 0 and fails the check for less than 1. "1280" has one part,
    // which is both front and back, so only the count of parts rejects it.
    const Vector2Int size(Text::ParseInt(sides.front()).value_or(0), Text::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Picture::MaxSide)
        throw StepFailure("The size \"{}\" is not of the form 1280x720", text);
    return size;
}

TextFaults ParseTextFaults(const std::string& text)
{
    if (text == "warn")
        return TextFaults::Warn;
    if (text == "off")
        return TextFaults::Ignore;
    throw StepFailure("--texts takes warn or off, not \"{}\"", text);
}

CommandLine ParseCommandLine(std::span<char*> arguments)
{
    const auto next = [&arguments] {
        if (arguments.empty())
            throw StepFailure("{}", Usage);
        // The exchange shortens the span by one and yields the old one, whose front is the word
        // wanted.
        return std::string(std::exchange(arguments, arguments.subspan(1)).front());
    };

    CommandLine line;
    // Random play needs no script to bring the game to a point: it may start at the main menu.
    const auto nextOrNone = [&] { return line.monkey && arguments.empty() ? std::string() : next(); };
    // `line.script` holds the word at hand, and the first one without "--" stays there as the
    // script; "-" passes as one too. With "--monkey 7" and nothing after it, nextOrNone gives an
    // empty text, which ends the loop. --frames counts as known only after --monkey.
    for (line.script = next(); line.script.starts_with("--"); line.script = nextOrNone()) {
        if (line.script == "--seed")
            line.options.seed = ParseSeed(next());
        else if (line.script == "--data")
            line.options.dataFolder = std::filesystem::absolute(next());
        else if (line.script == "--phone")
            line.options.phone = true;
        else if (line.script == "--size")
            line.options.size = ParseSize(next());
        else if (line.script == "--scene")
            line.options.scene = next();
        else if (line.script == "--log")
            line.printsLog = true;
        else if (line.script == "--films")
            line.options.films = true;
        else if (line.script == "--save-each-step")
            line.options.saveEachStep = true;
        else if (line.script == "--lang")
            line.language = next();
        else if (line.script == "--texts")
            line.options.textFaults = ParseTextFaults(next());
        else if (line.script == "--monkey")
            line.monkey = MonkeyOptions{.seed = static_cast<std::uint64_t>(ParseSeed(next()))};
        else if (line.script == "--frames" && line.monkey)
            line.monkey->frames = ParseFrames(next());
        else
            throw StepFailure("{}", Usage);
    }
    // This assignment replaces the list, so it has to come before the game's own arguments are
    // appended.
    if (!line.language.empty())
        line.options.arguments = {"-lang", line.language};
    line.options.arguments.insert(line.options.arguments.end(), arguments.begin(), arguments.end());
    return line;
}

void PrintLogLine(const LogMessage& message)
{
    std::cerr << fmt::format("[{}] {}\n", message.kind, message.text);
}

void Play(const CommandLine& line)
{
    // Added before the driver is built, so that messages logged during its construction are
    // printed too.
    if (line.printsLog)
        Log::MessageReceived().Add(PrintLogLine);

    Needles::SetLanguage(line.language);
    Driver driver(line.options);
    Script script(driver, std::cout);
    // A failed step or random input gets the state of the screen added to its message, taken while
    // the driver still exists. Other kinds of exception pass through unchanged.
    try {
        if (line.script == "-")
            script.Run(std::cin, "standard input");
        else if (!line.script.empty())
            script.RunFile(line.script);
        if (line.monkey)
            PlayMonkey(driver, *line.monkey, std::cout);
    } catch (const StepFailure& failure) {
        throw StepFailure("{}\n\nOn the screen:\n{}", failure.what(), DumpScreen());
    }
    // Reached only when script and monkey went through. A failure in here carries no dump of the
    // screen.
    driver.Finish();
    if (line.options.saveEachStep)
        std::cout << fmt::format("Saved, loaded and compared after {} steps\n", driver.SaveRounds());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The first argument is the program's own name.
        Play(ParseCommandLine(std::span(argv, argc).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

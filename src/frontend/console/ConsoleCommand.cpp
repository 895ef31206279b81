/*
 * Splits a console line into a command and its arguments and converts arguments to numbers on
 * request. Conversion happens only when a handler asks, so a malformed number surfaces as an
 * exception from the getter, not from the constructor.
 */
#include "frontend/console/ConsoleCommand.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Zelk {

namespace {

// Runs of blanks yield no empty words: "  Panic   Scout " gives "Panic" and "Scout". The loop has
// no step of its own because NextCharacter moves the offset past the character it reads.
std::vector<std::string> SplitAtBlanks(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t offset = 0; offset < line.size();) {
        const char32_t character = engine::Text::NextCharacter(line, offset);
        if (engine::Text::IsWhiteSpace(character)) {
            if (!word.empty())
                words.push_back(std::exchange(word, {}));
        } else {
            engine::Text::Append(word, character);
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

} // namespace

ConsoleCommand::ConsoleCommand(std::string_view line)
{
    std::vector<std::string> words = SplitAtBlanks(line);
    // A blank line leaves the command and its arguments empty. The check also keeps front() and
    // begin() + 1 below valid.
    if (words.empty())
        return;
    command = std::move(words.front());
    args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
}

int ConsoleCommand::GetIntValue(std::size_t idx) const
{
    // A missing argument and a typed 0 look alike here, so handlers that treat them differently
    // ask Count() first.
    if (idx >= args.size())
        return 0;
    const std::optional<int> value = engine::Text::ParseInt(args[idx]);
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is no whole number", args[idx]));
    return *value;
}

float ConsoleCommand::GetFloatValue(std::size_t idx) const
{
    if (idx >= args.size())
        return 0;
    // "nan" and "inf" read as floats, but no amount, scale or force in the game can be either.
    const std::optional<float> value = engine::Text::ParseFloat(args[idx]);
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument(fmt::format("\"{}\" is no number", args[idx]));
    return *value;
}

std::string ConsoleCommand::GetStringValue(std::size_t idx) const
{
    return idx < args.size() ? args[idx] : "";
}

std::string ConsoleCommand::GetFormated() const
{
    std::string formatted = "<b>" + command + "</b>";
    for (const std::string& argument : args)
        formatted += " " + argument;
    return formatted;
}

std::string ConsoleCommand::Joined() const
{
    std::string joined = command;
    for (const std::string& argument : args)
        joined += " " + argument;
    return joined;
}

} // namespace Zelk

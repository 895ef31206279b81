#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk {

/// One line of the console: its first word and the words after it. There is no quoting: every blank separates.
class ConsoleCommand {
public:
    ConsoleCommand() = default;
    explicit ConsoleCommand(std::string_view line);

    /// As typed, letter case kept.
    std::string command;
    std::vector<std::string> args;

    /// 0 past the arguments; a word that is no number throws.
    int GetIntValue(std::size_t idx) const;
    float GetFloatValue(std::size_t idx) const;
    /// "" past the arguments.
    std::string GetStringValue(std::size_t idx) const;
    std::size_t Count() const { return args.size(); }

    /// The command in bold, then the arguments.
    std::string GetFormated() const;
    /// The command and its arguments, joined by blanks.
    std::string Joined() const;
};

} // namespace Zelk

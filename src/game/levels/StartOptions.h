#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zelk {

/// What the command line asks of the start: "-lang" and an id, "-ldir" and a folder of localization tables.
struct StartOptions {
    /// "" when no language is given.
    std::string language;
    std::optional<std::string> localizationDirectory;

    /// Options are exact and case-sensitive, a later one wins, and one without a value is ignored.
    static StartOptions Parse(const std::vector<std::string>& arguments);
};

} // namespace Zelk

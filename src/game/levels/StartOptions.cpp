/*
 * Reads the start options from the argument list in one pass from left to right, skipping
 * arguments it does not know.
 */
#include "game/levels/StartOptions.h"

namespace Zelk {

StartOptions StartOptions::Parse(const std::vector<std::string>& arguments)
{
    StartOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        // Taking the value also steps over it: in "-lang -ldir x" the language becomes "-ldir" and
        // x is ignored.
        if (arguments[i] == "-lang" && hasValue)
            options.language = arguments[++i];
        else if (arguments[i] == "-ldir" && hasValue)
            options.localizationDirectory = arguments[++i];
    }
    return options;
}

} // namespace Zelk

/*
 * Tries the strict formatter first and falls back to the lenient `FormatList` when that gives
 * nothing.
 */
#include "foundation/text/TextFormat.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Zelk {

std::string FormatText(std::string_view pattern, std::span<const engine::FormatArgument> arguments)
{
    if (std::optional<std::string> text = engine::Text::TryFormatList(pattern, arguments))
        return std::move(*text);
    // Logs the raw pattern, which identifies the faulty table text.
    Log::ErrorOnce("The text \"{}\" has braces that are no place for a value", pattern);
    return engine::Text::FormatList(pattern, arguments);
}

} // namespace Zelk

/*
 * Finds the content folder and an optional dpi through environment variables, where an empty
 * variable counts as unset. `ApplyDpiOverride` has to run after `Display::Attach`, which would
 * otherwise replace the override by the display's own dpi.
 */
#include "engine/app/Environment.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

/// Where `cmake --install` puts the content, from the folder that it puts the program in.
constexpr std::string_view InstalledContentFromProgram = "../share/zelk/content";

std::string_view Variable(const char* name)
{
    // The view points into the environment itself and holds until the variable is changed.
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path FindContentRoot()
{
    if (const std::string_view named = Variable("ZELK_CONTENT"); !named.empty())
        return named;
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = folder ? folder.get() : ".";
    std::filesystem::path beside = programFolder / "content";
    const std::filesystem::path installed = programFolder / InstalledContentFromProgram;
    std::error_code error;
    // The folder beside the program wins if both exist, and is also the answer if neither does. A
    // program in "/usr/bin/" finds "/usr/share/zelk/content".
    if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error))
        return installed.lexically_normal();
    return beside;
}

void ApplyDpiOverride()
{
    const std::string_view text = Variable("ZELK_DPI");
    if (text.empty())
        return;
    // "96" is taken, while "-1", "inf" and "nan" just give the warning.
    if (const auto dpi = Text::ParseFloat(text); dpi && *dpi >= 0 && *dpi < Infinity)
        Screen::SetDpi(*dpi);
    else
        Log::Warning("ZELK_DPI is ignored, as \"{}\" is not a number of dots per inch", text);
}

} // namespace engine

/*
 * Reads the machine's memory, graphics name and language, with an optional imitation in place of
 * the real memory size and name. Graphics memory is derived from system memory and so follows the
 * imitation, while the working set and the language do not.
 */
#include "engine/app/Device.h"

#include "engine/core/Text.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <unistd.h>

namespace engine {

namespace {

struct Imitation {
    int systemMemoryMegabytes = 0;
    std::string graphicsDeviceName;
};

std::optional<Imitation> imitation;

} // namespace

int Device::SystemMemoryMegabytes()
{
    return imitation ? imitation->systemMemoryMegabytes : SDL_GetSystemRAM();
}

// With 8192 megabytes of system memory this answers 2048.
int Device::GraphicsMemoryMegabytes()
{
    // Graphics that share the system's memory usually get a quarter of it.
    return SystemMemoryMegabytes() / 4;
}

// The second number of the process's memory statement is its resident pages.
std::int64_t Device::WorkingSetBytes()
{
    std::ifstream statement("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    // The total comes first in the file and is read just to get past it.
    if (!(statement >> pages >> resident))
        return 0;
    // The file counts pages: 1000 resident pages of 4096 bytes are 4096000 bytes.
    return resident * sysconf(_SC_PAGESIZE);
}

std::string Device::GraphicsDeviceName()
{
    if (imitation)
        return imitation->graphicsDeviceName;
    const std::string name = Graphics::DeviceName();
    return name.empty() ? "No device" : name;
}

std::string Device::SystemLanguage()
{
    // SDL hands over the whole list as one block, which a single `SDL_free` releases.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? Text::ToLower(locales->language) : "";
    // "C" and "POSIX" name the plain locale and not a language, so they count as none.
    return language.empty() || language == "c" || language == "posix" ? "en" : language;
}

void Device::Imitate(int systemMemoryMegabytes, std::string graphicsDeviceName)
{
    imitation = Imitation{systemMemoryMegabytes, std::move(graphicsDeviceName)};
}

void Device::Reset()
{
    imitation.reset();
}

} // namespace engine

// A mod library for the mods screen's tests. Its code must never run: the game only reads its title.

#include <cstdlib>

extern "C" __attribute__((used, section(".zelk_mod"))) const char modInfo[] = "author=Ada\0title=Salt Roads\0";

namespace {

__attribute__((constructor)) void RunOnLoad()
{
    std::abort();
}

} // namespace

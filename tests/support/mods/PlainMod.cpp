// A mod library with no metadata, for the mods screen's tests. Its code must never run.

#include <cstdlib>

namespace {

__attribute__((constructor)) void RunOnLoad()
{
    std::abort();
}

} // namespace

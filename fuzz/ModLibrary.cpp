#include "frontend/mods/ModLibrary.h"

#include <cstdint>
#include <cstdlib>

using Zelk::ModLibraryError;
using Zelk::ModLibraryInfo;

/// Any file in the mods folder is read for its title or refused with a `ModLibraryError`, and never read out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const ModLibraryInfo info = ModLibraryInfo::FromBytes({reinterpret_cast<const char*>(data), size});
        if (info.title.size() > size)
            std::abort();
    } catch (const ModLibraryError&) {
    }
    return 0;
}

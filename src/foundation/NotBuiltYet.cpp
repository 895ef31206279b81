#include "foundation/NotBuiltYet.h"

#include "engine/core/Log.h"

namespace Zelk {

void NotBuiltYet(std::string_view operation)
{
    engine::Log::WarningOnce("{} is not built yet", operation);
}

} // namespace Zelk

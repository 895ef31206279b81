#include "foundation/NotBuiltYet.h"

#include "engine/core/Log.h"

#include <string>

namespace Zelk {

void NotBuiltYet(std::string_view operation)
{
    // Some callers ask on every frame: the line is made in a buffer that is kept, so that the calls after the first
    // neither format nor allocate. Never destroyed, as the log itself, for destructors that run as the process ends.
    static std::string& line = *new std::string;
    line.assign(operation);
    line.append(" is not built yet");
    engine::Log::WriteOnce(engine::LogKind::Warning, line);
}

} // namespace Zelk

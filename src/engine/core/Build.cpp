/*
 * Answers with ZELK_DEVELOPMENT, which is fixed when this code is compiled.
 */
#include "engine/core/Build.h"

namespace engine {

bool IsDevelopmentBuild()
{
    return ZELK_DEVELOPMENT;
}

} // namespace engine

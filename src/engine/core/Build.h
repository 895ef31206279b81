#pragma once

namespace engine {

/// Whether this is a development build, which logs and offers more than the one that players get.
bool IsDevelopmentBuild();

} // namespace engine

#pragma once

namespace engine {

void ResetInput();

} // namespace engine

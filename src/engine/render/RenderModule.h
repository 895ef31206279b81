#pragma once

namespace engine {

void RegisterRenderClasses();

/// The device stays attached.
void ResetRender();

} // namespace engine

#pragma once

namespace engine {

/// Particles, wind, lines, sprites, decals and terrain. They keep no state beyond their components.
void RegisterEffectClasses();

} // namespace engine

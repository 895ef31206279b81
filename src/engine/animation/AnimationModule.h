#pragma once

namespace engine {

/// The components, and the loaders of models, clips, controllers and override sets.
void RegisterAnimationClasses();

/// The frame's step. It keeps no state but that of live components, so it needs no reset.
void AdvanceAnimations();

} // namespace engine

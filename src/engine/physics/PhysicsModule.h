#pragma once

namespace engine {

void RegisterPhysicsClasses();

/// Moves the bodies by the scaled frame time, then tells triggers what came and went. Nothing happens while paused.
void StepPhysics();

void ResetPhysics();

} // namespace engine

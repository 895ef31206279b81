#pragma once

namespace engine {

void RegisterVideoClasses();

/// Moves every film on by the frame's real time. It belongs just before `StepAudio`.
void StepVideo();

} // namespace engine

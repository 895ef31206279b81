#pragma once

namespace engine {

void RegisterAudioClasses();

/// Moves every sound on by the frame's real time. It belongs after the late updates, which place the listener.
void StepAudio();

/// A real device stays open; a loopback is closed.
void ResetAudio();

} // namespace engine

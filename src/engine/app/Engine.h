#pragma once

namespace engine {

/// Makes the engine's components, assets and loaders known. Calling it again does nothing.
void RegisterEngineClasses();

enum class Drawing { Skip, Draw };

/// Runs one frame that lasts `seconds`. All but the pixels is the same whether or not it is drawn.
void RunFrame(float seconds, Drawing drawing = Drawing::Skip);

/// Destroys every scene object and puts all of the engine's process-wide state back as it was at the start.
void ResetEngine();

} // namespace engine

#pragma once

namespace engine {

class Painter;

void RegisterUIClasses();

/// The frame's step after the late updates: canvases follow the screen, and layouts settle.
void UpdateUI();

/// Paints the screen canvases.
void PaintUI(Painter& painter);

void ResetUI();

} // namespace engine

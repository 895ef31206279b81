#pragma once

#include "game/Game.h"

namespace Zelk {

/// The fog cell, along one axis, that a walk-grid cell falls in. The grid has cells.
int FogCellOf(int gridCell, int gridCells, int fogCells);

/// Marks seen the cells of a disc around a fog cell, clipped at the edges without wrapping. True when a cell changed.
bool RevealFogDisc(Game::FogArray& fog, int row, int column, int radius);

} // namespace Zelk

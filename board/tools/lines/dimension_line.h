#pragma once
// The dimensioning tool; the number positions of its orientations are number_positions.h's.
#include "board/tools/number_positions.h"

namespace board {

// Starts the dimensioning tool.
void ActivateDimensionLineTool();
// Adds the dimension between the markers to the page.
void AddDimensionObject();
// Fills the number-position list for a line direction (0 horizontal, 1 vertical, 2
// oblique) with its filler.
void FillNumberPositionsForDirection(int direction, int align);

} // namespace board

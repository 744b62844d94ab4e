#pragma once
// The title block of a sheet.
#include "primitives/draw_style.h"

namespace sheets {

// Draws the title block of the sheet into the open drawing, with the cell, zoom and sheet of
// the caller's measures. Returns the sheet the rest of the page is drawn on: an A3 block
// puts the A3 margins (2 cells at the top, 4 at the left) in force, every other sheet stays
// as it was handed in.
board::SheetExtent DrawTitleBlock(const board::DrawStyle &style);

} // namespace sheets

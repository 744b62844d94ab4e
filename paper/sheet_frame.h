#pragma once
// The sheet frame on the board.
#include "primitives/draw_style.h"

#include <optional>

namespace sheets {

// The rubber band of a frame being drawn: from its press point to the mouse, canvas pixels.
struct RubberBand {
  float FromX = 0, FromY = 0, ToX = 0, ToY = 0;
};

// Draws the frame of the sheet handed in (in pixels of the open output) and the rubber band
// handed in, then ends the drawing the caller began.
void DrawSheetFrame(const board::SheetExtent &sheet, const std::optional<RubberBand> &band = std::nullopt);

} // namespace sheets

#pragma once
// The sheet frame on the board.
#include <optional>

namespace sheets {

// The rubber band of a frame being drawn: from its press point to the mouse, canvas pixels.
struct RubberBand {
  float FromX = 0, FromY = 0, ToX = 0, ToY = 0;
};

// Draws the pending calculation-box text, the sheet frame and the rubber band handed in on
// the board canvas, then ends the drawing the caller began.
void DrawSheetFrame(const std::optional<RubberBand> &band = std::nullopt);

} // namespace sheets

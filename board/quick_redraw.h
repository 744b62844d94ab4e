#pragma once
// The quick mode of the board redraw: the page cache with the live feedback of the working
// mode (moved sprites, guide lines through markers and handles, previews, highlights).
#include "board/primitives/raster_lines.h"
#include "shell/board_items.h"

namespace board {

// Runs the quick mode on the board canvas, on which the caller has begun raster drawing;
// ends the drawing.
void DrawQuickRedraw(shell::BoardSpriteList &sprites);

// The previews of the marker tools between their two markers, which the tool table names:
// the dimension line with its live measure, the marker line, the timber element.
void DrawDimensionMarkerPreview();
void DrawMarkerLineFeedback();
void DrawTimberFeedback();

// The point a segment marker marks: (X + cell / 3, Y + 2 cells) of its sprite.
FloatPoint MarkerReferencePointOf(const shell::BoardSprite &sprite);

} // namespace board

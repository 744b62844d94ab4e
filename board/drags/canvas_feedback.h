#pragma once
// What a held button on the board canvas will produce, drawn over the quick redraw at
// every move: the frame of the selection and screenshot modes, the straight segment of
// the line series and single lines, and the straight or bent segment of the curve series.
// Each takes the record of the move event.
#include "board/tool_frame/board_input.h"

namespace board {

// Magenta outline of the frame from its press point to the mouse (the selection-frame and
// screenshot-frame modes).
void DrawFrameFeedback(const BoardInput &input);
// The rubber band of the frame held, on the output the quick redraw opened.
void DrawHeldFrameBand();
// The segment from MarkerFrom to the mouse in the line style of the line-style combo.
void DrawSegmentPreview(const BoardInput &input);
// The curve-series segment: straight while it is placed, bent while it is bent.
void DrawCurveSegmentPreview(const BoardInput &input);

} // namespace board

#pragma once
// What a held button on the board canvas will produce, drawn over the quick redraw at
// every move: the frame of the selection and screenshot modes, the straight segment of
// the line series and single lines, and the straight or bent segment of the curve series.
// The frame's takes the record of the move event.
#include "board/tool_frame/board_input.h"

namespace board {

// Magenta outline of the frame from its press point to the mouse (the selection-frame and
// screenshot-frame modes).
void DrawFrameFeedback(const BoardInput &input);
// The rubber band of the frame held, on the output the quick redraw opened.
void DrawHeldFrameBand();
// The segment from MarkerFrom to MarkerTo in the line style of the line-style combo, over
// the quick redraw and the series drawn so far. It only reads: the series' move keeps the
// segment's end.
void DrawSegmentPreview();
// The curve-series segment: straight to MarkerTo while it is placed, bent through the bend
// point while it is bent; it only reads, as the segment above.
void DrawCurveSegmentPreview();

} // namespace board

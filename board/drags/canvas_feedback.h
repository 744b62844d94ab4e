#pragma once
// What a held button on the board canvas will produce, drawn over the quick redraw at
// every move: the straight segment of the line series and single lines, and the straight or
// bent segment of the curve series. (The frames' rubber band is the selection tool's.)

namespace board {

// The segment from MarkerFrom to MarkerTo in the line style of the line-style combo, over
// the quick redraw and the series drawn so far. It only reads: the series' move keeps the
// segment's end.
void DrawSegmentPreview();
// The curve-series segment: straight to MarkerTo while it is placed, bent through the bend
// point while it is bent; it only reads, as the segment above.
void DrawCurveSegmentPreview();

} // namespace board

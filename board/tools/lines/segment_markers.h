#pragma once
// The two segment markers "StreckeVon" and "StreckeBis" as the marker tools (marker line,
// dimension, timber) see them: their live feedback and the points between which the tools'
// previews draw. The feedback only reads; the points are the markers' own places.
#include "board/board_globals.h"
#include "shell/board_items.h"

namespace board {

// The points the two markers mark (MarkerReferencePointOf each), as they stand now; a
// missing marker gives the point MarkerFrom (MarkerTo) holds.
struct SegmentMarkerEnds {
  FloatPoint From, To;
};
SegmentMarkerEnds SegmentMarkerPointsOnBoard();

// MarkerFrom and MarkerTo set to the markers' points: run by the procedures that move the
// markers (the drags, the steps, the arrows, the start), never by a drawing. The live
// measure number follows (KeepLiveMeasureText).
void KeepSegmentMarkerPoints();

// Whether the live measure number is shown: the "Bemaßung" View items checked, or the
// dimension tool's preview in force.
bool LiveMeasureShown();

// While it is shown, the live measure number between the markers' points kept in
// MeasureText and, unless a typed number is chosen, in the dimension number field: run
// where the markers move and where a setting the number reads changes, before the redraw
// that draws it.
void KeepLiveMeasureText();

// The marker tools' live feedback: the markers with their crosshairs, the marker in use
// made the list's current element, and the tool's marker preview.
void DrawMarkerToolsFeedback(shell::BoardSpriteList &sprites);

} // namespace board

#pragma once
// The two segment markers "StreckeVon" and "StreckeBis" as the marker tools (marker line,
// dimension, timber) see them: their live feedback and the points between which the tools'
// previews draw. The feedback only reads; the points are the markers' own places.
#include "board/board_globals.h"
#include "board/tool_frame/board_input.h"
#include "shell/board_items.h"

namespace board {

// The points the two markers mark (MarkerReferencePointOf each), as they stand now; a
// missing marker gives the point MarkerFrom (MarkerTo) holds.
struct SegmentMarkerEnds {
  FloatPoint From, To;
};
SegmentMarkerEnds SegmentMarkerPointsOnBoard();

// MarkerFrom and MarkerTo set to the markers' points: run by the procedures that move the
// markers (the drags, the steps, the arrows, the start), never by a drawing. The marker in
// use stays the list's current element (KeepMarkerInUseCurrent) and the live measure number
// follows (KeepLiveMeasureText).
void KeepSegmentMarkerPoints();

// While a marker tool is in use: the sprite named ActiveSpriteName made the sprite list's
// current element (the last sprite when none bears the name), which "Abbrechen" and the
// zoom's anchor read. Run where the markers move and where the marker in use changes; the
// marker tools' rule for the current element after a press and after the zoom built the
// sprites anew (KeepToolsCurrentSprite).
void KeepMarkerInUseCurrent();

// Whether the live measure number is shown: the "Bemaßung" View items checked, or the
// dimension tool's preview in force.
bool LiveMeasureShown();

// While it is shown, the live measure number between the markers' points kept in
// MeasureText and, unless a typed number is chosen, in the dimension number field: run
// where the markers move and where a setting the number reads changes, before the redraw
// that draws it.
void KeepLiveMeasureText();

// The marker tools' live feedback: the markers with their crosshairs and the tool's marker
// preview. It only reads.
void DrawMarkerToolsFeedback(const shell::BoardSpriteList &sprites);

} // namespace board

#pragma once
// The segments of a series under construction: one added, the figure closed back to its
// first point.
#include "shell/drawing_object.h"

namespace board {

// Adds a segment (or fill point) to the figure under construction: the segments taken back
// are forgotten, undo offers the new one and redo is off.
void AddSeriesSegment(const shell::DrawingObject &segment);
// Closes a line or curve series back to its first point ("Objekt schließen").
void CloseSeriesFigure();
// The closing segments of the two connected series, from MarkerTo back to the first start.
void MakeLineSeriesClosing(shell::DrawingObject &first, shell::DrawingObject &closing, int lineTypeState);
void MakeCurveSeriesClosing(shell::DrawingObject &first, shell::DrawingObject &closing, int lineTypeState);
// Dropping the line series' sprite brings its close button back.
void ShowSeriesCloseButton();

} // namespace board

#pragma once
// A series' own undo while it is built: the undo and redo buttons take its last segment back
// and put it in again; after an undo the next segment starts where the removed one started,
// after a redo where the restored one ends.
#include "primitives/raster_lines.h"
#include "shell/drawing_object.h"

namespace board {

// Takes the last segment of the figure back.
void UndoSeriesLine();
// Puts the segment taken back last into the figure again.
void RedoSeriesLine();
// Where a line segment or fill point, and a curve element, start and end.
FloatPoint LineSegmentStart(const shell::DrawingObject &segment);
FloatPoint LineSegmentEnd(const shell::DrawingObject &segment);
FloatPoint CurveSegmentStart(const shell::DrawingObject &segment);
FloatPoint CurveSegmentEnd(const shell::DrawingObject &segment);

// The undo and redo buttons: the script steps in a script document, the construction steps
// while ToolStepUndo is 1, else the object groups.
void UndoButtonPressed();
void RedoButtonPressed();

} // namespace board

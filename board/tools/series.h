#pragma once
// Line series, single lines and curve series: their starts, preview, the steps taken back
// and put back, the closing segment, the commit of the figure and the moves of a stored
// series.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Starts the connected line series.
void StartLineSeriesTool();
// Starts the single lines.
void StartSingleLinesTool();
// Starts the connected curve series.
void StartCurveSeriesTool();
// Writes the series, single lines or fill points under construction to the page.
void CommitSeriesLines();
// Draws the series or fill points under construction over the quick redraw.
void DrawSeriesPreview();
// The previews of the series modes, which the tool table names: the lines built so far, the
// fill points, the curves.
void DrawLineSeriesPreview();
void DrawFillPointsPreview();
void DrawCurveSeriesPreview();
// Adds a segment (or fill point) to the figure under construction: the segments taken back
// are forgotten, undo offers the new one and redo is off.
void AddSeriesSegment(const shell::DrawingObject &segment);
// Takes the last segment of the figure back.
void UndoSeriesLine();
// Puts the segment taken back last into the figure again.
void RedoSeriesLine();
// Closes a line or curve series back to its first point ("Objekt schließen").
void CloseSeriesFigure();
// Moves a stored series group by the step in the x of MarkerFrom (direction 0 left,
// 1 right, 2 up, 3 down) and gives it the current line kind and colour.
void MoveSeriesGroupByStep(int groupId, int direction);
// Loads the visible records of a stored series into the EditList for moving: 2 when
// at least one record was loaded, else 1.
std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind);

// The undo and redo buttons: the script steps in a script document, the construction steps
// while ToolStepUndo is 1, else the object groups.
void UndoButtonPressed();
void RedoButtonPressed();

} // namespace board

#pragma once
// Line series, single lines and curve series: their starts, preview and commit.

namespace board {

// Starts the connected line series.
void StartLineSeriesTool();
// Starts the single lines.
void StartSingleLinesTool();
// Starts the connected curve series.
void StartCurveSeriesTool();
// Writes the series, single lines or fill points under construction to the page.
void CommitSeriesLines();
// Draws the series under construction over the quick redraw.
void DrawSeriesPreview();
// Moves a series group by the step and gives it the current line type and colour.
void MoveSeriesGroupByStep(int groupId, int direction);

} // namespace board

#pragma once
// Line series, single lines and curve series: their starts. The figure's preview, segments,
// own undo, commit and the moves of a stored series are in the series_* files beside.

namespace board {

// Starts the connected line series.
void StartLineSeriesTool();
// Starts the single lines.
void StartSingleLinesTool();
// Starts the connected curve series.
void StartCurveSeriesTool();

} // namespace board

#pragma once
// Line series, single lines and curve series: their descriptor, their starts, their
// gestures (series_tool.cpp). The figure's preview, segments, own undo, commit and the moves
// of a stored series are in the series_* files beside.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The series tools as the board's tools are registered.
extern const ToolDescriptor kSeriesTool;

// Starts the connected line series.
void StartLineSeriesTool();
// Starts the single lines.
void StartSingleLinesTool();
// Starts the connected curve series.
void StartCurveSeriesTool();

// Presses: a segment starts at the mouse, or where the previous one ended; the curve
// series starts a new segment only when the last one is bent and recorded.
void PressLineSeries(const BoardInput &input);
void PressSingleLine(const BoardInput &input);
void PressCurveSeries(const BoardInput &input);
// Moves: the segment under construction.
void MoveLineSegment(const BoardInput &input);
void MoveCurveSegment(const BoardInput &input);
// Releases: the segment recorded (the curve series' first release places the end and
// begins the bend).
void ReleaseLineSeriesSegment(const BoardInput &input);
void ReleaseSingleLineSegment(const BoardInput &input);
void ReleaseCurveSeriesSegment(const BoardInput &input);
// The line series' and single lines' gesture back to its start: no segment is held.
void ResetLineSegment();

// Setting changes: a series being built or moved redrawn in place; a line type taken.
void RedrawMovedSeries();
void SeriesTakesLineType(int state);
void MovedSeriesTakesLineType(int state);

// "Übernehmen" of the series and the fill points.
void CommitSeriesEntry();

} // namespace board

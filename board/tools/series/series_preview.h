#pragma once
// The series tools' figure under construction drawn on the board canvas over the quick
// redraw.

namespace board {

// Draws the figure of the tool in use by its row's preview.
void DrawSeriesPreview();
// The previews the tool table names: the line series in the current line type and colour,
// the single lines each in its own kind, the fill points, the curves.
void DrawLineSeriesPreview();
void DrawSingleLinesPreview();
void DrawFillPointsPreview();
void DrawCurveSeriesPreview();

} // namespace board

#pragma once
// The arithmetic of the series tools: stroke widths by line kind, the style of a curve
// series by the line-type entry, and the width of the adjustable line in board pixels.
#include <cstdint>
#include <optional>

namespace board {

// Stroke width of a series in pixels at zoom level 5 by the line kind of its segment:
// 1.0 for guide and thin lines, 2.0 for the broad kinds, the adjustable width for the
// adjustable kind; nothing for a kind outside the table.
std::optional<float> SeriesStrokeWidth(int lineKind, float adjustableWidth);

// `Value` of a stored line-series segment: its stroke width, 6.0 for the adjustable kind.
std::optional<float> LineSeriesSegmentValue(int lineKind);

// Width of the adjustable line in board pixels at zoom level 5: thickness in millimetres
// times the cell of zoom level 5 divided by 5.
float AdjustableStrokeWidth(float thicknessMm, float cellPixels, int zoomFactor);

// Width of the adjustable line on the canvas at the current zoom, rounded to whole pixels.
int AdjustablePreviewWidth(float thicknessMm, float cellPixels);

// Line kind and `Value` of every record of a curve series by the line-type entry.
struct CurveSeriesStyle {
  std::uint8_t LineKind = 0;
  float Value = 0;
};
CurveSeriesStyle CurveSeriesStyleOf(int lineTypeState, float adjustableWidth);

// The step move of a series record: d 0 left, 1 right, 2 up, 3 down.
struct StepOffset {
  float X = 0;
  float Y = 0;
};
StepOffset SeriesStepOffset(int direction, float step);

// The line-type entry that shows a series' segment line kind; nothing for another kind.
std::optional<int> LineTypeStateOfLineKind(std::int32_t lineKind);

} // namespace board

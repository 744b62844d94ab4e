/*
 * Holds the width, step and line-type calculations of the series tools, free of shared state.
 * Stored widths are taken back to zoom 1, while preview widths stay in current screen pixels.
 * Kinds without a rule yield an empty optional, and the caller chooses the fallback.
 */
#include "board/tools/series/series_geometry.h"

#include "board/line_type_combo.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr float kNarrowWidth = 1.0F;
constexpr float kBroadWidth = 2.0F;
constexpr float kAdjustableSegmentValue = 6.0F;
constexpr float kCellsPerMillimetre = 5.0F; // a cell of the board is 5 mm

enum Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };

// The line-type entry of each line kind a series segment is drawn in.
struct SeriesKindEntry {
  std::int32_t LineKind;
  int State;
};
constexpr std::array kSeriesKindEntries{
    SeriesKindEntry{K::MarkerGuideLine, 0},     SeriesKindEntry{K::ThinLine, 1},
    SeriesKindEntry{K::WideSolidLine, 2},       SeriesKindEntry{K::WideDashedLine, 3},
    SeriesKindEntry{K::WideDashDotLine, 4},     SeriesKindEntry{K::WideDashDoubleDotLine, 5},
    SeriesKindEntry{K::ThickLineHorizontal, 6}, SeriesKindEntry{K::ThickLineVertical, 6},
    SeriesKindEntry{K::ThickLineOblique, 6},
};

} // namespace

// The horizontal and vertical thick kinds have no case here and yield nullopt, although the table
// above maps them to state 6.
std::optional<float> SeriesStrokeWidth(int lineKind, float adjustableWidth) {
  switch (lineKind) {
  case K::MarkerGuideLine:
  case K::ThinLine:
    return kNarrowWidth;
  case K::WideSolidLine:
  case K::WideDashedLine:
  case K::WideDashDotLine:
  case K::WideDashDoubleDotLine:
    return kBroadWidth;
  case K::ThickLineOblique:
    return adjustableWidth;
  default:
    return std::nullopt;
  }
}

std::optional<float> LineSeriesSegmentValue(int lineKind) {
  if (lineKind == K::ThickLineOblique) {
    // A fixed value stands in the segment; the real adjustable width travels in the series' end
    // record.
    return kAdjustableSegmentValue;
  }
  return SeriesStrokeWidth(lineKind, 0);
}

float AdjustableStrokeWidth(float thicknessMm, float cellPixels, int zoomFactor) {
  // At zoom 2 a 50-pixel cell has a base of 25, so 3 mm gives 25 * 3 / 5 = 15.
  const float baseCell = zoomFactor > 0 ? cellPixels / static_cast<float>(zoomFactor) : cellPixels;
  return thicknessMm * baseCell / kCellsPerMillimetre;
}

int AdjustablePreviewWidth(float thicknessMm, float cellPixels) {
  // The zoom stays in: a 50-pixel cell and 3 mm give 30 pixels. Halves round away from zero, so
  // 2.5 becomes 3.
  return static_cast<int>(std::lround(cellPixels / kCellsPerMillimetre * thicknessMm));
}

CurveSeriesStyle CurveSeriesStyleOf(int lineTypeState, float adjustableWidth) {
  const std::uint8_t kind = NewLineKindOf(lineTypeState);
  return {kind, SeriesStrokeWidth(kind, adjustableWidth).value_or(0)};
}

// Y grows downwards, so Up is negative; an unknown direction moves nothing.
StepOffset SeriesStepOffset(int direction, float step) {
  switch (direction) {
  case Left:
    return {-step, 0};
  case Right:
    return {step, 0};
  case Up:
    return {0, -step};
  case Down:
    return {0, step};
  default:
    return {};
  }
}

std::optional<int> LineTypeStateOfLineKind(std::int32_t lineKind) {
  const auto entry = std::ranges::find(kSeriesKindEntries, lineKind, &SeriesKindEntry::LineKind);
  return entry != kSeriesKindEntries.end() ? std::optional<int>(entry->State) : std::nullopt;
}

} // namespace board

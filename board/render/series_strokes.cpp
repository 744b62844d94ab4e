/*
 * Turns line and curve segments into a list of path steps and replays that list on the current
 * target as one solid or dashed stroke. The caller begins with StartSeriesPath, which only places
 * the pen, then adds each segment, the first included, with AppendSeriesSegment. StrokeSeriesPath
 * draws the result with a width and pattern the caller supplies, the pattern usually looked up
 * through SeriesDashPattern. The path belongs to the caller and can be stroked again, since
 * stroking does not change it.
 */
#include "board/render/series_strokes.h"

#include "primitives/vector_strokes.h"
#include "runtime/core/text.h"
#include "runtime/vector_drawing.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

struct SeriesPatternRow {
  std::int32_t LineKind;
  std::vector<double> Pattern;
};

// The rows are built at the first call and shared by later ones.
const std::array<SeriesPatternRow, 7> &SeriesPatterns() {
  static const std::array<SeriesPatternRow, 7> rows{{
      {K::WideSolidLine, {}},
      {K::ThinLine, {}},
      {K::ThickLineOblique, {}},
      {K::MarkerGuideLine, {}},
      {K::WideDashedLine, {10, 5}},
      {K::WideDashDotLine, {10, 5, 0, 5}},
      {K::WideDashDoubleDotLine, {10, 5, 0, 5, 0, 5}},
  }};
  return rows;
}

constexpr int kOpaqueSeriesPathAlpha = 255;

double SeriesCoordinate(double value, const SeriesPathForm &form) {
  // A curve point at 10.6 goes to 11 in the board's form and stays 10.6 in the printed one.
  return form.CurvePointsOnWholePixels ? runtime::RoundToInteger(value) : value;
}

} // namespace

std::optional<std::vector<double>> SeriesDashPattern(std::int32_t lineKind) {
  const auto &rows = SeriesPatterns();
  const auto *row = std::find_if(rows.begin(), rows.end(),
                                 [lineKind](const SeriesPatternRow &r) { return r.LineKind == lineKind; });
  if (row == rows.end()) {
    return std::nullopt;
  }
  return row->Pattern;
}

void StartSeriesPath(const shell::DrawingObject &segment, const DrawStyle &style, const SeriesPathForm &form,
                     SeriesPath &path) {
  if (segment.Kind == K::LineSeriesSegment) {
    path.push_back({false, true, style.X(segment.X1), style.Y(segment.Y1)});
  } else {
    path.push_back({false, true, SeriesCoordinate(style.X(segment.X3), form),
                    SeriesCoordinate(style.Y(segment.Y3), form)});
  }
}

void AppendSeriesSegment(const shell::DrawingObject &segment, const DrawStyle &style,
                         const SeriesPathForm &form, SeriesPath &path) {
  if (segment.Kind == K::LineSeriesSegment) {
    // Only the end point is added, and the line runs from wherever the pen stands: (0,0)-(5,5)
    // followed by (5,5)-(9,2) gives one move and two lines.
    path.push_back({false, false, style.X(segment.X2), style.Y(segment.Y2)});
    return;
  }
  const auto x = [&](float stored) { return SeriesCoordinate(style.X(stored), form); };
  const auto y = [&](float stored) { return SeriesCoordinate(style.Y(stored), form); };
  // P(X3, Y3), the segment's start, is also its first control point.
  path.push_back({true, false, x(segment.X3), y(segment.Y3), x(segment.X1), y(segment.Y1), x(segment.X4),
                  y(segment.Y4)});
}

void StrokeSeriesPath(const SeriesPath &path, const SeriesStroke &stroke, runtime::Colour colour) {
  StrokeOnCurrentTarget([&] {
    for (const SeriesPathStep &step : path) {
      if (step.Move) {
        runtime::MovePathPen(step.X1, step.Y1);
      } else if (step.Curve) {
        runtime::AppendPathCurve(step.X1, step.Y1, step.X2, step.Y2, step.X3, step.Y3);
      } else {
        runtime::AppendPathLine(step.X1, step.Y1);
      }
    }
    runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                             runtime::GetBluePart(colour), kOpaqueSeriesPathAlpha);
    // Round corners are asked for only in the solid stroke.
    if (stroke.Pattern.empty()) {
      runtime::StrokeCurrentPath(stroke.Width, runtime::PathRoundCorner);
    } else {
      runtime::StrokePathDashed(stroke.Width, stroke.Pattern);
    }
  });
}

} // namespace board

#pragma once
// How a line or curve series is stroked, the board's and the printed page's rule alike: the
// dash pattern of its segment line kind, the path of its segments on the target and the
// stroke of that path. The board collects one path per group and strokes it when the
// terminator comes, in the terminator's line kind and width; the printed page strokes each
// segment as a path of its own in the segment's line kind. Which records make a path, its
// colour and what hides it are the caller's.
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace board {

// The dash pattern of a series of that segment line kind, alternately dash and gap in board
// pixels (a dash of 0 is a dot): empty for the solid kinds (broad, thin, adjustable, guide
// line), nothing for a kind that is not stroked at all.
std::optional<std::vector<double>> SeriesDashPattern(std::int32_t lineKind);

// One step of a series path, in pixels of the target.
struct SeriesPathStep {
  bool Curve = false;
  bool Move = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
};
using SeriesPath = std::vector<SeriesPathStep>;

// What sets the board's series paths apart from the printed ones.
struct SeriesPathForm {
  // The points of curve segments on whole pixels of the target (the board), else as mapped
  // (the printed page); line segments are never rounded.
  bool CurvePointsOnWholePixels = true;
};
inline constexpr SeriesPathForm kBoardSeriesPaths{true};
inline constexpr SeriesPathForm kPrintedSeriesPaths{false};

// Begins a path at the segment's start: P(X1, Y1) of a line segment, P(X3, Y3) of a curve
// segment.
void StartSeriesPath(const shell::DrawingObject &segment, const DrawStyle &style, const SeriesPathForm &form,
                     SeriesPath &path);
// Adds the segment to the path: a line to P(X2, Y2), or a cubic segment with controls
// P(X3, Y3) and P(X1, Y1) ending at P(X4, Y4).
void AppendSeriesSegment(const shell::DrawingObject &segment, const DrawStyle &style,
                         const SeriesPathForm &form, SeriesPath &path);

// The stroke of a series path: its width and dash pattern in pixels of the target (an empty
// pattern: solid, with round corners).
struct SeriesStroke {
  double Width = 1;
  std::vector<double> Pattern;
};
// Strokes the path anti-aliased on the current target, opaque in the colour.
void StrokeSeriesPath(const SeriesPath &path, const SeriesStroke &stroke, runtime::Colour colour);

} // namespace board

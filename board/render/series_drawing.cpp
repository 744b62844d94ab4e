// Line series and curve series: one anti-aliased path per group, collected from the head
// and its segments and stroked when the terminator record ("Ende") is drawn.
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/series_strokes.h"
#include "primitives/draw_style.h"
#include "primitives/vector_strokes.h"
#include "runtime/core/text.h"
#include "runtime/vector_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <optional>
#include <vector>

namespace board {

namespace {

using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

constexpr int kOpaqueSeriesAlpha = 255;
constexpr double kDefaultWidth = 1.0;

// One step of the collected path.
struct PathStep {
  bool Curve = false;
  bool Move = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
};

struct SeriesPath {
  std::vector<PathStep> Steps;
  runtime::Colour Colour = 0;
};

SeriesPath Path;

double Whole(double value) {
  return runtime::RoundToInteger(value);
}

// Adds the record's own segment to the path: a line to P(X2, Y2), or a cubic segment
// with controls P(X3, Y3) and P(X1, Y1) ending at P(X4, Y4), on whole pixels.
void AddSegment(const DrawingObject &object, const DrawStyle &style) {
  if (object.Kind == K::LineSeriesSegment) {
    Path.Steps.push_back({false, false, style.X(object.X2), style.Y(object.Y2)});
  } else {
    Path.Steps.push_back({true, false, Whole(style.X(object.X3)), Whole(style.Y(object.Y3)),
                          Whole(style.X(object.X1)), Whole(style.Y(object.Y1)), Whole(style.X(object.X4)),
                          Whole(style.Y(object.Y4))});
  }
}

void StartPath(const DrawingObject &object, const DrawStyle &style) {
  Path = {};
  Path.Colour = static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Series));
  if (object.Kind == K::LineSeriesSegment) {
    Path.Steps.push_back({false, true, style.X(object.X1), style.Y(object.Y1)});
  } else {
    Path.Steps.push_back({false, true, Whole(style.X(object.X3)), Whole(style.Y(object.Y3))});
  }
  AddSegment(object, style);
}

void StrokePath(const DrawingObject &terminator) {
  const std::optional<std::vector<double>> pattern = SeriesDashPattern(terminator.IntParam);
  if (!pattern || Path.Steps.empty()) {
    return; // any other line kind leaves the path unstroked
  }
  const double width = terminator.Value > 0 ? terminator.Value : kDefaultWidth;
  StrokeOnCurrentTarget([&] {
    for (const PathStep &step : Path.Steps) {
      if (step.Move) {
        runtime::MovePathPen(step.X1, step.Y1);
      } else if (step.Curve) {
        runtime::AppendPathCurve(step.X1, step.Y1, step.X2, step.Y2, step.X3, step.Y3);
      } else {
        runtime::AppendPathLine(step.X1, step.Y1);
      }
    }
    runtime::SetVectorColour(runtime::GetRedPart(Path.Colour), runtime::GetGreenPart(Path.Colour),
                             runtime::GetBluePart(Path.Colour), kOpaqueSeriesAlpha);
    if (pattern->empty()) {
      runtime::StrokeCurrentPath(width, runtime::PathRoundCorner);
    } else {
      runtime::StrokePathDashed(width, *pattern);
    }
  });
  Path = {};
}

} // namespace

void ResetSeriesPath() {
  Path = {};
}

void DrawSeriesKind(const DrawingObject &object, const DrawStyle &style) {
  if (object.Id == object.GroupId) {
    DrawnGroupId = object.Id;
    StartPath(object, style);
    return;
  }
  if (object.GroupId != DrawnGroupId || DrawnGroupId == 0) {
    return; // a member whose head was not drawn just before
  }
  if (object.Text == shell::SeriesEndText) {
    StrokePath(object);
  } else {
    AddSegment(object, style);
  }
}

} // namespace board

// Line series and curve series: one anti-aliased path per group, collected from the head
// and its segments and stroked when the terminator record ("Ende") is drawn, in the
// terminator's line kind and width (board/render/series_strokes.h).
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/series_strokes.h"
#include "primitives/draw_style.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <optional>
#include <vector>

namespace board {

namespace {

using shell::DrawingObject;

constexpr double kDefaultSeriesWidth = 1.0;

// The path of the group being drawn and its colour (the head's).
struct GroupSeriesPath {
  SeriesPath Steps;
  runtime::Colour Colour = 0;
};

GroupSeriesPath Path;

void StartPath(const DrawingObject &object, const DrawStyle &style) {
  Path = {};
  Path.Colour = static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Series));
  StartSeriesPath(object, style, kBoardSeriesPaths, Path.Steps);
  AppendSeriesSegment(object, style, kBoardSeriesPaths, Path.Steps);
}

void StrokePath(const DrawingObject &terminator) {
  const std::optional<std::vector<double>> pattern = SeriesDashPattern(terminator.IntParam);
  if (!pattern || Path.Steps.empty()) {
    return; // any other line kind leaves the path unstroked
  }
  StrokeSeriesPath(Path.Steps, {terminator.Value > 0 ? terminator.Value : kDefaultSeriesWidth, *pattern},
                   Path.Colour);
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
    AppendSeriesSegment(object, style, kBoardSeriesPaths, Path.Steps);
  }
}

} // namespace board

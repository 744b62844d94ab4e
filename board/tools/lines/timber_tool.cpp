// The timber tool on the board: its descriptor, its preview between the two markers, and a
// drawn element taken back into the tool.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/render/live_feedback_seams.h"
#include "board/tool_frame/reopening.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/lines/marker_tool_row.h"
#include "board/tools/lines/segment_markers.h"
#include "board/tools/lines/segment_reopen.h"
#include "board/tools/lines/timber.h"
#include "board/tools/lines/timber_geometry.h"
#include "board/tools/tool_controls.h"
#include "primitives/vector_strokes.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
using runtime::RoundToInteger;
using shell::Globals;

constexpr int kTimberToolHorizontal = 0;
constexpr int kTimberOblique = 2;

// What the preview draws with, read from the tool's panel: the element type with its
// colour, the wall's thickness in pixels and the line direction.
struct TimberPreviewStyle {
  int ElementType = TimberElementTypes::Wall;
  runtime::Colour Colour = 0;
  int WallThickness = 0;
  int Orientation = kTimberToolHorizontal;
};

std::optional<TimberPreviewStyle> ReadTimberPreviewStyle() {
  const int type = static_cast<int>(runtime::GetControlState(C::LineStyleCombo));
  const std::optional<std::int32_t> colour = TimberElementColour(type);
  if (!colour) {
    return std::nullopt;
  }
  TimberPreviewStyle style{.ElementType = type,
                           .Colour = static_cast<runtime::Colour>(*colour),
                           .Orientation = Globals.LineOrientation};
  if (type == TimberElementTypes::Wall) {
    const double scale = DrawingScaleFactor();
    const double wall = runtime::GetControlText(C::TimberWidthCombo).toDouble();
    style.WallThickness = RoundToInteger(scale == 0 ? 0 : wall * MillimetrePixels() / scale);
  }
  return style;
}

// The element between the marker points `from` and `to`: a wall as a broad line (oblique)
// or the outline of its box from the left marker, an eaves or gable line as a thin line.
void DrawTimberElementPreview(const TimberPreviewStyle &style, FloatPoint from, FloatPoint to) {
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const int x1 = RoundToInteger(from.X);
  const int y1 = RoundToInteger(from.Y);
  const int x2 = RoundToInteger(to.X);
  const int y2 = RoundToInteger(to.Y);
  if (style.ElementType != TimberElementTypes::Wall) {
    runtime::DrawLineBetween(x1, y1, x2, y2, style.Colour);
  } else if (style.Orientation == kTimberOblique) {
    StrokeLineOnBoard(x1, y1, x2, y2, style.WallThickness, style.Colour);
  } else {
    const bool horizontal = style.Orientation == kTimberToolHorizontal;
    const MarkerBox box = BoxFromLeftMarker(from, to, horizontal);
    const int along = RoundToInteger(box.Along);
    StrokeBoxOutline(RoundToInteger(box.Corner.X), RoundToInteger(box.Corner.Y),
                     horizontal ? along : style.WallThickness, horizontal ? style.WallThickness : along,
                     style.Colour);
  }
}

constexpr ToolRow TimberToolRow() {
  ToolRow row = MarkerToolRow(M::Timber, AddTimberFrameElement, DrawTimberFeedback);
  row.Leave = GiveBackLineTypes;
  return row;
}
constexpr ToolRow kTimberModes[] = {TimberToolRow()};

// An element taken back into the tool: the markers on its ends, its direction and element
// type; it keeps its element type's colour, so the colour button is shown but disabled.
bool ReopenInTimberTool(const shell::DrawingObject &record) {
  const std::optional<SegmentReopening> element = ReadSegmentRecord(kTimberReopenedKinds, record);
  if (!element) {
    return false;
  }
  StartToolKeepingReopenedObject(ActivateTimberFrameTool);
  ShowReopenedSegment(element->Orientation);
  ShowTechnicalDrawingBar();
  toolcontrols::Show(C::ColourButton);
  toolcontrols::Enable(C::ColourButton, false);
  toolcontrols::Show(C::LineStyleCombo);
  toolcontrols::Enable(C::LineStyleCombo);
  ShowReopenedLineType(element->LineTypeState);
  QuickRedrawReopened();
  return IsToolInUse(M::Timber);
}

constexpr auto kTimberKinds = KindsOfRows(kTimberReopenedKinds);

} // namespace

void DrawTimberFeedback() {
  const std::optional<TimberPreviewStyle> style = ReadTimberPreviewStyle();
  if (!style) {
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    return;
  }
  // The markers' own places: after a commit MarkerFrom/MarkerTo hold their corners.
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  DrawTimberElementPreview(*style, ends.From, ends.To);
  DrawMeasureTextWhenShown();
}

constinit const ToolDescriptor kTimberTool{
    .Name = "timber", .Modes = kTimberModes, .Reopens = {kTimberKinds, ReopenInTimberTool}};

} // namespace board

// The marker-line tool's descriptor and its procedures in the tool table: the preview of the
// line between the two markers, and what a changed line type redraws.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/drags/canvas_drags.h"
#include "board/line_type_combo.h"
#include "board/render/live_feedback_seams.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_tool_row.h"
#include "primitives/line_type_strokes.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/line_types.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace MarkerLineModes = shell::WorkModeCodes;
namespace MarkerLineControls = shell::ControlNumbers;
namespace MarkerLineSprites = shell::BoardItemNames;
using runtime::RoundToInteger;
using shell::Globals;

// The width of the adjustable line from the two line-width spins, in canvas pixels.
double MarkerLineAdjustablePixels() {
  const QString text = runtime::GetControlText(MarkerLineControls::LineWidthWhole) + "." +
                       runtime::GetControlText(MarkerLineControls::LineWidthTenths);
  bool ok = false;
  const double millimetres = text.toDouble(&ok);
  return (ok ? millimetres : 0) * MillimetrePixels();
}

// The line of the chosen type from marker to marker; the adjustable line of a horizontal or
// vertical orientation as a box from the left marker.
void DrawMarkerLineBetweenMarkers() {
  const runtime::Colour colour = static_cast<runtime::Colour>(Globals.DrawColour);
  const int x1 = RoundToInteger(MarkerFrom.X);
  const int y1 = RoundToInteger(MarkerFrom.Y);
  const int x2 = RoundToInteger(MarkerTo.X);
  const int y2 = RoundToInteger(MarkerTo.Y);
  const int broad = Globals.BroadLineWidth;
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const int state = static_cast<int>(runtime::GetControlState(MarkerLineControls::LineStyleCombo));
  switch (state) {
  case shell::LineTypeStates::Adjustable: {
    const int thickness = RoundToInteger(MarkerLineAdjustablePixels());
    if (Globals.LineOrientation == 0 || Globals.LineOrientation == 1) {
      const MarkerBox box = BoxFromLeftMarker(MarkerFrom, MarkerTo, Globals.LineOrientation == 0);
      if (Globals.LineOrientation == 0) {
        runtime::DrawBox(RoundToInteger(box.Corner.X), RoundToInteger(box.Corner.Y),
                         RoundToInteger(box.Along), thickness, colour);
      } else {
        runtime::DrawBox(RoundToInteger(box.Corner.X), RoundToInteger(box.Corner.Y), thickness,
                         RoundToInteger(box.Along), colour);
      }
    } else {
      DrawLineOfType(state, x1, y1, x2, y2, {.AdjustableWidth = thickness, .Colour = colour},
                     kStrokedLineCalls);
    }
    break;
  }
  default:
    DrawLineOfType(state, x1, y1, x2, y2, {.BroadWidth = broad, .Colour = colour}, kStrokedLineCalls);
    break;
  }
}

constexpr ToolRow MarkerLineRow() {
  ToolRow row = MarkerToolRow(MarkerLineModes::MarkerLine, AddSegmentBetweenMarkers, DrawMarkerLineFeedback);
  row.LineTypeChanged = MarkerLineTakesLineType;
  row.GuideLineChosen = RedrawPreviewOnce;
  return row;
}
constexpr ToolRow kMarkerLineModes[] = {MarkerLineRow()};
constexpr ToolButton kMarkerLineButtons[] = {{.Button = MarkerLineControls::MarkerLineButton,
                                              .SettingsRow = shell::ToolSettingsRow::MarkerLine,
                                              .Kept = SettingsKept::OrientationToo,
                                              .Starter = ActivateMarkerLineTool}};
// The two segment markers, which the dimension line and the timber element use too.
constexpr ToolSprite kSegmentMarkerSprites[] = {
    {.Name = MarkerLineSprites::SegmentStartMarker, .Drag = DragMarker},
    {.Name = MarkerLineSprites::SegmentEndMarker, .Drag = DragMarker},
};

} // namespace

void DrawMarkerLineFeedback() {
  DrawMarkerLineBetweenMarkers();
  DrawMeasureTextWhenShown();
}

void MarkerLineTakesLineType(int state) {
  ShowLineWidthSpins(state == LineTypeStates::Adjustable);
  RedrawPreviewOnce();
}

constinit const ToolDescriptor kMarkerLineTool{.Name = "marker line",
                                               .Modes = kMarkerLineModes,
                                               .Buttons = kMarkerLineButtons,
                                               .Sprites = kSegmentMarkerSprites};

} // namespace board

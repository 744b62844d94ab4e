// The marker-line tool's descriptor and its procedures in the tool table: the preview of the
// line between the two markers, what a changed line type redraws, and a drawn line taken back
// into the tool.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/drags/canvas_drags.h"
#include "board/line_type_combo.h"
#include "board/render/live_feedback_seams.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/reopening.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_tool_row.h"
#include "board/tools/lines/segment_markers.h"
#include "board/tools/lines/segment_reopen.h"
#include "board/tools/step_moves.h"
#include "board/tools/tool_controls.h"
#include "primitives/line_type_strokes.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/line_types.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>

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
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  const int x1 = RoundToInteger(ends.From.X);
  const int y1 = RoundToInteger(ends.From.Y);
  const int x2 = RoundToInteger(ends.To.X);
  const int y2 = RoundToInteger(ends.To.Y);
  const int broad = Globals.BroadLineWidth;
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const int state = static_cast<int>(runtime::GetControlState(MarkerLineControls::LineStyleCombo));
  switch (state) {
  case shell::LineTypeStates::Adjustable: {
    const int thickness = RoundToInteger(MarkerLineAdjustablePixels());
    if (Globals.LineOrientation == 0 || Globals.LineOrientation == 1) {
      const MarkerBox box = BoxFromLeftMarker(ends.From, ends.To, Globals.LineOrientation == 0);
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

shell::BoardSprite *FindSegmentMarker(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

// The two segment markers move together or not at all; each takes its new place as home.
void StepSegmentMarkers(shell::BoardSprite &active, QStringView otherName, StepDirection d, int step) {
  const StepSheet sheet = CurrentStepSheet();
  const auto coordinate = [d](const shell::BoardSprite &s) { return IsHorizontal(d) ? s.X : s.Y; };
  if (!MarkerMayStep(d, sheet, coordinate(active), step)) {
    return;
  }
  shell::BoardSprite *other = FindSegmentMarker(otherName);
  if (other == nullptr || !MarkerMayStep(d, sheet, coordinate(*other), step)) {
    return;
  }
  for (shell::BoardSprite *marker : {other, &active}) {
    (IsHorizontal(d) ? marker->X : marker->Y) += StepSign(d) * static_cast<float>(step + 1);
    marker->HomeX = shell::CanvasToStored(marker->X);
    marker->HomeY = shell::CanvasToStored(marker->Y);
  }
  KeepSegmentMarkerPoints();
  RedrawBoardAfterStep();
  EnableInsertLineAfterStep();
}

void StepSegmentStartMarker(shell::BoardSprite &marker, StepDirection d, int step) {
  StepSegmentMarkers(marker, MarkerLineSprites::SegmentEndMarker, d, step);
}

void StepSegmentEndMarker(shell::BoardSprite &marker, StepDirection d, int step) {
  StepSegmentMarkers(marker, MarkerLineSprites::SegmentStartMarker, d, step);
}

// The move to the last click puts the marker's top-left corner there; the tools' points follow.
void MoveSegmentMarkerToClick(shell::BoardSprite &marker, float x, float y) {
  marker.X = x;
  marker.Y = y;
  KeepSegmentMarkerPoints();
}

// A press while a marker is in use: the cursor of the line's orientation.
void ShowSegmentMarkerCursor() {
  static constexpr std::array kSegmentMarkerCursors{runtime::CursorSizeLeftRight, runtime::CursorSizeUpDown,
                                                    runtime::CursorMove};
  const std::size_t orientation =
      std::min<std::size_t>(Globals.LineOrientation, kSegmentMarkerCursors.size() - 1);
  SetCursor(kSegmentMarkerCursors.at(orientation));
}

// The two segment markers, which the dimension line and the timber element use too.
constexpr ToolSprite kSegmentMarkerSprites[] = {
    {.Name = MarkerLineSprites::SegmentStartMarker,
     .Drag = DragSegmentStartMarker,
     .StepsItself = StepSegmentStartMarker,
     .MovedToClick = MoveSegmentMarkerToClick,
     .PressCursor = ShowSegmentMarkerCursor,
     .ParkedWithPartner = true},
    {.Name = MarkerLineSprites::SegmentEndMarker,
     .Drag = DragSegmentEndMarker,
     .StepsItself = StepSegmentEndMarker,
     .MovedToClick = MoveSegmentMarkerToClick,
     .PressCursor = ShowSegmentMarkerCursor,
     .ParkedWithPartner = true},
};

// A line taken back into the tool: the markers on its ends, its direction, colour and line
// type, the width spins of an adjustable line with its width.
bool ReopenInMarkerLineTool(const shell::DrawingObject &record) {
  const std::optional<SegmentReopening> line = ReadSegmentRecord(kMarkerLineReopenedKinds, record);
  if (!line) {
    return false;
  }
  StartToolKeepingReopenedObject(ActivateMarkerLineTool);
  ShowReopenedSegment(line->Orientation);
  TakeReopenedColour(record.Colour);
  ShowReopenedLineType(line->LineTypeState);
  const bool adjustable = line->LineTypeState == shell::LineTypeStates::Adjustable;
  if (const std::optional<float> width = AdjustableWidthOf(record)) {
    const WidthSpinTexts texts = WidthSpinTextsOf(*width);
    toolcontrols::SetText(MarkerLineControls::LineWidthWhole, texts.Whole);
    toolcontrols::SetText(MarkerLineControls::LineWidthTenths, texts.Tenths);
  }
  for (const int spin : {MarkerLineControls::LineWidthWhole, MarkerLineControls::LineWidthTenths}) {
    toolcontrols::Show(spin, adjustable);
    toolcontrols::Enable(spin, adjustable);
  }
  QuickRedrawReopened();
  ShowTechnicalDrawingBar();
  for (const int control : {MarkerLineControls::ColourButton, MarkerLineControls::LineStyleCombo}) {
    toolcontrols::Show(control);
    toolcontrols::Enable(control);
  }
  return IsToolInUse(MarkerLineModes::MarkerLine);
}

constexpr auto kMarkerLineKinds = KindsOfRows(kMarkerLineReopenedKinds);

} // namespace

void DragSegmentStartMarker(const BoardInput &input) {
  DragSegmentMarker(input, MarkerLineControls::FromMarkerPosition);
  KeepSegmentMarkerPoints();
}

void DragSegmentEndMarker(const BoardInput &input) {
  DragSegmentMarker(input, MarkerLineControls::ToMarkerPosition);
  KeepSegmentMarkerPoints();
}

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
                                               .Sprites = kSegmentMarkerSprites,
                                               .Reopens = {kMarkerLineKinds, ReopenInMarkerLineTool}};

} // namespace board

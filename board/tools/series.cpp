/*
 * Builds line series, single lines and curve series on the board, from the choice of the tool to
 * the stored records. A starter resets the previous tool and sets WorkMode; segments then gather
 * in shell::EditList in canvas pixels, while lines taken back wait in shell::EditRedoList and
 * MarkerTo holds the point where the next one starts. The previews draw EditList over the board,
 * and the line preview also writes the current style into it, which the commit later reads. The
 * commit divides the points by the zoom, appends the records to the stored objects, empties
 * EditList and returns to idle mode. Series already stored are moved, restyled or copied back into
 * EditList by their group number.
 */
#include "board/tools/series.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/board_redraw.h"
#include "board/canvas_state.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/object_drawing.h"
#include "board/primitives/raster_lines.h"
#include "board/primitives/vector_strokes.h"
#include "board/tool_state.h"
#include "board/tool_table.h"
#include "board/tools/series_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/vector_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace S = LineTypeStates;
using shell::DrawingObject;
using shell::Globals;

constexpr qint64 kPressed = 1;
constexpr qint64 kReleased = 0;
constexpr int kIconField = 0;
constexpr int kOpaque = 255;
constexpr int kChannelMask = 0xFF;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
// Single lines of the broad kinds are previewed at this fixed width in pixels, whatever
// Globals.BroadLineWidth says; the commit stores the latter.
constexpr int kBroadPreviewWidth = 2;
constexpr qint64 kSeedColourArea = -1;
// LoadSeriesForEditing returns one of these two: 2 once at least one record was copied, 1 when
// none matched.
constexpr std::uint8_t kEditedSeries = 2;
constexpr std::uint8_t kNothingLoaded = 1;
constexpr std::int32_t kCurveElementMark = 1;
// The text that tells a series' end record from its segments. MoveSeriesGroupByStep compares
// stored records with it, so a changed text would make it take the end records already stored for
// segments.
constexpr char kEndText[] = "Ende";

// What the three starters differ in.
struct SeriesToolStart {
  std::uint8_t WorkMode;
  int Button;
  int StatusImage;
  std::optional<help::HelpPlace> HelpPage; // the single lines have none
  bool ShowsSeriesPanel;
  // Points into one of the constexpr arrays below, which live as long as the program; nothing is
  // owned or freed here. LineCount must be the size of that same array.
  const char *const *Lines;
  std::size_t LineCount;
};

// Label texts: the heading and the line that discards the action are each followed by an
// empty line.
constexpr std::array kLineSeriesLines{"L I N I E N S E R I E:",
                                      "",
                                      "Den Cursor in den gewünschten Bereich setzen.",
                                      "Linke Mousetaste drücken und Mouse bewegen.",
                                      "Am gewünschten Ende die Mousetaste loslassen.",
                                      "Jetzt wieder linke Mousetaste gedrückt halten",
                                      "und neue Linie ziehen usw.",
                                      "Das Linienende ist gleich neuer Linienanfang.",
                                      "Sind alle Linien fertig, dann entweder",
                                      "Aktion verwerfen per Klick auf [Abbrechen]",
                                      "",
                                      "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};
constexpr std::array kSingleLinesLines{"E I N Z E L L I N I E N:",
                                       "",
                                       "Den Cursor in den gewünschten Bereich setzen.",
                                       "Linke Mousetaste drücken und Mouse bewegen.",
                                       "Am gewünschten Ende die Mousetaste loslassen.",
                                       "Jetzt wieder linke Mousetaste gedrückt halten",
                                       "und neue Linie ziehen usw.",
                                       "Sind alle Linien fertig, dann entweder",
                                       "Aktion verwerfen per Klick auf den Schalter [Abbrechen]",
                                       "",
                                       "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};
constexpr std::array kCurveSeriesLines{"K U R V E N S E R I E:",
                                       "",
                                       "Den Cursor in den gewünschten Bereich setzen.",
                                       "Linke Mousetaste drücken = Beginn der Linie.",
                                       "Mouse bewegen = Linie wird positioniert.",
                                       "Am gewünschten Ende die Mousetaste loslassen.",
                                       "Jetzt wieder linke Mousetaste gedrückt halten",
                                       "und die gerade Linie biegen.",
                                       "Wenn angepasst, die Mousetaste loslassen.",
                                       "Das Linienende ist gleich neuer Linienanfang.",
                                       "Sind alle Linien fertig, dann entweder",
                                       "Aktion verwerfen per Klick auf [Abbrechen]",
                                       "",
                                       "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};

const SeriesToolStart kLineSeriesStart{
    M::LineSeries, C::LineSeriesButton,     shell::ImageNumbers::LineOblique, help::HelpPlace::LineSeriesTool,
    true,          kLineSeriesLines.data(), kLineSeriesLines.size()};
const SeriesToolStart kSingleLinesStart{
    M::SingleLines, C::SingleLineButton,      shell::ImageNumbers::LineOblique, std::nullopt,
    false,          kSingleLinesLines.data(), kSingleLinesLines.size()};
const SeriesToolStart kCurveSeriesStart{
    M::CurveSeries, C::CurveSeriesButton,     shell::ImageNumbers::Curve, help::HelpPlace::CurveSeriesTool,
    true,           kCurveSeriesLines.data(), kCurveSeriesLines.size()};

// The step-move controls of the object-control window that a series shows.
constexpr std::array kStepControls{C::ObjectControlApplyButton,
                                   C::StepMoveLeft,
                                   C::StepMoveUp,
                                   C::StepMoveDown,
                                   C::StepMoveRight,
                                   C::StepLabel,
                                   C::StepThirtyButton,
                                   C::StepOneButton,
                                   C::StepWidthLabel,
                                   C::StepSpin};
constexpr std::array kStepButtons{C::PreviousStepButton, C::FirstStepButton, C::NextStepButton,
                                  C::LastStepButton};
// Shown by CloseSeriesFigure once the figure is closed and can be moved by steps.
constexpr std::array kArrowButtons{C::StepMoveLeft, C::StepMoveUp, C::StepMoveDown, C::StepMoveRight};

using toolcontrols::Enable;
using toolcontrols::Show;
using toolcontrols::ShowAndEnable;

// The state of the line type combo decides the kind and the width of new lines. Without the combo
// the guide line applies, so callers need no check of their own.
int LineTypeState() {
  return runtime::IsControlValid(C::LineStyleCombo)
             ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
             : S::GuideLine;
}

// The adjustable width in board pixels at zoom level 5, read from the spins now.
float AdjustableWidthNow() {
  return AdjustableStrokeWidth(ReadAdjustableLineWidth(), Globals.CellPixels, Globals.ZoomFactor);
}

// The divisor that turns canvas pixels into stored units. A factor of zero or less counts as 1, so
// the division in ScaleAllPoints is always defined.
float Zoom() {
  return Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
}

// Single lines do not count as a series: they get no shared group, no end record and no series
// panel.
bool IsSeriesMode(int mode) {
  return mode == M::LineSeries || mode == M::CurveSeries;
}

// Sets up one of the three tools from its table entry. The order matters: the old tool is reset
// first, then the new mode is written, then the controls are shown for it.
void StartSeriesTool(const SeriesToolStart &tool) {
  shell::RestrictMenusForTool();
  // Choosing the tool that is already active keeps the lines drawn so far: the button is set to
  // pressed again and the help page is shown, but nothing is reset.
  if (Globals.WorkMode == tool.WorkMode) {
    if (runtime::IsControlValid(tool.Button)) {
      runtime::SetControlState(tool.Button, kPressed);
    }
    if (tool.HelpPage) {
      help::ShowHelpPageOf(*tool.HelpPage);
    }
    return;
  }
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  // Written after ResetToolState so that the value holds for the new tool. It makes the undo and
  // redo buttons work on the lines under construction instead of the stored object groups.
  Globals.ToolStepUndo = 1;
  SelectToolButton(tool.Button);
  Globals.WorkMode = tool.WorkMode;
  ShowAndEnable(C::LineStyleCombo);
  ShowAndEnable(C::ColourButton);
  // The two width spins belong to the adjustable line type; for the other types they are hidden
  // and disabled together.
  const bool adjustable = LineTypeState() == S::Adjustable;
  Show(C::LineWidthWhole, adjustable);
  Enable(C::LineWidthWhole, adjustable);
  Show(C::LineWidthTenths, adjustable);
  Enable(C::LineWidthTenths, adjustable);
  Globals.ActiveSpriteName.clear();
  shell::EnableCommonMenuItems();

  QStringList lines;
  for (std::size_t line = 0; line < tool.LineCount; ++line) {
    // The texts hold umlauts in UTF-8, so a Latin-1 conversion would garble them.
    lines.append(QString::fromUtf8(tool.Lines[line]));
  }
  if (runtime::IsControlValid(C::InstructionLabel)) {
    runtime::SetControlText(C::InstructionLabel, lines.join(QLatin1Char('\n')));
    runtime::SetControlHidden(C::InstructionLabel, false);
  }

  MarkerFrom = {};
  MarkerTo = {};
  // Needs the new WorkMode, which is why it comes after the assignment above.
  ResetToolGesture(Globals.WorkMode);
  if (runtime::IsControlValid(C::RulerSwitchButton)) {
    runtime::SetControlState(C::RulerSwitchButton, kReleased);
  }
  // Hiding comes first, so that of the step controls just the ones listed in kStepControls are put
  // back by the next call.
  shell::HideStepMoveControls();
  ShowObjectControls(kStepControls);
  for (const int control : kStepButtons) {
    Enable(control);
  }
  if (tool.ShowsSeriesPanel) {
    Show(C::ObjectFillPanel);
    Show(C::CloseObjectButton);
    Show(C::ObjectFillChoices);
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, tool.StatusImage);
  }
  if (tool.HelpPage) {
    help::ShowHelpPageOf(*tool.HelpPage);
  }
}

// Sets the top byte to full opacity and keeps the lower three: 0x00112233 becomes 0xFF112233.
runtime::Colour OpaqueColour(std::int32_t colour) {
  return static_cast<runtime::Colour>(colour) | 0xFF000000u;
}

// One line-series or single-line segment in the raster primitive of its line type.
void DrawSegmentInState(const DrawingObject &e, int state, int adjustableWidth) {
  // Rounds to the nearest pixel, halves away from zero, so 10.5 becomes 11; a plain cast would cut
  // it to 10 and shift the line.
  const int x1 = static_cast<int>(std::lround(e.X1));
  const int y1 = static_cast<int>(std::lround(e.Y1));
  const int x2 = static_cast<int>(std::lround(e.X2));
  const int y2 = static_cast<int>(std::lround(e.Y2));
  const auto colour = static_cast<runtime::Colour>(e.Colour);
  switch (state) {
  case S::WideSolid:
    DrawThickLine(x1, y1, x2, y2, Globals.BroadLineWidth, colour);
    break;
  case S::WideDashed:
    StrokeDashedLine(x1, y1, x2, y2, Globals.BroadLineWidth, colour);
    break;
  case S::WideDashDot:
    StrokeDashDotLine(x1, y1, x2, y2, Globals.BroadLineWidth, colour);
    break;
  case S::WideDashTwoDots:
    StrokeDashDotDotLine(x1, y1, x2, y2, Globals.BroadLineWidth, colour);
    break;
  case S::Adjustable:
    DrawThickLine(x1, y1, x2, y2, adjustableWidth, colour);
    break;
  // The line types without a case of their own are drawn as a plain line, without any width.
  default:
    runtime::DrawLineBetween(x1, y1, x2, y2, colour);
    break;
  }
}

// A single line by its own kind.
void DrawSingleLine(const DrawingObject &e) {
  const int x1 = static_cast<int>(std::lround(e.X1));
  const int y1 = static_cast<int>(std::lround(e.Y1));
  const int x2 = static_cast<int>(std::lround(e.X2));
  const int y2 = static_cast<int>(std::lround(e.Y2));
  const auto colour = static_cast<runtime::Colour>(e.Colour);
  switch (e.Kind) {
  case K::WideSolidLine:
    DrawThickLine(x1, y1, x2, y2, kBroadPreviewWidth, colour);
    break;
  case K::WideDashedLine:
    StrokeDashedLine(x1, y1, x2, y2, kBroadPreviewWidth, colour);
    break;
  case K::WideDashDotLine:
    DrawDashDotThickLine(x1, y1, x2, y2, kBroadPreviewWidth, colour, Globals.CellPixels);
    break;
  case K::WideDashDoubleDotLine:
    DrawDashDotDotThickLine(x1, y1, x2, y2, kBroadPreviewWidth, colour, Globals.CellPixels);
    break;
  // The width comes from the record's own Value, so single lines of different adjustable widths
  // keep them in one preview.
  case K::ThickLineOblique:
    DrawThickLine(x1, y1, x2, y2, AdjustablePreviewWidth(e.Value, Globals.CellPixels), colour);
    break;
  default:
    runtime::DrawLineBetween(x1, y1, x2, y2, colour);
    break;
  }
}

// Draws the lines under construction and, for a line series, also changes them: every segment
// takes the colour, kind and adjustable width set now. CommitLineSeries reads these fields back,
// so a style chosen halfway applies to the whole series as soon as it is previewed. Single lines
// are drawn with the style they already carry.
void PreviewLines() {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  const int state = LineTypeState();
  const int adjustable = AdjustablePreviewWidth(Globals.AdjustableLineWidth, Globals.CellPixels);
  for (DrawingObject &e : shell::EditList) {
    if (Globals.WorkMode == M::LineSeries) {
      e.Colour = Globals.DrawColour;
      e.Kind = NewLineKindOf(state);
      if (state == S::Adjustable) {
        e.Value = Globals.AdjustableLineWidth;
      }
      DrawSegmentInState(e, state, adjustable);
    } else {
      DrawSingleLine(e);
    }
  }
  runtime::EndDrawing();
}

// One fill per record, started at its first point. The fills run in list order, so a later one
// meets the picture the earlier ones left.
void PreviewFills() {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  for (const DrawingObject &e : shell::EditList) {
    runtime::FloodFillArea(static_cast<int>(std::lround(e.X1)), static_cast<int>(std::lround(e.Y1)),
                           kSeedColourArea, OpaqueColour(e.Colour));
  }
  runtime::EndDrawing();
}

void PreviewCurves() {
  // Ends a raster drawing that may still be open on the canvas before the vector drawing begins.
  runtime::EndDrawing();
  if (!runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(C::BoardCanvas))) {
    return;
  }
  const int colour = Globals.DrawColour;
  // A new colour reaches all elements of the series here, and from them the stored records. The
  // line type is not written into them; CommitCurveSeries reads it from the combo.
  for (DrawingObject &e : shell::EditList) {
    e.Colour = colour;
    // The colour's lowest byte is passed first: 0x332211 is split into 0x11, 0x22 and 0x33.
    runtime::SetVectorColour(colour & kChannelMask, (colour >> kGreenShift) & kChannelMask,
                             (colour >> kBlueShift) & kChannelMask, kOpaque);
    runtime::MovePathPen(e.X3, e.Y3);
    // The start point is repeated as the first control point, so (X1, Y1) alone bends the
    // previewed curve; (X2, Y2) is not read here.
    runtime::AppendPathCurve(e.X3, e.Y3, e.X1, e.Y1, e.X4, e.Y4);
    StrokePathInLineStyle(0, static_cast<runtime::Colour>(colour));
  }
  runtime::EndVectorDrawing();
}

// Converts the four points from canvas pixels to stored units: at zoom 2 an X1 of 150 is stored as
// 75. Colour, kind and widths are left to the caller, and a field that uses X3 for something else
// must be set after this call.
void ScaleAllPoints(DrawingObject &record, const DrawingObject &e) {
  const float zoom = Zoom();
  record.X1 = e.X1 / zoom;
  record.Y1 = e.Y1 / zoom;
  record.X2 = e.X2 / zoom;
  record.Y2 = e.Y2 / zoom;
  record.X3 = e.X3 / zoom;
  record.Y3 = e.Y3 / zoom;
  record.X4 = e.X4 / zoom;
  record.Y4 = e.Y4 / zoom;
}

// Closes a stored series with a record that carries the group's number, line kind and stroke width
// but sets no points of its own. It has the same kind as the segments, so code that goes by kind
// meets it too and has to tell it apart by its text.
void AddEndRecord(std::int32_t head, std::uint8_t kind, const DrawingObject &last, std::int32_t lineKind,
                  float width) {
  DrawingObject end = shell::NewObjectRecord();
  end.GroupId = head;
  end.Kind = kind;
  end.Colour = last.Colour;
  end.FillColour = last.FillColour;
  end.Text = QString::fromLatin1(kEndText);
  end.IntParam = lineKind;
  end.Value = width;
  shell::AddNewObject(end);
}

// Stores the curves with one style for the whole series, taken from the combo and the spins at
// this moment. EditList must not be empty, because the end record is made from its last element.
void CommitCurveSeries() {
  const CurveSeriesStyle style = CurveSeriesStyleOf(LineTypeState(), AdjustableWidthNow());
  std::int32_t head = 0;
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    // The first record's Id becomes the GroupId of them all: Ids 7, 8 and 9 are stored as group 7.
    // Zero stands for "no head yet".
    head = head == 0 ? record.Id : head;
    record.GroupId = head;
    ScaleAllPoints(record, e);
    record.Kind = K::CurveSeriesSegment;
    record.Colour = e.Colour;
    record.FillColour = e.FillColour;
    // The element's own kind survives as decimal text, since Kind now says curve series segment
    // and IntParam holds the line kind.
    record.Text = QString::number(e.Kind);
    record.IntParam = style.LineKind;
    record.Value = style.Value;
    shell::AddNewObject(record);
  }
  AddEndRecord(head, K::CurveSeriesSegment, shell::EditList.items().back(), style.LineKind, style.Value);
}

// Stores the segments with the kind each one carries, then the end record. As with the curves,
// EditList must not be empty.
void CommitLineSeries() {
  const float adjustable = AdjustableWidthNow();
  std::int32_t head = 0;
  float width = 0;
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    head = head == 0 ? record.Id : head;
    record.GroupId = head;
    Globals.MovedObjectId = head;
    ScaleAllPoints(record, e);
    record.Kind = K::LineSeriesSegment;
    record.Colour = e.Colour;
    record.FillColour = e.FillColour;
    record.Value = LineSeriesSegmentValue(e.Kind).value_or(0);
    // A kind without a stroke width leaves the last known one in place: if the first segment gives
    // 2 and the second gives none, the end record gets 2. With no width at all it gets 0.
    width = SeriesStrokeWidth(e.Kind, adjustable).value_or(width);
    record.IntParam = e.Kind;
    shell::AddNewObject(record);
  }
  const DrawingObject &last = shell::EditList.items().back();
  AddEndRecord(head, K::LineSeriesSegment, last, last.Kind, width);
}

// Stores every line as an object of its own, with its own Id as the group, so each can later be
// undone or moved alone. No end record is needed, and an empty list stores nothing. Modes other
// than the two series end up here as well.
void CommitSingleObjects() {
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    record.GroupId = record.Id;
    ScaleAllPoints(record, e);
    // The line's own width travels in X3, because Value takes the broad line width below. It must
    // follow ScaleAllPoints, which also writes X3, and is not divided by the zoom.
    record.X3 = e.Value;
    record.IntParam = e.IntParam;
    record.Kind = e.Kind;
    record.Colour = e.Colour;
    record.Value = static_cast<float>(Globals.BroadLineWidth);
    shell::AddNewObject(record);
  }
}

// After an undo the next segment starts where the removed one started, after a redo where
// the restored one ends. A curve element holds its bend in (X1, Y1) and (X2, Y2), its start
// in (X3, Y3) and its end in (X4, Y4).
FloatPoint StartOf(const DrawingObject &e) {
  return Globals.WorkMode == M::CurveSeries ? FloatPoint{e.X3, e.Y3} : FloatPoint{e.X1, e.Y1};
}

FloatPoint EndOf(const DrawingObject &e) {
  return Globals.WorkMode == M::CurveSeries ? FloatPoint{e.X4, e.Y4} : FloatPoint{e.X2, e.Y2};
}

// The full redraw comes first, since it wipes a line that was taken back; the remaining lines are
// then drawn on top.
void RedrawWithPreview() {
  RefreshBoardFull();
  DrawSeriesPreview();
}

// One side of the series' own undo: the lines built (undo button) or those taken back
// (redo button).
struct SeriesLineStack {
  shell::ObjectRecordList &Lines;
  int Button;
};

// Takes the last line of `from` over to the end of `to`, with MarkerTo on the point
// `markerAt` picks of it; `to`'s button is enabled and `from`'s disabled once it is empty.
void MoveLastSeriesLine(SeriesLineStack from, SeriesLineStack to,
                        FloatPoint (*markerAt)(const DrawingObject &)) {
  if (runtime::CountListElements(from.Lines) == 0) {
    return;
  }
  // A copy, not a reference: the element itself is deleted from its list below, while the copy
  // still serves the other list and the marker.
  const DrawingObject moved = from.Lines.items().back();
  runtime::StepToLastElement(to.Lines);
  *runtime::AddElementAfterCurrent(to.Lines) = moved;
  MarkerTo = markerAt(moved);
  runtime::StepToLastElement(from.Lines);
  runtime::DeleteCurrentElement(from.Lines);
  Enable(to.Button);
  if (runtime::CountListElements(from.Lines) == 0) {
    Enable(from.Button, false);
  }
  RedrawWithPreview();
}

// Draws one record of ObjectList by putting the list's current element on it.
void DrawRecordAt(shell::ObjectRecordList::iterator where) {
  // The list's current element stays on this record afterwards; code that depends on its position
  // must set it again.
  shell::ObjectList.cursor() = where;
  DrawObject();
}

} // namespace

void StartLineSeriesTool() {
  StartSeriesTool(kLineSeriesStart);
}

void StartSingleLinesTool() {
  StartSeriesTool(kSingleLinesStart);
}

void StartCurveSeriesTool() {
  StartSeriesTool(kCurveSeriesStart);
}

// The tool table picks the preview for the current mode. A mode without a row or without a figure
// preview draws nothing.
void DrawSeriesPreview() {
  if (const ToolRow *row = FindToolRow(Globals.WorkMode); row != nullptr && row->FigurePreview != nullptr) {
    row->FigurePreview();
  }
}

void DrawLineSeriesPreview() {
  PreviewLines();
}

void DrawFillPointsPreview() {
  PreviewFills();
}

void DrawCurveSeriesPreview() {
  PreviewCurves();
}

// Stores what EditList holds by the current mode, then clears up and leaves the tool. The mode is
// copied first, so the storing and the hiding of the panel go by the same value.
void CommitSeriesLines() {
  const int mode = Globals.WorkMode;
  const bool empty = runtime::CountListElements(shell::EditList) == 0;
  // An empty series stores nothing: there is no last segment to end it.
  if (!empty || !IsSeriesMode(mode)) {
    runtime::StepToLastElement(shell::ObjectList);
    if (mode == M::CurveSeries) {
      CommitCurveSeries();
    } else if (mode == M::LineSeries) {
      CommitLineSeries();
    } else {
      CommitSingleObjects();
    }
  }
  // Must follow the storing, which reads this list to its last element.
  runtime::EmptyList(shell::EditList);
  if (IsSeriesMode(mode)) {
    Show(C::ObjectFillPanel, false);
    Show(C::ObjectFillChoices, false);
    Show(C::CloseObjectButton, false);
  }
  shell::EnterIdleMode();
}

// Appends a finished segment. The lines taken back are dropped, because a redo would otherwise
// append one that no longer joins the new end.
void AddSeriesSegment(const DrawingObject &segment) {
  runtime::StepToLastElement(shell::EditList);
  *runtime::AddElementAfterCurrent(shell::EditList) = segment;
  runtime::EmptyList(shell::EditRedoList);
  Enable(C::UndoButton);
  Enable(C::RedoButton, false);
}

void UndoSeriesLine() {
  MoveLastSeriesLine({shell::EditList, C::UndoButton}, {shell::EditRedoList, C::RedoButton}, StartOf);
}

void RedoSeriesLine() {
  MoveLastSeriesLine({shell::EditRedoList, C::RedoButton}, {shell::EditList, C::UndoButton}, EndOf);
}

// Joins the last end point to the start of the first segment and switches from drawing to moving
// by steps. With a first segment starting at (10, 10) and MarkerTo at (80, 50), a line series gets
// a closing line from (80, 50) to (10, 10). In other modes no segment is added, but the controls
// change all the same.
void CloseSeriesFigure() {
  // Nothing under construction: there is no first point to close back to.
  if (runtime::CountListElements(shell::EditList) == 0) {
    return;
  }
  const int state = LineTypeState();
  // A reference into the list, so the new kind is written to the stored element and then handed on
  // to the closing line.
  DrawingObject &first = shell::EditList.items().front();
  first.Kind = NewLineKindOf(state);
  DrawingObject closing;
  closing.Colour = Globals.DrawColour;
  if (Globals.WorkMode == M::LineSeries) {
    if (state == S::Adjustable) {
      first.X3 = Globals.AdjustableLineWidth;
    }
    closing.X1 = MarkerTo.X;
    closing.Y1 = MarkerTo.Y;
    closing.X2 = first.X1;
    closing.Y2 = first.Y1;
    closing.Kind = first.Kind;
  } else if (Globals.WorkMode == M::CurveSeries) {
    // X3 of a curve element is its start point: the width must not overwrite it.
    closing.X1 = closing.X2 = closing.X3 = MarkerTo.X;
    // Both bend points lie on the start point, so the closing curve begins as a straight line.
    closing.Y1 = closing.Y2 = closing.Y3 = MarkerTo.Y;
    closing.X4 = first.X3;
    closing.Y4 = first.Y3;
    closing.IntParam = kCurveElementMark;
  }
  if (IsSeriesMode(Globals.WorkMode)) {
    runtime::StepToLastElement(shell::EditList);
    *runtime::AddElementAfterCurrent(shell::EditList) = closing;
    LineDragActive = 0;
    runtime::EmptyList(shell::EditRedoList);
    DrawSeriesPreview();
  }
  Show(C::CloseObjectButton, false);
  Show(C::ObjectFillPanel, false);
  Show(C::ObjectFillChoices, false);
  for (const int arrow : kArrowButtons) {
    Show(arrow);
  }
  Show(C::ObjectControlApplyButton);
  Show(C::ObjectControlArrows, false);
  Show(C::MoveToLastClickButton, false);
  ShowObjectControlWindow();
  Enable(C::ObjectControlApplyButton);
  // With the canvas disabled, the mouse can no longer add segments to the closed figure; the
  // arrows and the apply button remain.
  Enable(C::BoardCanvas, false);
  // MoveSeriesGroupByStep passes this value to SeriesStepOffset, so the stepping begins from 0.
  MarkerFrom.X = 0;
}

// Shifts a stored group by one step, gives it the current colour and line kind, and draws it.
// Records of other kinds in the group are made visible and drawn, but keep their place and style.
// A group number of zero or less means no group and changes nothing.
void MoveSeriesGroupByStep(int groupId, int direction) {
  if (groupId <= 0) {
    return;
  }
  // Worked out once for the whole group, so its records keep their position to one another.
  const StepOffset offset = SeriesStepOffset(direction, MarkerFrom.X);
  const float adjustable = AdjustableWidthNow();
  const std::int32_t newKind = Globals.NewLineKind;
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    DrawingObject &record = *at;
    if (!shell::IsInGroup(record, groupId)) {
      continue;
    }
    // Brings back records that LoadSeriesForEditing suppressed.
    record.Suppressed = 0;
    if (record.Kind == K::LineSeriesSegment || record.Kind == K::CurveSeriesSegment) {
      const bool curve = record.Kind == K::CurveSeriesSegment;
      record.X1 += offset.X;
      record.X2 += offset.X;
      record.Y1 += offset.Y;
      record.Y2 += offset.Y;
      if (curve) {
        record.X3 += offset.X;
        record.X4 += offset.X;
        record.Y3 += offset.Y;
        record.Y4 += offset.Y;
      }
      record.Colour = Globals.DrawColour;
      // A restyle to another line kind also takes the new kind's stroke width.
      if (record.IntParam != newKind) {
        // Segments of a line series take the segment value, while curves and end records take the
        // full stroke width, the same split as at the commit. A kind that yields no width leaves
        // Value as it was.
        const bool segment = record.Text != QLatin1String(kEndText);
        const auto width =
            segment && !curve ? LineSeriesSegmentValue(newKind) : SeriesStrokeWidth(newKind, adjustable);
        record.Value = width.value_or(record.Value);
      }
      // Written after the comparison above, which needs the old kind.
      record.IntParam = newKind;
    }
    DrawRecordAt(at);
  }
  runtime::EndDrawing();
}

// Copies the visible records of one series, its end record included, into EditList and suppresses
// the originals. The points stay in stored units. The work mode changes and EditList is emptied
// even when nothing matches; a second call for the same group finds its records suppressed and
// returns 1 with an empty list.
std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind) {
  Globals.WorkMode = M::EditListGroupMove;
  runtime::EmptyList(shell::EditList);
  std::uint8_t result = kNothingLoaded;
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    DrawingObject &record = *at;
    if (record.Kind != kind || record.GroupId != groupId || record.Suppressed != 0) {
      continue;
    }
    DrawingObject copy = record;
    copy.LabelX = 0;
    copy.LabelY = 0;
    copy.AngleOffset = 0;
    copy.Radius = 0;
    copy.Suppressed = 0;
    copy.ViewHidden = 0;
    runtime::StepToLastElement(shell::EditList);
    *runtime::AddElementAfterCurrent(shell::EditList) = copy;
    // With several records the last one decides the fill colour.
    Globals.CurrentFillColour = record.FillColour;
    // Drawn while the record is still unsuppressed; the mark follows on the next line.
    DrawRecordAt(at);
    record.Suppressed = 1;
    result = kEditedSeries;
  }
  runtime::EndDrawing();
  return result;
}

// Script documents come first, even while a tool is active. Otherwise ToolStepUndo decides between
// the last line under construction and the last stored group; RedoButtonPressed must test in the
// same order, so that a redo reverses the matching undo.
void UndoButtonPressed() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    shell::UndoScriptStep();
  } else if (Globals.ToolStepUndo == 1) {
    UndoSeriesLine();
  } else {
    shell::UndoLastObjectGroup();
  }
}

void RedoButtonPressed() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    shell::RedoScriptStep();
  } else if (Globals.ToolStepUndo == 1) {
    RedoSeriesLine();
  } else {
    shell::RedoLastObjectGroup();
  }
}

} // namespace board

/*
 * Runs the set square tool: a movable set square picture on the board, from whose centre a line is
 * previewed and stored. Panel changes and drags lead to PreviewSetSquareLine, which keeps the
 * centre and the zero side's angle in shared globals and asks for a quick redraw; the line itself
 * is painted during that redraw, through DrawSetSquareFeedback. Inserting works the line out again
 * from the panel and the sprite and adds it as a record. The tool has to be started first, because
 * the preview shows only while the set square is the active sprite. The descriptor at the end
 * hands the functions to the tool frame.
 */
#include "board/tools/instruments/set_square.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/board_view.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_replacement.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/instruments/set_square_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/events.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace S = LineTypeStates;
using runtime::RoundToInteger;
using shell::Globals;

constexpr qint64 kSetSquarePressed = 1;
constexpr int kSetSquareIconField = 0;
constexpr int kSetSquareHalfTurn = 180;
constexpr float kQuarterSheet = 4;
constexpr float kSetSquareMillimetresPerCell = 5;
constexpr float kTitleStripMillimetres = 34; // landscape sheets: the strip left of the drawing area
constexpr float kTitleBlockCells = 6;        // portrait sheets: the title block above the bottom margin
constexpr int kBroadPreview = 2;

// A control that does not exist counts as not ticked, so callers need no check of their own.
bool IsTicked(int control) {
  return toolcontrols::Valid(control) && runtime::GetControlState(control) != 0;
}

void SetText(int control, int value) {
  if (toolcontrols::Valid(control)) {
    runtime::SetControlText(control, runtime::FormatInteger(value));
  }
}

using toolcontrols::Enable;
using toolcontrols::Show;

// The panel's controls are the only store of these settings. They are read afresh for the preview
// and for the insert, so both work from what the panel shows at that moment.
SetSquareSettings ReadSettings() {
  SetSquareSettings s;
  s.Rotation = toolcontrols::SpinNumber(C::SetSquareTurnSpin);
  s.RightAngle = toolcontrols::SpinNumber(C::SetSquareAngleRight);
  s.LeftAngle = toolcontrols::SpinNumber(C::SetSquareAngleLeft);
  s.ZeroOnLeft = IsTicked(C::SetSquareZeroLeftOption);
  s.PlusHalfTurn = IsTicked(C::Add180Check);
  return s;
}

// Gives the end iterator when the set square is not on the board; callers compare with it before
// they use the result.
shell::BoardSpriteList::iterator FindSetSquare() {
  return FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::SetSquare);
}

// The centre of the set square: its top-left plus a quarter of the sheet width.
FloatPoint CentreOf(const shell::BoardSprite &sprite) {
  // The sheet width serves for both directions, which fits a square picture half a sheet wide.
  // With a sheet width of 800, a sprite at (100, 50) has its centre at (300, 250).
  const float quarter = Globals.SheetWidth / kQuarterSheet;
  return {sprite.X + quarter, sprite.Y + quarter};
}

// What the line is drawn and added from: the set square's centre, kept as the tool's
// anchor, and the angle of the zero side.
void KeepSetSquareState(const shell::BoardSprite &sprite, const SetSquareSettings &settings) {
  const FloatPoint centre = CentreOf(sprite);
  Globals.ToolAnchorX = centre.X;
  Globals.ToolAnchorY = centre.Y;
  InstrumentAngle = static_cast<float>(settings.ZeroOnLeft ? settings.LeftAngle : settings.RightAngle);
}

// The drawing area the preview stays in: below the title strip on portrait sheets, right
// of it on the others.
void ClipToDrawingArea() {
  const auto &g = Globals;
  const float millimetre = g.CellPixels / kSetSquareMillimetresPerCell;
  const float left = g.SheetBorder / 2 + g.MarginLeft;
  const float top = g.SheetBorder / 2 + g.MarginTop;
  const bool portrait = g.DocumentType == shell::DocumentTypeCodes::A4Portrait ||
                        g.DocumentType == shell::DocumentTypeCodes::A4PortraitThreeView;
  if (portrait) {
    // The height gives up six cells besides the margins: at 20 pixels per cell, 120 pixels above
    // the bottom margin stay free of the preview.
    runtime::ClipDrawing(
        RoundToInteger(left), RoundToInteger(top),
        RoundToInteger(g.SheetWidth - g.MarginLeft - g.MarginRight),
        RoundToInteger(g.SheetHeight - g.MarginTop - g.MarginBottom - kTitleBlockCells * g.CellPixels));
    return;
  }
  // At 20 pixels per cell a millimetre is 4 pixels and the strip 136. It is added to the left edge
  // and taken off the width, so the right edge stays at its margin.
  const float strip = kTitleStripMillimetres * millimetre;
  runtime::ClipDrawing(RoundToInteger(left + strip), RoundToInteger(top),
                       RoundToInteger(g.SheetWidth - g.MarginLeft - strip - g.MarginRight),
                       RoundToInteger(g.SheetHeight - g.MarginTop - g.MarginBottom));
}

void DrawPreviewLine(int x1, int y1, int x2, int y2) {
  const auto colour = static_cast<runtime::Colour>(Globals.DrawColour);
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  // The line type is read while drawing, so a new choice in the combo shows with the next redraw.
  // Without the combo the type is 0, the same fallback as in AddSetSquareLine.
  const int state = toolcontrols::Valid(C::LineStyleCombo)
                        ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
                        : 0;
  DrawLineOfType(state, x1, y1, x2, y2,
                 {.BroadWidth = kBroadPreview, .Cell = Globals.CellPixels, .Colour = colour},
                 kSetSquareLineCalls);
}

void StartSetSquare() {
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  SelectToolButton(C::SetSquareButton);
  Globals.WorkMode = shell::WorkModeCodes::SetSquare;
  for (const int control : {C::LineStyleCombo, C::ColourButton}) {
    Show(control);
    Enable(control);
  }
  Show(C::SetSquarePanel);
  // Nothing can be inserted until a preview has run; PreviewSetSquareLine enables the button
  // again.
  Enable(C::SetSquareInsertLineButton, false);
  ShowObjectControls(kStepMoveControls);
  KeepSpriteOnStow = 1;
  // The name has to be set before the preview below, since PreviewSetSquareLine redraws only when
  // the set square is the active sprite.
  Globals.ActiveSpriteName = shell::BoardItemNames::SetSquare.toString();
  if (const auto sprite = FindSetSquare(); sprite != shell::BoardSprites.items().end()) {
    // The home is kept without zoom and the position with it: a home of 150 opens at 300 when the
    // zoom factor is 2.
    sprite->X = sprite->HomeX * static_cast<float>(Globals.ZoomFactor);
    sprite->Y = sprite->HomeY * static_cast<float>(Globals.ZoomFactor);
    // At a higher zoom its home may lie out of view: it opens where the pupil looks.
    BringSpriteIntoView(*sprite);
  }
  if (toolcontrols::Valid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  if (toolcontrols::Valid(C::AngleAsDimensionCheck)) {
    runtime::SetControlState(C::AngleAsDimensionCheck, 0);
  }
  SetText(C::StepSpin, 0);
  Show(C::StepWidthLabel);
  Show(C::StepSpin);
  // The board is drawn once: with the set square's preview, or bare when no picture was made.
  if (RebuildSetSquareSprite()) {
    PreviewSetSquareLine();
  } else if (toolcontrols::Valid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  if (toolcontrols::Valid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kSetSquareIconField, shell::ImageNumbers::SetSquare);
  }
}

// Every panel change ends alike: the preview and the thumbnail follow, "Übernehmen" waits.
void PreviewAndOffer() {
  PreviewSetSquareLine();
  UpdateOrientationThumbnail();
  Enable(C::ObjectControlApplyButton);
}

} // namespace

void ActivateSetSquareTool() {
  shell::RestrictMenusForTool();
  // A second click on the button of the running tool must not start it again, which would put the
  // set square back at its home and clear the step width. Only the button's pressed state is
  // restored.
  if (IsToolInUse(shell::WorkModeCodes::SetSquare)) {
    if (toolcontrols::Valid(C::SetSquareButton)) {
      runtime::SetControlState(C::SetSquareButton, kSetSquarePressed);
    }
  } else {
    StartSetSquare();
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::SetSquareTool);
}

// Works out the line from the panel's current values and the sprite's current place rather than
// from the last preview, then stores it as a new object.
void AddSetSquareLine() {
  const int length = SetSquareLengthPixels(toolcontrols::SpinNumber(C::LineLengthSpin), Globals.CellPixels);
  if (length <= 0) {
    return; // a line of no length would be stored unseen
  }
  const SetSquareSettings settings = ReadSettings();
  if (const auto sprite = FindSetSquare(); sprite != shell::BoardSprites.items().end()) {
    KeepSetSquareState(*sprite, settings);
  } else {
    // Without a sprite there is no centre to read, so the line starts from the anchor kept last
    // and only the angle is renewed.
    InstrumentAngle = static_cast<float>(settings.ZeroOnLeft ? settings.LeftAngle : settings.RightAngle);
  }
  const int direction = SetSquareLineDirection(settings);
  const AngleMark mark = SetSquareAngleMark(settings);
  const SetSquareLinePoints p =
      MakeSetSquareLinePoints(Globals.ToolAnchorX, Globals.ToolAnchorY, length, direction, mark,
                              Globals.CellPixels, Globals.ZoomFactor);
  const int state = toolcontrols::Valid(C::LineStyleCombo)
                        ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
                        : 0;
  shell::DrawingObject record = shell::NewObjectRecord();
  StoreSetSquareLinePoints(p, record);
  // The label fields of a set square line carry the start and end of its angle mark, not a
  // position; the number beside the mark goes into Text.
  record.LabelX = mark.Start;
  record.LabelY = mark.End;
  // A line type for which the set square family has no kind is stored as a thin line.
  record.Kind = LineKindOf(LineFamily::SetSquare, state, 0).value_or(shell::ObjectKindCodes::ThinLine);
  record.Colour = Globals.DrawColour;
  record.Text = runtime::FormatInteger(mark.Label);
  // Value serves as a flag here: 1 when the angle is to appear as a dimension, otherwise 0.
  record.Value = IsTicked(C::AngleAsDimensionCheck) ? 1.0F : 0.0F;
  shell::AddNewObject(record);
  // The mode stays with the set square, so further lines can be added without choosing the tool
  // again.
  Globals.WorkMode = shell::WorkModeCodes::SetSquare;
}

// Paints nothing itself. It stores the centre and angle, then asks for a redraw, in the course of
// which DrawSetSquarePreviewLine draws the line. Callers therefore need no redraw of their own
// afterwards.
void PreviewSetSquareLine() {
  const auto sprite = FindSetSquare();
  if (Globals.ActiveSpriteName == shell::BoardItemNames::SetSquare &&
      sprite != shell::BoardSprites.items().end()) {
    KeepSetSquareState(*sprite, ReadSettings());
    if (toolcontrols::Valid(C::BoardCanvas)) {
      // The quick redraw draws the line with the set square (DrawSetSquarePreviewLine).
      Globals.QuickRedraw = 1;
      RedrawBoard(C::BoardCanvas, shell::BoardSprites);
    }
  }
  // Reached even when no redraw took place: a preview request makes the line insertable again
  // after an insert has disabled the button.
  Enable(C::SetSquareInsertLineButton);
}

// Takes the centre from the sprites handed in, not from the kept anchor, so the line fits the set
// square as it is drawn in this pass. It changes no tool state and leaves the clip as it found it.
void DrawSetSquarePreviewLine(const shell::BoardSpriteList &sprites) {
  const auto sprite = std::ranges::find(sprites, shell::BoardItemNames::SetSquare, &shell::BoardSprite::Name);
  if (Globals.ActiveSpriteName != shell::BoardItemNames::SetSquare || sprite == sprites.end()) {
    return;
  }
  const int length = SetSquareLengthPixels(toolcontrols::SpinNumber(C::LineLengthSpin), Globals.CellPixels);
  const FloatPoint centre = CentreOf(*sprite);
  const double t = SetSquareLineDirection(ReadSettings()) * std::numbers::pi / kSetSquareHalfTurn;
  const double x = centre.X;
  const double y = centre.Y;
  // Within the drawing area, and within the part of the canvas the caller draws.
  const std::optional<QRect> drawn = runtime::GetDrawingClip();
  ClipToDrawingArea();
  if (drawn) {
    // The drawing area's clip is read back and cut with the caller's. Should no clip be reported,
    // the caller's alone is used.
    const QRect both = runtime::GetDrawingClip().value_or(*drawn) & *drawn;
    runtime::ClipDrawing(both.x(), both.y(), both.width(), both.height());
  }
  // The sine is subtracted because y grows downwards: from (300, 250), a length of 200 at 90
  // degrees ends at (300, 50), straight above the centre.
  DrawPreviewLine(RoundToInteger(x), RoundToInteger(y), RoundToInteger(x + length * std::cos(t)),
                  RoundToInteger(y - length * std::sin(t)));
  // The caller goes on drawing after this, so it gets back exactly the clip it had, or none if it
  // had none.
  if (drawn) {
    runtime::ClipDrawing(drawn->x(), drawn->y(), drawn->width(), drawn->height());
  } else {
    runtime::UnclipDrawing();
  }
}

void ChooseSetSquareZeroLeft() {
  // Puts both scales back to their ends, 180 on the right and 0 on the left, and discards angles
  // typed before. The two values add up to 180, as they do after a typed change.
  SetText(C::SetSquareAngleRight, kSetSquareHalfTurn);
  SetText(C::SetSquareAngleLeft, 0);
  Enable(C::ObjectControlApplyButton);
}

void ChooseSetSquareZeroRight() {
  SetText(C::SetSquareAngleRight, 0);
  SetText(C::SetSquareAngleLeft, kSetSquareHalfTurn);
  Enable(C::ObjectControlApplyButton);
}

void ChangeSetSquareLeftAngle() {
  // The two spins show the same ray counted from opposite sides, so one is always 180 less the
  // other: 40 on the left gives 140 on the right.
  SetText(C::SetSquareAngleRight, kSetSquareHalfTurn - toolcontrols::SpinNumber(C::SetSquareAngleLeft));
  PreviewAndOffer();
}

void ChangeSetSquareRightAngle() {
  SetText(C::SetSquareAngleLeft, kSetSquareHalfTurn - toolcontrols::SpinNumber(C::SetSquareAngleRight));
  PreviewAndOffer();
}

void ChangeSetSquareLength() {
  PreviewAndOffer();
}

// The picture has to be rebuilt before the preview, because the turn is part of the picture; when
// no picture was made, the preview is left out.
void TurnSetSquare() {
  if (RebuildSetSquareSprite()) {
    PreviewSetSquareLine();
  }
  if (runtime::GetEventType() == runtime::ControlChanged) {
    // The tick belongs to the former turn, so a changed value clears it. The box is offered from
    // 180 degrees on: 200 shows it, 90 hides it.
    if (toolcontrols::Valid(C::Add180Check)) {
      runtime::SetControlState(C::Add180Check, 0);
    }
    Show(C::Add180Check, toolcontrols::SpinNumber(C::SetSquareTurnSpin) >= kSetSquareHalfTurn);
  } else {
    UpdateOrientationThumbnail();
  }
  Enable(C::ObjectControlApplyButton);
}

void InsertSetSquareLine() {
  AddSetSquareLine();
  // Disabled after the insert so that a second press does not store the same line twice. The next
  // preview or accepted drag step offers it again.
  Enable(C::SetSquareInsertLineButton, false);
  RefreshBoardFull();
}

void DrawSetSquareFeedback(const shell::BoardSpriteList &sprites) {
  // The sprites come first so that the crosshair and the preview line lie on top of the set
  // square's picture.
  DrawSpritesFeedback(sprites);
  if (Globals.ActiveSpriteName == shell::BoardItemNames::SegmentEndMarker) {
    if (const auto marker = std::ranges::find(sprites, Globals.ActiveSpriteName, &shell::BoardSprite::Name);
        marker != sprites.end()) {
      // Blending is set for the crosshair only; DrawPreviewLine goes back to the default mode
      // before it draws the line.
      runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
      DrawMarkerCrosshair(MarkerReferencePointOf(*marker), false);
    }
  }
  DrawSetSquarePreviewLine(sprites);
}

void MoveSetSquareTool(const BoardInput &input) {
  // The sprite has to move first: the marker's reference point is read from its new place and kept
  // in MarkerTo.
  MoveSprite(input);
  if (Globals.ActiveSpriteName != shell::BoardItemNames::SegmentEndMarker) {
    return;
  }
  const auto marker = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::SegmentEndMarker);
  if (marker != shell::BoardSprites.items().end()) {
    MarkerTo = MarkerReferencePointOf(*marker);
  }
}

void SetSquareTakesLineType(int state) {
  // The one type turned down here falls back to the thin line with a message; the others just
  // renew the preview.
  if (state == S::Adjustable) {
    RefuseLineType("Geodreieck", "Dicke Linie wird nicht unterstützt!", S::ThinLine);
  } else {
    PreviewSetSquareLine();
  }
}

void DragSetSquare(const BoardInput &input) {
  RulerDistanceText.clear();
  shell::BoardSprite *sprite = SpriteUnderDrag();
  if (sprite == nullptr) {
    return;
  }
  const FloatPoint corner = DragCandidateCorner(input);
  // A corner outside the bounds is ignored, not moved to the edge: the set square stays at its
  // last accepted place until the mouse comes back within them.
  if (SetSquareBounds(CurrentSheetFrame(), sprite->Width, sprite->Height).Holds(corner.X, corner.Y)) {
    sprite->X = corner.X;
    sprite->Y = corner.Y;
    Enable(C::SetSquareInsertLineButton);
  }
}

namespace {

// A release turns the set square in use into its new picture, redrawn by its preview.
bool RebuildSetSquareOnRelease() {
  if (!RebuildSetSquareSprite()) {
    return false;
  }
  PreviewSetSquareLine();
  return true;
}

// A step of the step buttons: the board, then the preview over it.
void RedrawSetSquareAfterStep() {
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  PreviewSetSquareLine();
}

// The instruments redraw their own preview when a setting changes.
constexpr ToolRow SetSquareRow() {
  // Starts from the common row for sprite tools and replaces only the entries named here; the rest
  // keep what SpriteToolRow gives them.
  ToolRow row = SpriteToolRow(shell::WorkModeCodes::SetSquare, AddSetSquareLine);
  row.Move = MoveSetSquareTool;
  row.LiveFeedback = DrawSetSquareFeedback;
  row.ColourChanged = PreviewSetSquareLine;
  row.LineTypeChanged = SetSquareTakesLineType;
  row.GuideLineChosen = PreviewSetSquareLine;
  return row;
}

constexpr ToolRow kSetSquareModes[] = {SetSquareRow()};
constexpr ToolButton kSetSquareButtons[] = {{.Button = C::SetSquareButton,
                                             .SettingsRow = shell::ToolSettingsRow::SetSquare,
                                             .Kept = SettingsKept::LineTypeAndColour,
                                             .Starter = ActivateSetSquareTool}};
constexpr int kSetSquarePanels[] = {C::SetSquarePanel};
constexpr ToolControl kSetSquarePanelControls[] = {
    {C::SetSquareInsertLineButton, InsertSetSquareLine},
    {C::SetSquareZeroRightOption, ChooseSetSquareZeroRight},
    {C::SetSquareZeroLeftOption, ChooseSetSquareZeroLeft},
    {C::SetSquareAngleLeft, ChangeSetSquareLeftAngle},
    {C::SetSquareAngleRight, ChangeSetSquareRightAngle},
    {C::LineLengthSpin, ChangeSetSquareLength},
    {C::SetSquareTurnSpin, TurnSetSquare},
};
// The move to the last click puts the set square's corner a quarter sheet width up and left
// of the point.
void MoveSetSquareToClick(shell::BoardSprite &setSquare, float x, float y) {
  // The reverse of CentreOf: the clicked point becomes the centre. With a sheet width of 800, a
  // click at (300, 250) puts the corner at (100, 50).
  setSquare.X = x - Globals.SheetWidth / 4;
  setSquare.Y = y - Globals.SheetWidth / 4;
}

// Its preview redraws the board itself: one redraw per drag step.
constexpr ToolSprite kSetSquareSprites[] = {{.Name = shell::BoardItemNames::SetSquare,
                                             .Drag = DragSetSquare,
                                             .Stowing = SpriteStowing::SaveHomeAndPark,
                                             .Step = StepItem::SetSquare,
                                             .Dragged = PreviewSetSquareLine,
                                             .Released = RebuildSetSquareOnRelease,
                                             .Stepped = RedrawSetSquareAfterStep,
                                             .MovedToClick = MoveSetSquareToClick}};

} // namespace

// Being constinit, the descriptor is filled in at compile time, so code that runs during static
// initialisation in another source file already finds it complete.
constinit const ToolDescriptor kSetSquareTool{.Name = "set square",
                                              .Modes = kSetSquareModes,
                                              .Buttons = kSetSquareButtons,
                                              .OptionPanels = kSetSquarePanels,
                                              .Sprites = kSetSquareSprites,
                                              .PanelControls = kSetSquarePanelControls};

} // namespace board

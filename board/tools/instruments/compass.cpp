/*
 * Runs the compass tool, from pressing its button to storing the drawn arc and taking a stored arc
 * back for editing. The panel's spins and the drag change the compass sprite and its rays, while
 * the arc preview waits in the edit list, from which DrawCompassPreview paints it.
 * CommitCompassArc then reads the spins and the sprite's centre anew and adds a lasting object.
 * Radius, zero direction and centre are shared through globals: CompassRadiusMm is in millimetres,
 * whereas CompassRadius serves the drag bounds in board pixels. Reopening fills the panel and the
 * sprite's home first and starts the tool afterwards, because the start places the sprite from its
 * home.
 */
#include "board/tools/instruments/compass.h"

#include "arithmetic/written_host.h"
#include "board/board_view.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_replacement.h"
#include "board/line_type_combo.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/reopening.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/instruments/compass_geometry.h"
#include "board/tools/instruments/compass_rays.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QPointF>
#include <algorithm>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace K = shell::ObjectKindCodes;
using shell::Globals;

constexpr qint64 kCompassButtonPressed = 1;
constexpr int kIconField = 0;
constexpr float kCentreDivisor = 2;
constexpr float kCompassArcStep = 1.0f;
constexpr float kCompassArcScale = 1.0f;

// Reads the text in the field, not Globals.CompassRadiusMm, so a number typed without stepping
// counts for the preview and the commit too. Without the control the radius is 0.
float RadiusMillimetres() {
  return toolcontrols::Valid(C::CompassRadiusSpin)
             ? static_cast<float>(runtime::ParseFloat(runtime::GetControlText(C::CompassRadiusSpin)))
             : 0.0F;
}

using toolcontrols::Enable;
using toolcontrols::Show;

// After every compass change "Linie einfügen" and "Übernehmen" are offered again.
void OfferCommit() {
  Enable(C::CompassInsertLineButton);
  Enable(C::ObjectControlApplyButton);
}

// A missing combo counts as state 0, and a state that has no compass arc kind falls back to the
// thin arc, so preview and stored object always get a kind.
std::uint8_t ArcKind() {
  const int state = toolcontrols::Valid(C::LineStyleCombo)
                        ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
                        : 0;
  return LineKindOf(LineFamily::CompassArc, state, 0).value_or(K::ThinArc);
}

// These are the kinds UpdateCompassPreview clears from the edit list. The rays have the dimension
// line kinds and therefore stay when the arc is replaced.
bool IsArcPreview(const shell::DrawingObject &element) {
  return element.Kind == K::GuideArc || element.Kind == K::WideArc || element.Kind == K::DashedArc ||
         element.Kind == K::ThinArc;
}

void StartCompass() {
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  SelectToolButton(C::CompassButton);
  Globals.WorkMode = shell::WorkModeCodes::Compass;
  for (const int control : {C::LineStyleCombo, C::ColourButton}) {
    Show(control);
    Enable(control);
  }
  Show(C::CompassPanel);
  shell::SetMenuItemsDisabled(shell::MenuNumbers::MainMenu, shell::MenuItemSets::ZoomAndPrintItems, true);
  for (const int control : kStepMoveControls) {
    Show(control);
  }
  if (toolcontrols::Valid(C::StepSpin)) {
    runtime::SetControlText(C::StepSpin, QStringLiteral("0"));
  }
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  Enable(C::ObjectControlApplyButton);
  // Set after ResetToolState, so that the reset above cannot undo it.
  KeepSpriteOnStow = 1;
  Globals.ActiveSpriteName = shell::BoardItemNames::Compass.toString();
  if (const auto sprite = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::Compass);
      sprite != shell::BoardSprites.items().end()) {
    // The home is kept at zoom 1: a HomeX of 120 at zoom factor 2 puts the sprite at 240. With a
    // width of 300 the anchor then becomes 240 + 150 - 1 = 389, in canvas pixels.
    sprite->X = sprite->HomeX * static_cast<float>(Globals.ZoomFactor);
    sprite->Y = sprite->HomeY * static_cast<float>(Globals.ZoomFactor);
    Globals.ToolAnchorX = sprite->X + sprite->Width / kCentreDivisor - 1;
    Globals.ToolAnchorY = sprite->Y + sprite->Height / kCentreDivisor - 1;
  }
  if (toolcontrols::Valid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
    RefreshBoardFull();
  }
  RebuildCompassSprite();
  // At a higher zoom its home may lie out of view: it opens, at its size, where the pupil
  // looks, and its rays go with it.
  if (const auto sprite = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::Compass);
      sprite != shell::BoardSprites.items().end()) {
    const QPointF home(sprite->X, sprite->Y);
    BringSpriteIntoView(*sprite);
    // The rays are set again only if the sprite was really shifted; otherwise those of the rebuild
    // still fit.
    if (QPointF(sprite->X, sprite->Y) != home) {
      SetCompassRays();
    }
  }
  // Nothing has been changed yet, so inserting stays off until OfferCommit or DragCompass enables
  // it. This has to come after the rebuild and the shift into view, as the last word on the
  // button.
  Enable(C::CompassInsertLineButton, false);
  if (toolcontrols::Valid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, shell::ImageNumbers::Compass);
  }
}

// The rays and the arc of the preview in the edit list, on the output open.
void DrawCompassPreview() {
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  for (const shell::DrawingObject &element : shell::EditList) {
    if (element.Page != Globals.CurrentPage) {
      continue;
    }
    const runtime::Colour colour = static_cast<runtime::Colour>(element.Colour);
    if (element.Kind == K::DimensionExtensionLine || element.Kind == K::HorizontalDimensionLine) {
      // The rays' ends are drawn as they stand, in canvas pixels, while the arc below is held at
      // zoom 1 and scaled when drawn.
      runtime::DrawLineBetween(runtime::RoundToInteger(element.X1), runtime::RoundToInteger(element.Y1),
                               runtime::RoundToInteger(element.X2), runtime::RoundToInteger(element.Y2),
                               colour);
      continue;
    }
    const bool thin = element.Kind == K::GuideArc || element.Kind == K::ThinArc;
    if (!thin && element.Kind != K::WideArc && element.Kind != K::DashedArc) {
      continue;
    }
    const float zoom = shell::StoredToCanvas(1.0f);
    const float width = thin ? 1.0f : static_cast<float>(Globals.BroadLineWidth);
    // Twice the centre's canvas height, the sum from which a y is subtracted to reflect it across
    // the centre. With Y1 = 100 and zoom 2 it is 400, so 150 reflects to 250 around the centre at
    // 200.
    const int mirror = runtime::RoundToInteger(2.0 * element.Y1 * zoom);
    // For arcs X2 and Y2 hold the start and end angles, not a point. The zero direction is added
    // here without wrapping: 350 with an offset of 90 is passed on as 440.
    const int start = runtime::RoundToInteger(element.X2 + element.AngleOffset);
    const int end = runtime::RoundToInteger(element.Y2 + element.AngleOffset);
    if (element.Kind == K::DashedArc) {
      DrawDashedArc(element.X1 * zoom, element.Y1 * zoom, element.X3 * zoom, element.Y3 * zoom,
                    element.X4 * zoom, element.Y4 * zoom, width, kCompassArcStep, kCompassArcScale, mirror,
                    colour, start, end, Globals.CellPixels);
    } else {
      DrawArc(element.X1 * zoom, element.Y1 * zoom, element.X3 * zoom, element.Y3 * zoom, element.X4 * zoom,
              element.Y4 * zoom, width, kCompassArcStep, kCompassArcScale, mirror, colour, start, end);
    }
  }
}

} // namespace

// Pressing the button while the compass is in use only keeps it pressed, so the arc being set up
// is not reset. The thumbnail and the help page are brought up to date either way.
void ActivateCompassTool() {
  shell::RestrictMenusForTool();
  if (IsToolInUse(shell::WorkModeCodes::Compass)) {
    if (toolcontrols::Valid(C::CompassButton)) {
      runtime::SetControlState(C::CompassButton, kCompassButtonPressed);
    }
  } else {
    StartCompass();
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::CompassTool);
}

// Rebuilds the arc preview from the spins and the tool anchor, which is read here in canvas pixels
// and divided by the zoom. A zoom factor of zero or less counts as 1, which keeps the division
// defined.
void UpdateCompassPreview() {
  const float millimetres = RadiusMillimetres();
  const auto zoom = static_cast<float>(Globals.ZoomFactor > 0 ? Globals.ZoomFactor : 1);
  const int start = toolcontrols::SpinNumber(C::ArcStartSpin);
  const int end = toolcontrols::SpinNumber(C::ArcEndSpin);
  const float offset = Globals.ArcAngleOffset;
  const double cx = Globals.ToolAnchorX / zoom;
  const double cy = Globals.ToolAnchorY / zoom;
  const ArcEnds ends =
      CompassArcEnds(cx, cy, millimetres, start, end, offset, Globals.CellPixels, Globals.ZoomFactor);
  shell::EditList.items().remove_if(IsArcPreview);
  // The cursor may have stood on an arc just removed, so it is set to the end before the list is
  // used further.
  shell::EditList.cursor() = shell::EditList.items().end();
  shell::DrawingObject preview;
  preview.X1 = static_cast<float>(cx);
  preview.Y1 = static_cast<float>(cy);
  preview.X2 = static_cast<float>(start);
  preview.Y2 = static_cast<float>(end);
  preview.X3 = static_cast<float>(ends.Start.x());
  preview.Y3 = static_cast<float>(ends.Start.y());
  preview.X4 = static_cast<float>(ends.End.x());
  preview.Y4 = static_cast<float>(ends.End.y());
  preview.Page = Globals.CurrentPage;
  preview.AngleOffset = offset;
  preview.Kind = ArcKind();
  preview.Colour = Globals.DrawColour;
  // At the front the arc is painted before the rays already in the list, which therefore lie over
  // it.
  shell::EditList.items().push_front(preview);
}

// The end angle comes before the start angle here, the reverse of CompassArcEnds; swapped
// arguments would compile and give the complementary arc. The centre is expected at zoom 1 and the
// radius in millimetres.
void AddCompassObject(float centreX, float centreY, float radius, std::int32_t endAngle,
                      std::int32_t startAngle) {
  const ArcEnds ends = CompassArcEnds(centreX, centreY, radius, startAngle, endAngle, Globals.ArcAngleOffset,
                                      Globals.CellPixels, Globals.ZoomFactor);
  shell::DrawingObject record = shell::NewObjectRecord();
  record.X1 = centreX;
  record.Y1 = centreY;
  record.X2 = static_cast<float>(startAngle);
  record.Y2 = static_cast<float>(endAngle);
  record.X3 = static_cast<float>(ends.Start.x());
  record.Y3 = static_cast<float>(ends.Start.y());
  record.X4 = static_cast<float>(ends.End.x());
  record.Y4 = static_cast<float>(ends.End.y());
  record.Radius = radius;
  record.AngleOffset = Globals.ArcAngleOffset;
  record.Kind = ArcKind();
  record.Colour = Globals.DrawColour;
  shell::AddNewObject(record);
}

void CommitCompassArc() {
  // The radius in millimetres stays local: CompassRadius keeps the board pixels the drag's
  // bounds read.
  const float millimetres = RadiusMillimetres();
  const int start = toolcontrols::SpinNumber(C::ArcStartSpin);
  const int end = toolcontrols::SpinNumber(C::ArcEndSpin);
  const auto zoom = static_cast<float>(Globals.ZoomFactor > 0 ? Globals.ZoomFactor : 1);
  if (const auto sprite = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::Compass);
      sprite != shell::BoardSprites.items().end()) {
    // The centre comes from where the sprite stands now, so steps and drags count. At zoom 2 a
    // sprite at 240 with width 300 gives (240 + 150) / 2 = 195, the zoom-1 value the object
    // stores. Without a sprite the anchor is used as it is.
    Globals.ToolAnchorX = (sprite->X + sprite->Width / kCentreDivisor) / zoom;
    Globals.ToolAnchorY = (sprite->Y + sprite->Height / kCentreDivisor) / zoom;
  }
  AddCompassObject(Globals.ToolAnchorX, Globals.ToolAnchorY, millimetres, end, start);
}

// Events other than a change only refresh the thumbnail. A change moves just the start ray, since
// the end ray and the compass picture do not depend on this angle.
void ChangeCompassStartAngle() {
  if (runtime::GetEventType() != runtime::ControlChanged) {
    UpdateOrientationThumbnail();
    return;
  }
  SetCompassStartRay();
  OfferCommit();
}

void ChangeCompassEndAngle() {
  if (runtime::GetEventType() != runtime::ControlChanged) {
    UpdateOrientationThumbnail();
    return;
  }
  SetCompassEndRay();
  OfferCommit();
}

// Reacts to the spin's up and down steps alone. The next radius is worked out from
// Globals.CompassRadiusMm, not from the field's text.
void StepCompassRadius() {
  const int type = runtime::GetEventType();
  if (type != runtime::ControlSteppedUp && type != runtime::ControlSteppedDown) {
    return;
  }
  Globals.CompassRadiusMm = SteppedCompassRadius(Globals.CompassRadiusMm, type);
  if (toolcontrols::Valid(C::CompassRadiusSpin)) {
    // The field is written before the rebuild because RadiusMillimetres reads it; a preview made
    // in between would otherwise still have the old radius.
    runtime::SetControlText(C::CompassRadiusSpin, CompassRadiusText(Globals.CompassRadiusMm));
  }
  RebuildCompassSprite();
  OfferCommit();
  UpdateOrientationThumbnail();
}

void ChangeCompassZeroDirection() {
  if (runtime::GetEventType() != runtime::ControlChanged) {
    UpdateOrientationThumbnail();
    return;
  }
  Globals.ArcAngleOffset = static_cast<float>(toolcontrols::SpinNumber(C::ArcOffsetSpin));
  // The zero direction is added to both angles, so the whole compass is rebuilt here and not a
  // single ray.
  RebuildCompassSprite();
  OfferCommit();
}

// Once the arc is stored the button goes off until the next change, so a second press cannot add
// the same arc again. The full refresh follows the commit so that it can show the new object.
void InsertCompassArc() {
  CommitCompassArc();
  Enable(C::CompassInsertLineButton, false);
  RefreshBoardFull();
}

} // namespace board

namespace board {

// The sprites go first and the preview second, so the rays and the arc are painted over the
// compass picture.
void DrawCompassFeedback(const shell::BoardSpriteList &sprites) {
  DrawSpritesFeedback(sprites);
  DrawCompassPreview();
}

void RedrawCompassRays() {
  SetCompassRays();
}

// States from WideDashDot upwards are refused with a message and the thin line is handed over as
// the replacement; lower states only need the rays redrawn. This relies on the permitted states
// being numbered below WideDashDot.
void CompassTakesLineType(int state) {
  if (state >= LineTypeStates::WideDashDot) {
    RefuseLineType("Zirkel", "Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!",
                   LineTypeStates::ThinLine);
  } else {
    RedrawCompassRays();
  }
}

void DragCompass(const BoardInput &input) {
  shell::BoardSprite *sprite = SpriteUnderDrag();
  if (sprite == nullptr) {
    return;
  }
  const FloatPoint corner = DragCandidateCorner(input);
  // Both coordinates are tested together: if either leaves the bounds, the compass stays at its
  // last accepted place and does not slide along the edge. The bounds take CompassRadius in
  // pixels, so that value has to match the current zoom.
  if (CompassBounds(CurrentSheetFrame(), CompassRadius).Holds(corner.X, corner.Y)) {
    sprite->X = corner.X;
    sprite->Y = corner.Y;
    PlaceCompassRays();
    toolcontrols::Enable(C::CompassInsertLineButton);
  }
}

namespace {

// A step of the step buttons: the rays at the compass's new place, then the board.
void RedrawCompassAfterStep() {
  PlaceCompassRays();
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

// The instruments redraw their own preview when a setting changes.
constexpr ToolRow CompassRow() {
  // Colour and guide line choices go straight to the rays, while a line type passes through
  // CompassTakesLineType, which can refuse it.
  ToolRow row = SpriteToolRow(shell::WorkModeCodes::Compass, CommitCompassArc);
  row.LiveFeedback = DrawCompassFeedback;
  row.ColourChanged = RedrawCompassRays;
  row.LineTypeChanged = CompassTakesLineType;
  row.GuideLineChosen = RedrawCompassRays;
  return row;
}

constexpr ToolRow kCompassModes[] = {CompassRow()};
constexpr ToolButton kCompassButtons[] = {{.Button = C::CompassButton,
                                           .SettingsRow = shell::ToolSettingsRow::Compass,
                                           .Kept = SettingsKept::LineTypeAndColour,
                                           .Starter = ActivateCompassTool}};
constexpr int kCompassPanels[] = {C::CompassPanel};
constexpr ToolControl kCompassPanelControls[] = {
    {C::CompassInsertLineButton, InsertCompassArc}, {C::CompassRadiusSpin, StepCompassRadius},
    {C::ArcStartSpin, ChangeCompassStartAngle},     {C::ArcEndSpin, ChangeCompassEndAngle},
    {C::ArcOffsetSpin, ChangeCompassZeroDirection},
};
// The move to the last click centres the compass on the point, with its rays.
void MoveCompassToClick(shell::BoardSprite &compass, float x, float y) {
  // The sprite is placed by its corner, so half its size is taken off: a click at x = 500 with a
  // width of 300 puts X at 350.
  compass.X = x - compass.Width / 2;
  compass.Y = y - compass.Height / 2;
  PlaceCompassRays();
}

// Stowing saves the home position, from which StartCompass later places the sprite again at the
// zoom then in force.
constexpr ToolSprite kCompassSprites[] = {{.Name = shell::BoardItemNames::Compass,
                                           .Drag = DragCompass,
                                           .Stowing = SpriteStowing::SaveHomeAndPark,
                                           .Step = StepItem::Compass,
                                           .Stepped = RedrawCompassAfterStep,
                                           .MovedToClick = MoveCompassToClick,
                                           .Refreshed = SetCompassRays}};

// The panel and the picture take the arc's radius, angles and zero direction; the compass
// stands around the arc's centre.
void SetCompassToArc(const shell::DrawingObject &arc) {
  Globals.CompassRadiusMm = arc.Radius;
  // Holds millimetres only for the moment; ReopenInCompass replaces it with the pixel radius once
  // the tool has started.
  CompassRadius = arc.Radius;
  Globals.ArcAngleOffset = arc.AngleOffset;
  const ArcSpinTexts texts = ArcSpinTextsOf(arc);
  toolcontrols::SetText(C::ArcOffsetSpin, texts.Offset);
  toolcontrols::SetText(C::CompassRadiusSpin, texts.Radius);
  toolcontrols::SetText(C::ArcStartSpin, texts.Start);
  toolcontrols::SetText(C::ArcEndSpin, texts.End);
  if (const auto compass = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::Compass);
      compass != shell::BoardSprites.items().end()) {
    const CompassPlacement place = CompassPlacementOf(arc, Globals.CellPixels, ReopenZoom());
    // The home matters most here: StartCompass computes X and Y again from it, so a place written
    // to X and Y alone would be lost when the tool starts.
    compass->HomeX = place.HomeX;
    compass->HomeY = place.HomeY;
    compass->X = place.HomeX * ReopenZoom();
    compass->Y = place.HomeY * ReopenZoom();
    compass->Width = place.Side;
    compass->Height = place.Side;
  }
}

// An arc taken back into the compass: its radius, angles, zero direction, colour and line
// type, the compass picture and its rays rebuilt around it.
bool ReopenInCompass(const shell::DrawingObject &arc) {
  // An arc kind missing from the table is turned down before any global, control or sprite has
  // been touched.
  const auto *kind = std::ranges::find(kCompassReopenedKinds, arc.Kind, &CompassArcKind::Kind);
  if (kind == std::ranges::end(kCompassReopenedKinds)) {
    return false;
  }
  SetCompassToArc(arc);
  // The arc's values must be in place by now, since starting the tool places the sprite from its
  // home and rebuilds the picture.
  StartToolKeepingReopenedObject(ActivateCompassTool);
  TakeReopenedColour(arc.Colour);
  ShowReopenedLineType(kind->LineTypeState);
  // The pixel radius is set before the rebuild and replaces the millimetres left by
  // SetCompassToArc, so the drag bounds are right from the first move.
  CompassRadius = CompassRadiusPixels(arc.Radius, Globals.CellPixels);
  RebuildCompassSprite();
  ShowTechnicalDrawingBar();
  for (const int control : {C::ColourButton, C::LineStyleCombo}) {
    Show(control);
    Enable(control);
  }
  // Reports whether the compass mode is really on, not merely that the steps above were run.
  return IsToolInUse(shell::WorkModeCodes::Compass);
}

// Derived from the same table ReopenInCompass searches, so a kind added there is both announced by
// the descriptor and accepted on reopening.
constexpr auto kCompassArcKinds = KindsOfRows(kCompassReopenedKinds);

} // namespace

// With constinit the descriptor is complete before any dynamic initialisation, so other static
// objects can refer to it whatever the order of initialisation.
constinit const ToolDescriptor kCompassTool{.Name = "compass",
                                            .Modes = kCompassModes,
                                            .Buttons = kCompassButtons,
                                            .OptionPanels = kCompassPanels,
                                            .Sprites = kCompassSprites,
                                            .PanelControls = kCompassPanelControls,
                                            .Reopens = {kCompassArcKinds, ReopenInCompass}};

} // namespace board

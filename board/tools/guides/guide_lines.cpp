/*
 * Runs the page rulers for full-page guide lines: starting the tool, stepping a ruler, switching
 * between the two rulers and adding a line at the mark. Each ruler's position lives in its sprite
 * (Y for the horizontal one, X for the vertical one) and its reading in HorizontalRulerReading or
 * VerticalRulerReading, and the two must change together. Globals.ActiveSpriteName decides which
 * spin may step, while the state of the switch button decides which ruler a new line is taken
 * from. The arithmetic comes from the geometry functions, which get the sheet afresh on each call.
 */
#include "board/tools/guides/guide_lines.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/sprite_replacement.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/guides/guide_line_zero.h"
#include "board/tools/guides/guide_lines_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/program_procedures.h"

#include <cmath>
#include <cstdlib>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Names = shell::BoardItemNames;
namespace Kinds = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace SettingsRow = shell::ToolSettingsRow;
using shell::Globals;

constexpr qint64 kGuideLineControlPressed = 1;
constexpr qint64 kGuideLineControlReleased = 0;
constexpr int kGuideLineStatusIconField = 0;
constexpr float kParkingSheets = 1; // a parked ruler lies one sheet border beyond the sheet

const QString kZeroText = QStringLiteral("0");
const QString kRefusalText =
    QStringLiteral("Ganzseitige Hilfslinien können im Transparentebene nicht verwendet werden!\n\n\n"
                   "Klick auf Menütitel [ObjektTransparentebene] und dann auf [Alles anzeigen]\n");

// Shown when the tool starts. The four arrow buttons are missing here because ShowRulerArrows
// shows just the pair that fits the ruler in use.
constexpr int kGuideLineObjectControls[] = {C::ObjectControlApplyButton,
                                            C::MoveToLastClickButton,
                                            C::StepLabel,
                                            C::StepThirtyButton,
                                            C::StepOneButton,
                                            C::StepWidthLabel,
                                            C::StepSpin};

using toolcontrols::Enable;
using toolcontrols::SetState;
using toolcontrols::SetText;
using toolcontrols::Show;
using toolcontrols::Valid;

// An invalid control gives an empty string, which differs from "0", so the zero test in
// AddGuideLineAtRulerMark does not stop on it.
QString Text(int control) {
  return Valid(control) ? runtime::GetControlText(control) : QString();
}
bool IsOn(int control) {
  return Valid(control) && runtime::GetControlState(control) != 0;
}

// Returns a pointer into the shared sprite list, not a copy, so writing X or Y through it moves
// the ruler on the board. It is null when the list has no sprite of that name, and callers have to
// check.
shell::BoardSprite *Ruler(QStringView name) {
  const auto found = FindFirstSprite(shell::BoardSprites, name);
  return found == shell::BoardSprites.items().end() ? nullptr : &*found;
}

// The switch button itself is the state: pressed means vertical, released or invalid means
// horizontal.
bool VerticalInUse() {
  return IsOn(C::RulerSwitchButton);
}

// The up and down arrows of the object-control window for "LinealW", left and right for
// "LinealS".
void ShowRulerArrows(PageRuler ruler) {
  const bool vertical = ruler == PageRuler::Vertical;
  Show(C::StepMoveLeft, vertical);
  Show(C::StepMoveRight, vertical);
  Show(C::StepMoveUp, !vertical);
  Show(C::StepMoveDown, !vertical);
}

void ShowRulerSpin(PageRuler ruler) {
  Show(C::HorizontalRulerSpin, ruler == PageRuler::Horizontal);
  Show(C::VerticalRulerSpin, ruler == PageRuler::Vertical);
}

// Without a valid canvas nothing happens, and the QuickRedraw flag is not set either.
void QuickRedrawKept() {
  if (Valid(C::BoardCanvas)) {
    Globals.QuickRedraw = 1;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

// The transparent layers have no full-page guide lines: the tool says so and ends.
void RefuseOnTransparentLayer() {
  // The button is released after the message, so the panel does not show a tool as pressed that
  // never started.
  runtime::ShowMessageBox(QStringLiteral("Info"), kRefusalText);
  SetState(C::GuideLinesButton, kGuideLineControlReleased);
  shell::EnterIdleMode();
}

void ShowGuideLineObjectControls() {
  for (const int control : kGuideLineObjectControls) {
    Show(control);
  }
  // The tool starts with the horizontal ruler, so the up and down arrows are the ones shown.
  // SwitchPageRuler swaps the pair later.
  ShowRulerArrows(PageRuler::Horizontal);
  Show(C::StepMovePad, false);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  // The main window is activated after the object-control window has been shown, so the main
  // window ends up as the active one.
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  Enable(C::ObjectControlApplyButton);
}

// The reading of a ruler's place as the shared ruler geometry gives it; 0 outside its
// stretches. The ruler spins count on from it.
float ReadingAt(PageRuler ruler, const PageRulerSheet &sheet, float place) {
  // The shared geometry may give a signed reading; the spins work with its absolute value, so both
  // sides of an axis count upwards from 0.
  const auto span = PageRulerSpanAt(ruler, sheet, place);
  return span ? static_cast<float>(std::abs(PageRulerReading(*span, place, sheet.Cell))) : 0.0F;
}

// Sets up the tool from scratch with the horizontal ruler. The earlier tool is reset and its step
// controls are hidden before this tool's own controls are shown; keep that order, or the hiding
// would follow the showing.
void StartGuideLines() {
  Globals.WorkMode = shell::WorkModeCodes::NoTool;
  SelectToolButton(C::GuideLinesButton);
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  shell::HideStepMoveControls();
  ShowGuideLineObjectControls();
  // The switch is released because the start uses the horizontal ruler, and VerticalInUse reads
  // this button when a line is added.
  SetState(C::RulerSwitchButton, kGuideLineControlReleased);
  Show(C::RulerSwitchButton);
  KeepSpriteOnStow = 1;
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  // Here the returned place serves only to tell whether the sheet has page rulers. The ruler
  // itself goes to its stored home height at the current zoom, and the reading is then worked out
  // from that height.
  if (SwitchedRulerPlace(PageRuler::Horizontal, sheet)) {
    if (shell::BoardSprite *ruler = Ruler(Names::HorizontalPageRuler)) {
      ruler->Y = shell::StoredToCanvas(ruler->HomeY);
      HorizontalRulerReading = ReadingAt(PageRuler::Horizontal, sheet, ruler->Y);
      // A reading of 0 needs the text from SwitchedSpinText: on plain sheets it is "0", which
      // keeps AddGuideLineAtRulerMark from adding a line, while "0.0" on three-view sheets lets it
      // through.
      SetText(C::HorizontalRulerSpin,
              HorizontalRulerReading > 0
                  ? RulerReadingText(HorizontalRulerReading)
                  : QString::fromLatin1(SwitchedSpinText(PageRuler::Horizontal, sheet.DocumentType)));
    }
    // StepPageRuler compares against this name, so without it the spin's arrows would move
    // nothing.
    Globals.ActiveSpriteName = Names::HorizontalPageRuler.toString();
  }
  Show(C::PageRulerPanel);
  // The insert button starts disabled; the first arrow step enables it.
  Enable(C::RulerInsertLineButton, false);
  ShowRulerSpin(PageRuler::Horizontal);
  Show(C::ColourButton);
  Enable(C::ColourButton);
  if (Valid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
}

// One arrow step of a ruler spin, only while its ruler is the sprite in use; a typed
// change moves nothing.
void StepPageRuler(PageRuler which) {
  const int type = runtime::GetEventType();
  if (type != runtime::ControlSteppedUp && type != runtime::ControlSteppedDown) {
    return;
  }
  const bool vertical = which == PageRuler::Vertical;
  const QStringView name = vertical ? Names::VerticalPageRuler : Names::HorizontalPageRuler;
  if (Globals.ActiveSpriteName != name) {
    return;
  }
  shell::BoardSprite *ruler = Ruler(name);
  if (ruler == nullptr) {
    return;
  }
  // Refreshed at each step because the zoom may have changed since the last one. A level without a
  // table entry passes the old correction through.
  RulerZoomCorrection = RulerZoomCorrectionAt(Globals.ZoomLevel, RulerZoomCorrection);
  // These references pick the reading and, below, the coordinate of the ruler being stepped, so
  // the rest of the function serves both rulers. Assigning to them writes the shared reading and
  // the sprite directly.
  float &reading = vertical ? VerticalRulerReading : HorizontalRulerReading;
  // The down arrow raises the reading and the up arrow lowers it: from 2.3, down gives 2.4 and up
  // gives 2.2.
  const float stepped = SteppedRulerReading(reading, type == runtime::ControlSteppedDown);
  // The place is computed from the number as it will be displayed, by way of its text, so the
  // ruler stands where the spin says.
  const QString text = RulerReadingText(stepped);
  float &place = vertical ? ruler->X : ruler->Y;
  // The reading says where the ruler stands: a step the ruler cannot take leaves both.
  if (const auto next =
          SteppedRulerPlace(which, CurrentPageRulerSheet(), place, text.toFloat(), RulerZoomCorrection)) {
    place = *next;
    reading = stepped;
  }
  // The text is written back even after a refused step: the spin has already changed its own text,
  // and this restores the last reading that was accepted.
  SetText(vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin, RulerReadingText(reading));
  // Goes through ShowRulerDistance so that the label keeps counting from the zero mark while that
  // is on.
  ShowRulerDistance(reading);
  QuickRedrawKept();
  Enable(C::RulerInsertLineButton);
  Enable(C::ObjectControlApplyButton);
}

// The guide lines commit at the ruler mark; the mode has no tool of its own.
constexpr ToolRow kGuideLinesModes[] = {SpriteToolRow(M::NoTool, AddGuideLineAtRulerMark)};
constexpr ToolButton kGuideLinesButtons[] = {{.Button = C::GuideLinesButton,
                                              .SettingsRow = SettingsRow::GuideLines,
                                              .Kept = SettingsKept::ColourOnly,
                                              .Starter = StartGuideLineTool}};

} // namespace

constinit const ToolDescriptor kGuideLinesTool{
    .Name = "guide lines", .Modes = kGuideLinesModes, .Buttons = kGuideLinesButtons};

void StartGuideLineTool() {
  // The layer is tested before the menus or the tool state are touched, so a refusal needs nothing
  // undone except the button and the mode.
  if (Globals.CurrentLayer > 0) {
    RefuseOnTransparentLayer();
    return;
  }
  shell::RestrictMenusForTool();
  // Starting the tool while it is already in use only presses the button again; the ruler, its
  // reading and the zero mark stay as they are.
  if (IsToolInUse(shell::WorkModeCodes::NoTool)) {
    SetState(C::GuideLinesButton, kGuideLineControlPressed);
  } else {
    StartGuideLines();
  }
  UpdateOrientationThumbnail();
  QuickRedrawKept();
  if (Valid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kGuideLineStatusIconField,
                                 shell::ImageNumbers::RulerHorizontal);
  }
  help::ShowHelpPageOf(help::HelpPlace::GuideLineTool);
}

void AddGuideLineAtRulerMark() {
  // The record is taken before the zero test below. Moving it after the test would change the
  // object numbering, since a ruler at "0" uses up an id too.
  shell::DrawingObject record = shell::NewObjectRecord();
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  // Scaling 1 stored unit to the canvas gives the zoom factor, by which the geometry divides to
  // get back to stored units.
  const float zoom = shell::StoredToCanvas(1.0F);
  const bool vertical = VerticalInUse();
  const shell::BoardSprite *ruler = Ruler(vertical ? Names::VerticalPageRuler : Names::HorizontalPageRuler);
  // This compares text, not numbers: "0" adds nothing, but "0.0" does add a line at the zero mark.
  if (Text(vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin) == kZeroText) {
    return;
  }
  GuideLineEnds ends;
  if (vertical) {
    // Without a ruler sprite the line is placed at coordinate 0.
    ends = VerticalGuideLine(sheet, ruler != nullptr ? ruler->X : 0.0F, zoom, Globals.PaperStyle,
                             Globals.RulingClass);
    record.Kind = Kinds::VerticalGuideLine;
  } else {
    ends = HorizontalGuideLine(sheet, ruler != nullptr ? ruler->Y : 0.0F, zoom);
    record.Kind = Kinds::HorizontalGuideLine;
  }
  record.X1 = ends.X1;
  record.Y1 = ends.Y1;
  record.X2 = ends.X2;
  record.Y2 = ends.Y2;
  record.Colour = Globals.DrawColour;
  shell::AddNewObject(record);
}

// Changes over to the ruler chosen by the switch button: the other ruler is parked, both readings
// restart, and the chosen ruler goes to its start place. The insert button stays disabled until a
// step is made.
void SwitchPageRuler() {
  Enable(C::RulerInsertLineButton, false);
  StowToolSprites();
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  const float parkedX = Globals.SheetWidth + Globals.SheetBorder * kParkingSheets;
  const float parkedY = Globals.SheetHeight + Globals.SheetBorder * kParkingSheets;
  shell::BoardSprite *horizontal = Ruler(Names::HorizontalPageRuler);
  shell::BoardSprite *vertical = Ruler(Names::VerticalPageRuler);
  const PageRuler which = VerticalInUse() ? PageRuler::Vertical : PageRuler::Horizontal;
  shell::BoardSprite *inUse = which == PageRuler::Vertical ? vertical : horizontal;
  shell::BoardSprite *other = which == PageRuler::Vertical ? horizontal : vertical;
  if (other != nullptr) {
    // The horizontal ruler is parked below the sheet at X 0, the vertical one to its right at Y 0.
    // With a sheet 800 wide and a border of 20, the vertical ruler goes to X 820.
    other->X = which == PageRuler::Vertical ? 0.0F : parkedX;
    other->Y = which == PageRuler::Vertical ? parkedY : 0.0F;
  }
  HorizontalRulerReading = 0;
  VerticalRulerReading = 0;
  // The vertical spin is shown before the place is known, so it appears on sheets without page
  // rulers too.
  if (which == PageRuler::Vertical) {
    ShowRulerSpin(which);
  }
  // Where the sheet offers a place, the sprite, reading, spin text, active name, spin and arrows
  // all change together. Where it offers none, the vertical ruler still becomes the active sprite
  // with its arrows, while for the horizontal one name and arrows stay unchanged.
  if (const auto place = SwitchedRulerPlace(which, sheet)) {
    if (inUse != nullptr) {
      (which == PageRuler::Vertical ? inUse->X : inUse->Y) = *place;
      (which == PageRuler::Vertical ? inUse->Y : inUse->X) = 0;
    }
    // Usually 0, but the vertical ruler on the blank A3 sheet starts beyond its zero line and so
    // begins with a positive reading.
    const float reading = SwitchedRulerReading(which, sheet);
    (which == PageRuler::Vertical ? VerticalRulerReading : HorizontalRulerReading) = reading;
    const QString text = reading > 0 ? RulerReadingText(reading)
                                     : QString::fromLatin1(SwitchedSpinText(which, sheet.DocumentType));
    SetText(which == PageRuler::Vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin, text);
    Globals.ActiveSpriteName =
        (which == PageRuler::Vertical ? Names::VerticalPageRuler : Names::HorizontalPageRuler).toString();
    ShowRulerSpin(which);
    ShowRulerArrows(which);
  } else if (which == PageRuler::Vertical) {
    Globals.ActiveSpriteName = Names::VerticalPageRuler.toString();
    ShowRulerArrows(which);
  }
  // The label gets the plain reading, not the distance from the zero mark, because the mark
  // belongs to the previous ruler and is dropped right after.
  SetText(C::RulerDistanceLabel,
          RulerReadingText(which == PageRuler::Vertical ? VerticalRulerReading : HorizontalRulerReading));
  ClearRulerZero();
  QuickRedrawKept();
}

void StepHorizontalPageRuler() {
  StepPageRuler(PageRuler::Horizontal);
}

void StepVerticalPageRuler() {
  StepPageRuler(PageRuler::Vertical);
}

// The button disables itself after the insert, so a second press cannot add the same line again;
// the next arrow step enables it.
void InsertGuideLineAtRuler() {
  AddGuideLineAtRulerMark();
  Enable(C::RulerInsertLineButton, false);
}

} // namespace board

#include "board/tools/guides/page_rulers.h"

#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tools/guides/page_ruler_geometry.h"
#include "board/tools/step_moves.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>
#include <optional>

namespace board {

namespace {

namespace PageRulerControls = shell::ControlNumbers;
namespace PageRulerNames = shell::BoardItemNames;
using shell::Globals;

int PageRulerSpin(PageRuler which) {
  return which == PageRuler::Vertical ? PageRulerControls::VerticalRulerSpin
                                      : PageRulerControls::HorizontalRulerSpin;
}

float &PageRulerReadingOf(PageRuler which) {
  return which == PageRuler::Vertical ? VerticalRulerReading : HorizontalRulerReading;
}

// The ruler-distance label: the reading itself, or its distance to the "Ab hier NULL" reading.
void ShowPageRulerDistance(float reading) {
  float shown = reading;
  if (toolcontrols::StateOf(PageRulerControls::RulerZeroCheck) != 0) {
    RulerZeroDistance = std::fabs(reading - RulerZeroReading.toFloat());
    shown = RulerZeroDistance;
  }
  toolcontrols::SetText(PageRulerControls::RulerDistanceLabel, RulerReadingText(shown));
}

// Where the drag's own bounds give a reading, its value is the one every other path that
// moves the ruler shows for that place (the shared page-ruler geometry).
std::optional<float> SharedPageRulerReading(PageRuler which, float place) {
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  const auto span = PageRulerSpanAt(which, sheet, place);
  if (!span) {
    return std::nullopt;
  }
  return static_cast<float>(PageRulerReading(*span, place, sheet.Cell));
}

void DragPageRulerAlong(const BoardInput &input, PageRuler which) {
  shell::BoardSprite *sprite = SpriteUnderDrag();
  if (sprite == nullptr) {
    return;
  }
  const SheetFrame sheet = CurrentSheetFrame();
  const bool vertical = which == PageRuler::Vertical;
  const FloatPoint candidate = DragCandidateCorner(input);
  const float place = vertical ? candidate.X : candidate.Y;
  RulerStep step = vertical ? VerticalPageRulerStep(sheet, place) : HorizontalPageRulerStep(sheet, place);
  if (step.Reading) {
    step.Reading = SharedPageRulerReading(which, place);
  }
  if (step.Moves) {
    sprite->X = vertical ? place : 0;
    sprite->Y = vertical ? 0 : place;
  }
  if (step.Reading) {
    RulerDistanceText = QString::number(static_cast<double>(*step.Reading), 'f', 1);
    toolcontrols::SetText(PageRulerSpin(which), RulerReadingText(*step.Reading));
  } else if (step.ShowsZero) {
    toolcontrols::SetText(PageRulerSpin(which), QStringLiteral("0"));
  }
  toolcontrols::Enable(PageRulerControls::RulerInsertLineButton);
  float &reading = PageRulerReadingOf(which);
  if (step.Reading) {
    reading = *step.Reading;
  }
  ShowPageRulerDistance(reading);
}

// The page rulers move only along their own axis, inside the stretch of the sheet that
// holds them; their field shows the reading of the new place, or the last reading when
// the ruler stays.
void StepPageRulerAlong(shell::BoardSprite &ruler, PageRuler which, StepDirection d, int step) {
  if (IsHorizontal(d) != (which == PageRuler::Vertical)) {
    return;
  }
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  float &place = which == PageRuler::Vertical ? ruler.X : ruler.Y;
  if (const auto span = PageRulerSpanAt(which, sheet, place)) {
    place += StepSign(d) * static_cast<float>(step + 1);
    const int reading = PageRulerReading(*span, place, sheet.Cell);
    RulerDistanceText = QString::number(reading);
    PageRulerReadingOf(which) = static_cast<float>(std::abs(reading));
  }
  runtime::SetControlText(PageRulerSpin(which), PageRulerFieldText(RulerDistanceText));
  RedrawBoardAfterStep();
}

void StepVerticalPageRulerByArrow(shell::BoardSprite &ruler, StepDirection d, int step) {
  StepPageRulerAlong(ruler, PageRuler::Vertical, d, step);
}

void StepHorizontalPageRulerByArrow(shell::BoardSprite &ruler, StepDirection d, int step) {
  StepPageRulerAlong(ruler, PageRuler::Horizontal, d, step);
}

// The page ruler stands at the click on its own axis; its field and the position its spin
// counts from show the reading of that place. Outside every stretch of the sheet the field
// keeps its last reading.
void PlacePageRulerAtClick(shell::BoardSprite &ruler, PageRuler which, float x, float y) {
  const bool vertical = which == PageRuler::Vertical;
  ruler.X = vertical ? x : 0;
  ruler.Y = vertical ? 0 : y;
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  const float place = vertical ? x : y;
  if (const auto span = PageRulerSpanAt(which, sheet, place)) {
    const int reading = PageRulerReading(*span, place, sheet.Cell);
    RulerDistanceText = QString::number(reading);
    PageRulerReadingOf(which) = static_cast<float>(std::abs(reading));
  }
  runtime::SetControlText(PageRulerSpin(which), PageRulerFieldText(RulerDistanceText));
}

void PlaceVerticalPageRulerAtClick(shell::BoardSprite &ruler, float x, float y) {
  PlacePageRulerAtClick(ruler, PageRuler::Vertical, x, y);
}

void PlaceHorizontalPageRulerAtClick(shell::BoardSprite &ruler, float x, float y) {
  PlacePageRulerAtClick(ruler, PageRuler::Horizontal, x, y);
}

void ShowVerticalPageRulerCursor() {
  SetCursor(runtime::CursorSizeLeftRight);
}

void ShowHorizontalPageRulerCursor() {
  SetCursor(runtime::CursorSizeUpDown);
}

// The tapes are not parked: their homes are kept and their places taken to stored units;
// the render of the page background places them anew.
void StowTapeMeasure(shell::BoardSprite &tape) {
  tape.HomeX = shell::CanvasToStored(tape.X);
  tape.HomeY = shell::CanvasToStored(tape.Y);
  tape.X = shell::CanvasToStored(tape.X);
  tape.Y = shell::CanvasToStored(tape.Y);
}

// Off lined paper the full refresh takes the tapes out of the page cache's picture: to the
// view's corner while the technical drawing bar is shown, else below the sheet.
void ParkTapeMeasureForCache(shell::BoardSprite &tape) {
  if (shell::IsLinedPaperStyle(Globals.PaperStyle)) {
    return;
  }
  if (IsMainMenuItemChecked(shell::ItemNumbers::TechDrawingBarShown)) {
    tape.X = 0;
    tape.Y = 0;
  } else {
    tape.Y = Globals.SheetHeight + Globals.SheetBorder;
  }
}

constexpr int kPageRulersPanels[] = {PageRulerControls::PageRulerPanel};
constexpr ToolSprite kPageRulersSprites[] = {
    {.Name = PageRulerNames::VerticalPageRuler,
     .Drag = DragVerticalPageRuler,
     .Stowing = SpriteStowing::SaveHomeAndPark,
     .StepsItself = StepVerticalPageRulerByArrow,
     .MovedToClick = PlaceVerticalPageRulerAtClick,
     .PressCursor = ShowVerticalPageRulerCursor},
    {.Name = PageRulerNames::HorizontalPageRuler,
     .Drag = DragHorizontalPageRuler,
     .Stowing = SpriteStowing::SaveHomeAndPark,
     .StepsItself = StepHorizontalPageRulerByArrow,
     .MovedToClick = PlaceHorizontalPageRulerAtClick,
     .PressCursor = ShowHorizontalPageRulerCursor},
    {.Name = PageRulerNames::TopTapeMeasure,
     .Stowed = StowTapeMeasure,
     .ParkedForCache = ParkTapeMeasureForCache},
    {.Name = PageRulerNames::LeftTapeMeasure,
     .Stowed = StowTapeMeasure,
     .ParkedForCache = ParkTapeMeasureForCache},
};

} // namespace

void DragVerticalPageRuler(const BoardInput &input) {
  DragPageRulerAlong(input, PageRuler::Vertical);
}

void DragHorizontalPageRuler(const BoardInput &input) {
  DragPageRulerAlong(input, PageRuler::Horizontal);
}

constinit const ToolDescriptor kPageRulersTool{
    .Name = "page rulers", .OptionPanels = kPageRulersPanels, .Sprites = kPageRulersSprites};

} // namespace board

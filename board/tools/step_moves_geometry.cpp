/*
 * Holds the bounds and distances for the arrow steps, in canvas pixels. CurrentStepSheet copies
 * the page's measures out of the globals, and the tests then work on that copy and the item's
 * place alone. ItemMayStep covers the instruments and boxes and passes the guide rulers on to
 * GuideRulerMayStep; segment markers and curve handles have tests of their own on a single
 * coordinate. Nothing here moves an item: the caller asks first, then shifts by StepDistance times
 * StepSign.
 */
#include "board/tools/step_moves_geometry.h"

#include "board/instruments/instrument_globals.h"
#include "shell/codes.h"
#include "shell/global_state.h"

#include <algorithm>

namespace board {

namespace {

namespace Types = shell::DocumentTypeCodes;

constexpr int kLeastStep = 1;
constexpr int kLargestStep = 999;
// Dividing Cell by this gives the pixels per millimetre: a cell of 20 pixels makes 4, so the 34 mm
// title strip is 136 pixels wide.
constexpr float kCellMillimetres = 5.0F;
constexpr float kTitleStripMm = 34.0F;     // the title block strip along the sheet's left edge
constexpr float kPortraitFooterMm = 31.0F; // guide rulers stop this much higher on portrait sheets

bool IsOneOf(int type, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The guide rulers' left bound; none on the start screen and on script pages.
bool GuideRulerMayGoLeft(const StepSheet &s, float x, float extra) {
  const float mm = s.Cell / kCellMillimetres;
  if (IsOneOf(s.DocumentType, {Types::A4Landscape, Types::A4LandscapeThreeView})) {
    return x > s.Border + s.MarginLeft + kTitleStripMm * mm + extra;
  }
  if (IsOneOf(s.DocumentType, {Types::A4Portrait, Types::A3LandscapeBlank, Types::A3LandscapeThreeView,
                               Types::A4PortraitThreeView})) {
    return x > s.Border + s.MarginLeft + extra;
  }
  return false;
}

// The guide rulers' lower bound; portrait sheets keep their footer free.
float GuideRulerFloor(const StepSheet &s) {
  const float mm = s.Cell / kCellMillimetres;
  const bool portrait = IsOneOf(s.DocumentType, {Types::A4Portrait, Types::A4PortraitThreeView});
  // With 4 pixels per millimetre a portrait floor lies 31 * 4 = 124 pixels higher than a landscape
  // one with the same measures.
  return s.Border + s.SheetHeight - s.MarginBottom - (portrait ? kPortraitFooterMm * mm : 0.0F);
}

// The step comes in as the spin holds it, although StepDistance moves a ruler one pixel further.
bool GuideRulerMayStep(StepItem item, StepDirection d, const StepSheet &s, const StepBox &box, float step) {
  const float c = s.Cell;
  const float b = s.Border;
  const float halfWidth = box.Width / 2;
  switch (item) {
  case StepItem::HorizontalGuideRuler:
    switch (d) {
    case StepDirection::Left:
      return GuideRulerMayGoLeft(s, box.X, step - c);
    // Taking a cell off the extra lets this ruler go one cell further left than the vertical one.
    case StepDirection::Right:
      return box.X < b + s.SheetWidth - s.MarginLeft + c - step;
    case StepDirection::Up:
      return box.Y > b + s.MarginTop - step;
    case StepDirection::Down:
      return box.Y < GuideRulerFloor(s) - 2 * c + step;
    }
    break;
  case StepItem::VerticalGuideRuler:
    switch (d) {
    case StepDirection::Left:
      return GuideRulerMayGoLeft(s, box.X, step);
    case StepDirection::Right:
      return box.X < b + s.SheetWidth - s.MarginLeft - step;
    case StepDirection::Up:
      return box.Y > b + s.MarginTop - c - step;
    case StepDirection::Down:
      return box.Y < GuideRulerFloor(s) - c + step;
    }
    break;
  default:
    // Adding half the width to X turns these into tests of the ruler's middle. With a width of
    // 100, a left bound of 166 and step 5, X must exceed 121, which puts the middle beyond 171.
    // The vertical tests use half the width too, not half the height.
    switch (d) {
    case StepDirection::Left:
      return GuideRulerMayGoLeft(s, box.X, step - halfWidth);
    case StepDirection::Right:
      return box.X < b + s.SheetWidth - s.MarginLeft - halfWidth - step;
    case StepDirection::Up:
      return box.Y > b + s.MarginTop - halfWidth - step;
    case StepDirection::Down:
      return box.Y < GuideRulerFloor(s) - halfWidth - step;
    }
    break;
  }
  // Reached only by a direction outside the four named ones, which is refused.
  return false;
}

} // namespace

StepSheet CurrentStepSheet() {
  const shell::GlobalState &g = shell::Globals;
  // Filled by position, so the order must match the fields of StepSheet. A change of order there
  // would mix up margins and sizes without a compile error, as most of them are floats.
  return {g.DocumentType, g.SheetBorder / 2, g.CellPixels, g.MarginLeft,  g.MarginRight,
          g.MarginTop,    g.MarginBottom,    g.SheetWidth, g.SheetHeight, CompassRadius};
}

int ClampStep(int spinValue) {
  return std::clamp(spinValue, kLeastStep, kLargestStep);
}

float StepDistance(StepItem item, StepDirection direction, int step) {
  // The text box is uneven: with step 5 it goes 5 to the left but 6 to the right, so one press
  // each way takes it from 100 to 95 and then to 101.
  const bool byStep = item == StepItem::CalcBox || item == StepItem::ActionBox ||
                      (item == StepItem::TextBox && direction == StepDirection::Left);
  return static_cast<float>(byStep ? step : step + 1);
}

float StepSign(StepDirection direction) {
  // Canvas Y grows downwards, which is why up is negative.
  return direction == StepDirection::Left || direction == StepDirection::Up ? -1.0F : 1.0F;
}

bool IsHorizontal(StepDirection direction) {
  return direction == StepDirection::Left || direction == StepDirection::Right;
}

bool SheetCarriesBoxSteps(int documentType) {
  return IsOneOf(documentType, {Types::A4Portrait, Types::A3LandscapeBlank, Types::A3LandscapeThreeView,
                                Types::A4PortraitThreeView});
}

bool ItemMayStep(StepItem item, StepDirection d, const StepSheet &s, const StepBox &box, int step) {
  const float c = s.Cell;
  const float b = s.Border;
  const float mm = c / kCellMillimetres;
  const float r = s.CompassRadius;
  // Only the guide rulers' tests use the step. The other items are judged by where they stand, so
  // a large step may carry them well past a bound.
  const auto fs = static_cast<float>(step);
  switch (item) {
  case StepItem::SetSquare:
    switch (d) {
    case StepDirection::Left:
      // With Cell 20 the bound is -80: a set square at -80 still moves with step 5, to -86, and
      // the next press to the left is refused.
      return box.X >= -4 * c;
    case StepDirection::Right:
      return box.X <= s.SheetWidth - box.Width / 2;
    case StepDirection::Up:
      return box.Y >= b + s.MarginTop - s.SheetWidth / 4;
    case StepDirection::Down:
      return box.Y <= s.SheetHeight - box.Height / 2;
    }
    break;
  case StepItem::Compass:
    switch (d) {
    case StepDirection::Left:
      // The bound depends on the compass opening: with Border 10 and radius 50 it is 20 - 100 =
      // -80, and a wider opening lets the compass go further out.
      return box.X >= 2 * b - 2 * r;
    case StepDirection::Right:
      return box.X <= b + s.SheetWidth - 2 * c - 2 * mm;
    case StepDirection::Up:
      return box.Y >= 2 * b - 2 * r;
    case StepDirection::Down:
      return box.Y <= s.SheetHeight + 2 * b - 4 * c - 3 * mm;
    }
    break;
  case StepItem::TextBox:
    switch (d) {
    case StepDirection::Left:
      return box.X >= b + s.MarginLeft;
    case StepDirection::Right:
      return box.X <= s.SheetWidth;
    case StepDirection::Up:
      return box.Y >= 0;
    case StepDirection::Down:
      return box.Y <= s.SheetHeight;
    }
    break;
  case StepItem::CalcBox:
    // Refuses every direction on other sheet types, the unbounded downward step included.
    if (!SheetCarriesBoxSteps(s.DocumentType)) {
      return false;
    }
    switch (d) {
    case StepDirection::Left:
      return box.X >= b + s.MarginLeft;
    case StepDirection::Right:
      return box.X <= b + s.SheetWidth - s.MarginRight - 2 * c;
    case StepDirection::Up:
      return box.Y >= b + s.MarginTop;
    case StepDirection::Down:
      return true; // no lower bound: the up arrow always brings the box back
    }
    break;
  case StepItem::ActionBox:
    if (!SheetCarriesBoxSteps(s.DocumentType)) {
      return false;
    }
    switch (d) {
    case StepDirection::Left:
      return box.X >= b + s.MarginLeft;
    case StepDirection::Right:
      // Measures the box's right edge, where the calculation box is tested by its left edge and
      // two cells. The test is strict, so a box that touches the margin stays.
      return box.X + box.Width < b + s.SheetWidth - s.MarginRight;
    case StepDirection::Up:
      return box.Y > b + s.MarginTop;
    case StepDirection::Down:
      return true;
    }
    break;
  default:
    return GuideRulerMayStep(item, d, s, box, fs);
  }
  return false;
}

bool MarkerMayStep(StepDirection d, const StepSheet &s, float coordinate, int step) {
  const float c = s.Cell;
  const float b = s.Border;
  const float mm = c / kCellMillimetres;
  // The real distance in pixels, one more than the step, so the bounds below allow for the move
  // itself.
  const auto moved = static_cast<float>(step + 1);
  switch (d) {
  case StepDirection::Left: {
    const bool narrowStrip =
        IsOneOf(s.DocumentType, {Types::A4Landscape, Types::A4Portrait, Types::A3LandscapeBlank,
                                 Types::A3LandscapeThreeView, Types::A4PortraitThreeView});
    const float strip = narrowStrip ? 0.0F : kTitleStripMm * mm;
    return coordinate >= b + s.MarginLeft + strip + moved - c / 3;
  }
  case StepDirection::Right:
    // With Border 10, SheetWidth 800, MarginRight 20, Cell 20 and step 5 the bound is 10 + 800 -
    // 20 - 6 - 6.67, about 777.3.
    return coordinate <= b + s.SheetWidth - s.MarginRight - moved - c / 3;
  case StepDirection::Up:
    return coordinate >= b + s.MarginTop + moved - 2 * c;
  case StepDirection::Down:
    return coordinate <= b + s.SheetHeight - s.MarginBottom - moved;
  }
  return false;
}

bool CurveHandleMayStep(StepDirection d, const StepSheet &s, float coordinate, int step) {
  const auto fs = static_cast<float>(step);
  const float b = s.Border;
  switch (d) {
  case StepDirection::Left:
    // With Border 10 and step 5 a handle at 16 may go and lands exactly on the border; one at 15
    // may not.
    return coordinate >= b + fs + 1;
  case StepDirection::Right:
    return coordinate <= s.SheetWidth - fs + 1;
  case StepDirection::Up:
    return coordinate >= b + fs + 1;
  case StepDirection::Down:
    return coordinate <= s.SheetHeight - fs + 1;
  }
  return false;
}

} // namespace board

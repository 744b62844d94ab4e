/*
 * Puts together the number for the span between two tips: it measures, chooses the measured or the
 * typed text, fills the layout from the global settings and has the number placed, assigning no
 * global itself.
 */
#include "board/tools/lines/dimension_number.h"

#include "board/tools/lines/measure_text.h"
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Directions = DimensionDirections;
using shell::Globals;

// Orientations above 2 count as oblique, which also caps the index AddDimensionObject uses to pick
// the line's kind.
int CurrentDirection() {
  return Globals.LineOrientation <= Directions::Oblique ? Globals.LineOrientation : Directions::Oblique;
}

} // namespace

// A missing check control counts as unchecked.
bool TypedNumberChosen() {
  return runtime::IsControlValid(C::ReplaceNumberCheck) &&
         runtime::GetControlState(C::ReplaceNumberCheck) != 0;
}

DimensionNumber CurrentDimensionNumber(FloatPoint from, FloatPoint to) {
  DimensionNumber number;
  const int direction = CurrentDirection();
  number.Measured =
      FormatDimensionValue(MillimetresText(MeasuredMillimetres(direction, from, to, Globals.CellPixels)));
  // Measured is filled in either way, because the commit keeps it even when a typed text is shown.
  if (TypedNumberChosen()) {
    number.Text = runtime::IsControlValid(C::DimensionNumberField)
                      ? runtime::GetControlText(C::DimensionNumberField)
                      : QString();
  } else {
    number.Text = number.Measured;
  }
  // The length counts the chosen text, so a typed number is placed by its own width.
  number.Layout = {.Direction = direction,
                   .Placement = Globals.DimensionTextPlacement,
                   .From = from,
                   .To = to,
                   .Cell = Globals.CellPixels,
                   .Zoom = Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F,
                   .CharSize = MeasureCharacterSize(Globals.ZoomLevel),
                   .TextLength = static_cast<int>(number.Text.size())};
  number.Place = PlaceDimensionNumber(number.Layout);
  return number;
}

} // namespace board

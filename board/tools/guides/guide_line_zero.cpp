/*
 * Keeps the zero mark of the page rulers. ToggleRulerZero stores the spin's text as the mark in
 * RulerZeroReading, ShowRulerDistance subtracts that mark from later readings while the check box
 * is on, and ClearRulerZero puts the mark back to "0". The label and the check box are touched
 * only if those controls are valid.
 */
#include "board/tools/guides/guide_line_zero.h"

#include "board/drags/drag_geometry.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/controls.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;

const QString kZeroText = QStringLiteral("0");

bool IsOn(int control) {
  return runtime::IsControlValid(control) && runtime::GetControlState(control) != 0;
}

void SetLabel(const QString &text) {
  if (runtime::IsControlValid(C::RulerDistanceLabel)) {
    runtime::SetControlText(C::RulerDistanceLabel, text);
  }
}

} // namespace

void ToggleRulerZero() {
  const int spin = IsOn(C::RulerSwitchButton) ? C::VerticalRulerSpin : C::HorizontalRulerSpin;
  const QString spinText = runtime::IsControlValid(spin) ? runtime::GetControlText(spin) : QString();
  if (IsOn(C::RulerZeroCheck)) {
    SetLabel(kZeroText);
    RulerZeroReading = spinText;
  } else {
    SetLabel(spinText);
    RulerZeroReading = kZeroText;
  }
}

void ShowRulerDistance(float reading) {
  float shown = reading;
  if (IsOn(C::RulerZeroCheck)) {
    // The distance has no sign: with the mark at 12.0, readings of 9.5 and 14.5 both show 2.5.
    RulerZeroDistance = std::fabs(reading - RulerZeroReading.toFloat());
    shown = RulerZeroDistance;
  }
  SetLabel(RulerReadingText(shown));
}

void ClearRulerZero() {
  RulerZeroReading = kZeroText;
  if (runtime::IsControlValid(C::RulerZeroCheck)) {
    runtime::SetControlState(C::RulerZeroCheck, 0);
  }
}

} // namespace board

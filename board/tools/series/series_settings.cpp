/*
 * Reads the line type and the adjustable width from the controls at each call and stores neither,
 * so a later change in the tool row shows at the next call.
 */
#include "board/tools/series/series_settings.h"

#include "board/line_type_combo.h"
#include "board/tools/series/series_geometry.h"
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

int SeriesLineTypeState() {
  return runtime::IsControlValid(shell::ControlNumbers::LineStyleCombo)
             ? static_cast<int>(runtime::GetControlState(shell::ControlNumbers::LineStyleCombo))
             : LineTypeStates::GuideLine;
}

float SeriesAdjustableWidthNow() {
  const shell::GlobalState &g = shell::Globals;
  return AdjustableStrokeWidth(ReadAdjustableLineWidth(), g.CellPixels, g.ZoomFactor);
}

} // namespace board

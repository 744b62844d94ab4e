/*
 * Gathers the typed box's six texts and its anchor from the globals, in the struct's field order.
 */
#include "arithmetic/host/calc_box_texts.h"

#include "shell/global_state.h"

namespace arithmetic::host {

CalcBoxTexts TypedCalcBoxTexts() {
  const auto &g = shell::Globals;
  return {g.TermText,         g.LargeCharText,   g.TwoPerCellText, g.LargeLoweredText,
          g.ThreePerCellText, g.FractionBarText, g.ToolAnchorX,    g.ToolAnchorY};
}

} // namespace arithmetic::host

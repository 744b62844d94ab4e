/*
 * Hands a drawn object back to its tool: the tool is started under a flag, the object's colour and
 * line type are mirrored in the tool row, the tool bars are swapped and the board is redrawn. The
 * functions meet only in shell::Globals and do not call each other, so their order lies with the
 * caller.
 */
#include "board/tool_frame/reopening.h"

#include "board/colour_swatches.h"
#include "board/render/board_redraw.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;
using toolcontrols::Show;

constexpr std::array kToolBarsBesideTechDrawing{C::PaintToolBar, C::TextCalcToolBar, C::ScriptToolBar};

QString TechDrawingBarTitle() {
  return QStringLiteral("Werkzeugleiste: TZ");
}

} // namespace

void StartToolKeepingReopenedObject(ToolProcedure start) {
  Globals.WorkMode = shell::WorkModeCodes::NoTool;
  Globals.ReopeningObjectInTool = 1;
  start();
  // The flag covers only the call itself; it is set to 0 rather than restored, so a nested start
  // would end it for the outer one too.
  Globals.ReopeningObjectInTool = 0;
}

void TakeReopenedColour(std::int32_t colour) {
  Globals.DrawColour = colour;
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
}

void ShowReopenedLineType(int state) {
  if (runtime::IsControlValid(C::LineStyleCombo)) {
    runtime::SetControlState(C::LineStyleCombo, state);
  }
}

void ShowTechnicalDrawingBar() {
  for (const int bar : kToolBarsBesideTechDrawing) {
    Show(bar, false);
  }
  toolcontrols::SetText(C::ToolBarTitle, TechDrawingBarTitle());
  Show(C::ToolBarTitle);
  Show(C::TechDrawingToolBar);
}

void QuickRedrawReopened() {
  Globals.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  Globals.QuickRedraw = 0;
}

float ReopenZoom() {
  // A factor of 0 or below gives 1, while 1.5 stays 1.5.
  return Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
}

} // namespace board

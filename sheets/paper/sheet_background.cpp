#include "sheets/paper/sheet_background.h"

#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>

namespace sheets {

namespace {

constexpr runtime::Colour kNewSheetWhite = 0xFFFFFFFF;

// Rounds as the sheet's drawing does: halves to the even neighbour.
int RoundEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

void CreateBoardCanvas() {
  using shell::Globals;
  namespace cn = shell::ControlNumbers;
  const float halfBorder = Globals.SheetBorder / 2;
  runtime::BeginChildControls(cn::BoardArea);
  runtime::CreateCanvasControl(cn::BoardCanvas, 0, 0, RoundEven(Globals.SheetWidth + halfBorder),
                               RoundEven(Globals.SheetHeight + halfBorder), runtime::CanvasKeyboard);
  if (runtime::BeginDrawing(runtime::GetCanvasDrawTarget(cn::BoardCanvas))) {
    runtime::DrawBox(RoundEven(halfBorder), RoundEven(halfBorder), RoundEven(Globals.SheetWidth),
                     RoundEven(Globals.SheetHeight), kNewSheetWhite);
    runtime::EndDrawing();
  }
  runtime::EndChildControls();
  runtime::SetControlDisabled(cn::BoardCanvas, true);
}

} // namespace

void DrawSheetBackground() {
  if (!runtime::IsControlValid(shell::ControlNumbers::BoardCanvas)) {
    CreateBoardCanvas();
    return;
  }
  // not yet built: the grey background, the white sheet and the paper ruling or projection
  // grid of the current page, and the ruling class
  runtime::NotBuilt("DrawSheetBackground");
}

} // namespace sheets

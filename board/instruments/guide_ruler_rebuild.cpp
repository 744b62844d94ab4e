/*
 * Redraws the turnable guide ruler at the angle in its spin control, with its top-left corner kept
 * to whole pixels. It needs the sprite to be on the board already. The tool anchor and
 * InstrumentAngle are updated before the picture is made, so they keep their new values even if no
 * picture results.
 */
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_replacement.h"
#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

void RebuildGuideRulerSprite() {
  auto &items = shell::BoardSprites.items();
  const auto old = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::RotatableGuideRuler);
  if (old == items.end()) {
    return;
  }
  const int left = runtime::RoundToInteger(old->X);
  const int top = runtime::RoundToInteger(old->Y);
  shell::Globals.ToolAnchorX = static_cast<float>(runtime::RoundToInteger(old->X + old->Width / 2));
  // The width serves for both axes because the picture is square.
  shell::Globals.ToolAnchorY = static_cast<float>(runtime::RoundToInteger(old->Y + old->Width / 2));
  const int spin = shell::ControlNumbers::GuideRulerAngleSpin;
  // Without the spin control the ruler keeps the last InstrumentAngle.
  if (runtime::IsControlValid(spin)) {
    InstrumentAngle = static_cast<float>(runtime::ParseInteger(runtime::GetControlText(spin)));
  }
  const int size = TurnableGuideRulerSize(CurrentScaleQuantities());
  // The size is 0 on a sheet type that has no turnable guide ruler.
  if (size <= 0) {
    return;
  }
  const int image = OpenClearedSpritePicture(size, size);
  if (image == 0) {
    return;
  }
  DrawTurnableGuideRuler(size, InstrumentAngle, shell::Globals.CellPixels);
  // Ends the drawing that OpenClearedSpritePicture left open.
  runtime::EndDrawing();
  ReplaceSprite(shell::BoardSprites, old, image, left, top);
  RedrawBoardQuickly();
  const int button = shell::ControlNumbers::SetSquareInsertLineButton;
  if (runtime::IsControlValid(button)) {
    runtime::SetControlDisabled(button, false);
  }
}

} // namespace board

/*
 * Redraws the set square at the angle typed in its spin control and swaps the new picture in for
 * the old sprite. The place and the tool anchor come from the old sprite; then the picture is
 * opened, drawn and closed, and only after that does the list change. The anchor and
 * InstrumentAngle are already updated when a later step returns false.
 */
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_replacement.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

constexpr float kHalf = 2;
constexpr float kQuarter = 4;

} // namespace

bool RebuildSetSquareSprite() {
  auto &items = shell::BoardSprites.items();
  const auto old = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::SetSquare);
  if (old == items.end()) {
    return false;
  }
  const float sheetWidth = shell::Globals.SheetWidth;
  const int left = runtime::RoundToInteger(old->X);
  const int top = runtime::RoundToInteger(old->Y);
  // The picture's side is half the sheet width, so its centre lies a quarter in: X 100 on a sheet
  // 800 wide gives 300.
  shell::Globals.ToolAnchorX = static_cast<float>(runtime::RoundToInteger(old->X + sheetWidth / kQuarter));
  shell::Globals.ToolAnchorY = static_cast<float>(runtime::RoundToInteger(old->Y + sheetWidth / kQuarter));
  const int spin = shell::ControlNumbers::SetSquareTurnSpin;
  InstrumentAngle = runtime::IsControlValid(spin)
                        ? static_cast<float>(runtime::ParseInteger(runtime::GetControlText(spin)))
                        : 0;
  const int side = runtime::RoundToInteger(sheetWidth / kHalf);
  if (side <= 0) {
    return false;
  }
  const int image = OpenClearedSpritePicture(side, side);
  if (image == 0) {
    return false;
  }
  DrawSetSquare(sheetWidth, shell::Globals.CellPixels, InstrumentAngle);
  runtime::EndDrawing();
  // The home survives the new picture: the stowing and the next start place the sprite by it.
  const float homeX = old->HomeX;
  // Both must be read before ReplaceSprite is given the old record.
  const float homeY = old->HomeY;
  shell::BoardSprite &sprite = ReplaceSprite(shell::BoardSprites, old, image, left, top);
  sprite.HomeX = homeX;
  sprite.HomeY = homeY;
  return true;
}

} // namespace board

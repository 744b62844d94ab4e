/*
 * Answers the drawing code's questions about menu switches, drawing scale and canvas measures from
 * the live controls and global state. Nothing is cached, so each call reflects the settings of
 * that moment.
 */
#include "board/board_settings.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/menus.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>

namespace board {

namespace {

using shell::Globals;

constexpr int kFirstGradeEntry = 0;
constexpr double kMillimetresPerCell = 5.0;
constexpr double kNoScale = 1.0;
// The position is the scale combo's entry index, so the order must match the combo's entries.
constexpr std::array<double, 11> kScaleFactors{1, 2, 5, 10, 20, 50, 100, 1000, 0.5, 0.2, 0.1};

} // namespace

bool IsMainMenuItemChecked(int item) {
  return runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, item);
}

bool IsHiddenByItemWithGrade(int item) {
  return IsMainMenuItemChecked(item) &&
         runtime::GetControlState(shell::ControlNumbers::GradeCombo) != kFirstGradeEntry;
}

double ScaleFactorForIndex(long long index) {
  // Checked while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<long long>(kScaleFactors.size())) {
    return kNoScale;
  }
  return kScaleFactors[static_cast<std::size_t>(index)];
}

double DrawingScaleFactor() {
  if (IsMainMenuItemChecked(shell::ItemNumbers::DimensionAsBoard)) {
    return kNoScale;
  }
  // Without the sheet's scale list (while the windows are built) the drawing is at 1:1.
  constexpr long long kNoEntry = -1;
  return ScaleFactorForIndex(runtime::IsControlValid(shell::ControlNumbers::ScaleCombo)
                                 ? runtime::GetControlState(shell::ControlNumbers::ScaleCombo)
                                 : kNoEntry);
}

double MillimetrePixels() {
  // With cells of 20 pixels a millimetre is 4 pixels.
  return Globals.CellPixels / kMillimetresPerCell;
}

double CellPixels() {
  return Globals.CellPixels;
}

double BoardX(float storedX) {
  // At zoom 2 and view offset 5, a stored 12.5 lands at 25 - 5 = 20.
  return static_cast<double>(shell::StoredToCanvas(storedX)) - Globals.ViewOffsetX;
}

double BoardY(float storedY) {
  return static_cast<double>(shell::StoredToCanvas(storedY)) - Globals.ViewOffsetY;
}

int BoardXRounded(float storedX) {
  // Rounds once, after the offset is subtracted, so a fractional offset is taken into account.
  return runtime::RoundToInteger(BoardX(storedX));
}

int BoardYRounded(float storedY) {
  return runtime::RoundToInteger(BoardY(storedY));
}

} // namespace board

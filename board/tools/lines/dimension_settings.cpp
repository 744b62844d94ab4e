/*
 * Answers the dimension items of the main menu and the number field of the marker panel. The
 * menu's check marks are themselves state: the reading method, the white backing and the display
 * choice are read back from them, while the end style, the oblique position and the white backing
 * are also kept in Globals. The menu handlers set the marks and Globals first and redraw last, so
 * that the new drawing can show the choice.
 */
#include "board/tools/lines/dimension_settings.h"

#include "board/render/board_redraw.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>
#include <span>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
using shell::Globals;

constexpr int kMainMenu = shell::MenuNumbers::MainMenu;
constexpr int kNoAlign = 0;
constexpr int kFirstMethod = 1;

// The end styles by DimensionEndStyle, the reading methods and the display choices.
constexpr std::array kEndStyleItems{Items::DimensionArrowEnds, Items::DimensionSlashEnds,
                                    Items::DimensionDotEnds};
constexpr std::array kMethodItems{Items::ReadingMethod1, Items::ReadingMethod2};
constexpr std::array kDisplayItems{Items::DimensionAsBoard, Items::DimensionScaled, Items::NoDimensionShown};

// The oblique position each method remembers.
constexpr std::array kObliquePositions{1, 3};

bool Checked(int item) {
  return runtime::GetMenuItemChecked(kMainMenu, item);
}

// `item` checked, every other item of the group unchecked.
void CheckOnly(std::span<const int> group, int item) {
  for (const int each : group) {
    runtime::SetMenuItemChecked(kMainMenu, each, each == item);
  }
}

void RedrawQuickly() {
  // Runs before the redraw, so that MeasureText and, unless a typed number is chosen, the number
  // field already hold the current measure.
  KeepLiveMeasureText();
  Globals.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace

void ChooseDimensionEndStyle(int style) {
  if (style < 0 || style >= static_cast<int>(kEndStyleItems.size())) {
    return;
  }
  CheckOnly(kEndStyleItems, kEndStyleItems.at(static_cast<std::size_t>(style)));
  Globals.DimensionEndStyle = static_cast<std::uint8_t>(style);
  RefreshBoardFull();
}

void ChooseReadingMethod(int method) {
  // Method 1 gives index 0 and position 1, method 2 gives index 1 and position 3. Method 0 gives
  // -1, which wraps to a huge unsigned value, so the one size test refuses it too.
  const auto index = static_cast<std::size_t>(method - kFirstMethod);
  // The size test must stay in front, since at() throws for an index outside the table.
  if (index >= kMethodItems.size() || Checked(kMethodItems.at(index))) {
    return;
  }
  CheckOnly(kMethodItems, kMethodItems.at(index));
  Globals.ObliqueNumberPosition = kObliquePositions.at(index);
  FillNumberPositionsForDirection(Globals.LineOrientation, kNoAlign);
  // The page cache is renewed too, so that the next marker step keeps the new numbers.
  RefreshBoardFull();
}

void ToggleDimensionNumberOnWhite() {
  const bool now = !Checked(Items::DimensionNumberOnWhite);
  runtime::SetMenuItemChecked(kMainMenu, Items::DimensionNumberOnWhite, now);
  Globals.DimensionNumberOnWhite = now ? 1 : 0;
  RefreshBoardFull();
}

void ChooseDimensionDisplay(int item) {
  if (!Checked(item)) {
    CheckOnly(kDisplayItems, item);
  }
  // Comes after the check marks, because KeepLiveMeasureText looks at them to decide whether a
  // measure is shown.
  RedrawQuickly();
  Globals.QuickRedraw = 0;
}

void ChangeReplaceNumber() {
  RedrawQuickly();
}

void TakeTypedMeasureNumber() {
  if (runtime::IsControlValid(C::DimensionNumberField)) {
    Globals.MeasureText = runtime::GetControlText(C::DimensionNumberField);
  }
}

} // namespace board

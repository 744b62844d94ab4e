/*
 * Handles a group of main menu items through a constant table of item numbers and functions. The
 * viewing direction and the tape option are kept in the menu's own check marks, which the handlers
 * read, change and follow with a redraw of the board.
 */
#include "app/settings_item_rows.h"

#include "board/render/board_redraw.h"
#include "board/render/page_background.h"
#include "runtime/external_programs.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"

#include <array>

namespace shell::program {

namespace {

namespace Items = ItemNumbers;
namespace Windows = WindowNumbers;

// Items 94 and 95 act as a pair of options: only an unchecked item is acted on.
void ChooseViewingDirection(int item, int other) {
  if (runtime::GetMenuItemChecked(MenuNumbers::MainMenu, item)) {
    return;
  }
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, item, true);
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, other, false);
  // Another handler may have left the shared flag at 1 for a quick redraw, so 0 is written before
  // this one.
  Globals.QuickRedraw = 0;
  board::RedrawBoard(ControlNumbers::BoardCanvas, BoardSprites);
}

void ToggleTapesInView() {
  // The mark is flipped before the tapes are handled and the board is refreshed, so both run with
  // the new setting.
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, Items::KeepTapesInView,
                              !runtime::GetMenuItemChecked(MenuNumbers::MainMenu, Items::KeepTapesInView));
  board::KeepTapeMeasuresInView();
  board::RefreshBoardFull();
}

void ShowScaleCalculator() {
  // The window is only shown here, not created; without it the item does nothing.
  if (!runtime::IsWindowValid(Windows::ScaleCalculator)) {
    return;
  }
  runtime::SetWindowHidden(Windows::ScaleCalculator, false);
  runtime::AddWindowShortcut(Windows::ScaleCalculator, runtime::KeyReturn, Items::ScaleCalculatorReturn);
  runtime::SetWindowTopmost(Windows::ScaleCalculator, true);
}

// Handlers take no arguments, so the lambdas fix which item was chosen and which one loses its
// mark.
constexpr std::array kRows{
    NumberedHandler{Items::ViewFromRight,
                    [] { ChooseViewingDirection(Items::ViewFromRight, Items::ViewFromLeft); }},
    NumberedHandler{Items::ViewFromLeft,
                    [] { ChooseViewingDirection(Items::ViewFromLeft, Items::ViewFromRight); }},
    NumberedHandler{Items::KeepTapesInView, ToggleTapesInView},
    NumberedHandler{Items::Calculator, [] { runtime::StartCalculator(); }},
    NumberedHandler{Items::ScaleCalculatorItem, ShowScaleCalculator},
};

} // namespace

std::span<const NumberedHandler> SettingsItemRows() {
  return kRows;
}

} // namespace shell::program

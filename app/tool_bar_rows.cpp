/*
 * Binds three menu items to instances of one template handler that runs the bar's switch and then
 * opens the help page, so the help appears even when the switch returns early because its bar is
 * already checked.
 */
#include "app/tool_bar_rows.h"

#include "app/tool_bar_switching.h"
#include "help/help_places.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace Items = ItemNumbers;

template <void (*Switch)()> void ShowToolBarByMenu() {
  Switch();
  help::ShowHelpPageOf(help::HelpPlace::ToolBarItem);
}

constexpr std::array kItemRows{
    NumberedHandler{Items::TechDrawingBarShown, ShowToolBarByMenu<ShowTechnicalDrawingToolbar>},
    NumberedHandler{Items::TextCalcBarShown, ShowToolBarByMenu<ShowTextCalcToolbar>},
    NumberedHandler{Items::PaintBarShown, ShowToolBarByMenu<ShowPaintToolbar>},
};

} // namespace

std::span<const NumberedHandler> ToolBarItemRows() {
  return kItemRows;
}

} // namespace shell::program

#pragma once
// The dispatch rows of the main window's panels and tool windows: the start gallery's tabs,
// the splitter and the board's scroll area, the font, picture, money and page buttons, the
// script tool bar and row marker, the picture-choice window, the assignment,
// sheet-properties, three-view and scale-calculator windows, the photo viewer, the step
// replay, the unit options and the text box.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> PanelControlRows();

} // namespace shell::program

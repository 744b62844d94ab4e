#pragma once
// The contents of every help page, grouped by subject; HelpPageTable puts them into the
// order in which they are written.
#include "help/page_lines.h"

#include <vector>

namespace help {

// All pages in writing order.
const std::vector<HelpPage> &HelpPageTable();

// The groups the table is made of.
std::vector<HelpPage> MenuHelpPages();       // contents, general page, menus
std::vector<HelpPage> ToolbarHelpPages();    // tool bars, cursor, eraser, colour and line choice
std::vector<HelpPage> DrawingHelpPages();    // instruments, curves, series, fill colour
std::vector<HelpPage> BoxHelpPages();        // text, picture, result, task and money boxes
std::vector<HelpPage> ArithmeticHelpPages(); // action box and written arithmetic

} // namespace help

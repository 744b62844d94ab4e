#pragma once
// The two worksheet menus of the main window's menu bar. Each disposes of the menu bar and
// builds it anew; the placeholder bar keeps the window's menu row while it is rebuilt.
// The caller has set DocumentType, PaperStyle and PageCount for the page to be shown.
namespace shell::program {

// The full menu of every worksheet; ends the tool action under way.
void BuildFullWorksheetMenu();
// The three-title menu of lined paper; leaves the working mode alone.
void BuildMinimalMenu();

} // namespace shell::program

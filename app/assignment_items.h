#pragma once
// Menu items that open an assignment.
namespace shell::program {

// "Arbeitsauftrag öffnen": the open dialog asks for the assignment; the board and the side
// panel share the window again afterwards.
void OpenAssignmentByMenu();

} // namespace shell::program

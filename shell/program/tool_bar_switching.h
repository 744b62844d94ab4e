#pragma once
// Switching the tool bar shown in the main window's tool row.
namespace shell::program {

// Shows the technical-drawing tool bar and checks its item, ending the tool action under
// way; nothing happens while that bar's item already carries its check mark.
void ShowTechnicalDrawingToolbar();

} // namespace shell::program

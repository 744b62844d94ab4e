#pragma once
// Switching the tool bar shown in the main window's tool row.
namespace shell::program {

// Shows the technical-drawing tool bar and checks its item, ending the tool action under
// way; nothing happens while that bar's item already carries its check mark.
void ShowTechnicalDrawingToolbar();
// Shows the text and calculation tool bar and checks its item. On lined paper its script
// font buttons stand where the box tools stand on every other sheet.
void ShowTextCalcToolbar();
// Shows the paint tool bar and checks its item, ending the tool action under way. The
// colour button and the line-type list stand beside it greyed, as on the technical-drawing
// bar, until a paint tool takes them up.
void ShowPaintToolbar();
// A tab of the timber window was chosen: the windows-and-doors tab shows the side
// panel's editor; the other tabs change nothing.
void ApplyTimberWindowTab(int tab);

} // namespace shell::program

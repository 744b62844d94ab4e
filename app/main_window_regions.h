#pragma once
// The regions of the main window below the tool row, made by its construction in order.

namespace shell::program {

// The client size of window 0 when it was opened; every region is sized from it.
struct InnerSize {
  int Width;
  int Height;
};

void BuildStartArea(InnerSize inner);
void BuildBoardArea(InnerSize inner);
void BuildSidePanel(InnerSize inner);
void BuildSplitter(InnerSize inner);
void BuildHowToButton();
void BuildOptionBar();
// The page navigator, which shows with a worksheet's pages, is built when the program first
// names it or one of its controls.
void BuildPageNavigator();
void BuildStatusBar();

} // namespace shell::program

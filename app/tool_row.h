#pragma once
// The tool row at the top of the main window: the controls every drawing mode shares and
// the four tool bars at one place, of which the technical-drawing bar is shown.
#include "app/control_rows.h"

#include <span>

namespace shell::program {

// The tool row's containers: number and bounds in window 0 or in the tool row.
struct ToolBarFrame {
  int Number;
  int X, Y, W, H;
};

// The shared controls, each tool bar with its frame and controls, in the order they are made.
std::span<const ControlRow> ToolRowSharedControls();
struct ToolBarTable {
  ToolBarFrame Frame;
  std::span<const ControlRow> Controls;
};
std::span<const ToolBarTable> ToolBarTables();

// Makes the tool row (the width of window 0's client area less 30) with its contents in
// window 0 and leaves it hidden, the technical-drawing bar shown inside it, when the program
// first names it or one of its controls: the start screen does not show it.
void BuildToolRow();

} // namespace shell::program

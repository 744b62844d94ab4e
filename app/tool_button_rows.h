#pragma once
// The tool buttons of the tool bars: what each does before its tool's starter, and the
// starter. One handler serves them all, found by the button's number.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

struct ToolButtonStart {
  int Button;
  bool GreysMenu;          // the common items greyed first
  bool WritesRestorePoint; // the worksheet backed up before the start
  int CurvePoints;         // CurvePointCount set before the starter; 0 leaves it
  EventHandler Starter;
};

// The tool buttons and how each starts its tool.
std::span<const ToolButtonStart> ToolButtonStarts();
// Runs the start of the button the current control event came from.
void StartToolOfEventButton();
// The control rows of the tool buttons and of the solution-box button.
std::span<const NumberedHandler> ToolButtonControlRows();

} // namespace shell::program

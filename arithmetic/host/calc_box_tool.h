#pragma once
// The calculation-box tools: task, result and action boxes placed on the board.

namespace arithmetic {

// Starts the box tool of the tool button.
void ActivateCalcBoxTool(int button);

} // namespace arithmetic

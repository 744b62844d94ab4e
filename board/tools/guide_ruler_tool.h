#pragma once
// The guide rulers as a tool.

namespace board {

// Shows the guide ruler of the given tool button.
void ActivateGuideRulerTool(int button);

} // namespace board

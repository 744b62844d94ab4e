#pragma once
// Full-page guide lines at the page rulers.

namespace board {

// Starts the page rulers for full-page guide lines.
void StartGuideLineTool();
// Adds the full-page guide line at the ruler's mark.
void AddGuideLineAtRulerMark();

} // namespace board

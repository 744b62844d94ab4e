#pragma once
// What a tool does when a setting of the tool row changes: the draw colour, a line type, or
// "Hilfslinie". The tool table names these procedures in its setting columns; the colour
// button and the line-type list call through the table and know no tool.

namespace board {

// A colour change.
// One quick redraw of the preview; the next full render takes it over.
void RedrawPreviewOnce();
// The quick redraw of the curve, which stays on.
void RedrawPreviewQuickly();

// The two line-width spins of the adjustable line shown and enabled, or hidden.
void ShowLineWidthSpins(bool shown);
// A line type the tool cannot draw: says so under the tool's title and sets the list back to
// the fall-back state.
void RefuseLineType(const char *title, const char *text, int fallBack);

} // namespace board

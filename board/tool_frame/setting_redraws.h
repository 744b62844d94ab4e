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
// The compass preview's two rays.
void RedrawCompassRays();
// A series being built or moved: its group redrawn in place.
void RedrawMovedSeries();

// A line type other than "Hilfslinie" chosen, with the list's state. A tool that cannot
// draw the type says so and sets the list back.
void SetSquareTakesLineType(int state);
void CompassTakesLineType(int state);
void MarkerLineTakesLineType(int state);
void CurveTakesLineType(int state);
void SeriesTakesLineType(int state);
void MovedSeriesTakesLineType(int state);

} // namespace board

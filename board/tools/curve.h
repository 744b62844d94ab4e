#pragma once
// Three- and four-point curves.

namespace board {

// Starts the curve tool with CurvePointCount handles.
void StartCurveTool();
// Adds the curve through the handles to the page.
void AddCurveObject();

} // namespace board

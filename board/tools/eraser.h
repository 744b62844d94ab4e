#pragma once
// The eraser and object search.

namespace board {

// Starts the eraser and object search.
void ActivateEraserTool();
// Takes the marks of the object search off every object.
void ClearSearchMarks();

} // namespace board

#pragma once
// The eraser and object search.
namespace board {

// Starts the eraser: a click picks the object under the mouse.
void ActivateEraserTool();

} // namespace board

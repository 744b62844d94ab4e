#pragma once
// Timber-frame elements.

namespace board {

// Starts the timber tool with its construction window (also when a timber element is
// reopened for editing).
void ActivateTimberFrameTool();

// Adds the timber element between the markers to the page.
void AddTimberFrameElement();

} // namespace board

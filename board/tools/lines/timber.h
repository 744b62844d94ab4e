#pragma once
// Timber-frame elements.

namespace board {

// Starts the timber tool with its construction window (also when a timber element is
// reopened for editing).
void ActivateTimberFrameTool();

// Adds the timber element between the markers to the page.
void AddTimberFrameElement();
// The tool's reset: the timber tool put its element types into the line-type list, so the
// next tool finds the seven line types again.
void GiveBackLineTypes();

} // namespace board

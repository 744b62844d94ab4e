#pragma once
// Timber-frame elements.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The timber tool: its mode between the two segment markers.
extern const ToolDescriptor kTimberTool;

// Starts the timber tool with its construction window (also when a timber element is
// reopened for editing).
void ActivateTimberFrameTool();

// Adds the timber element between the markers to the page.
void AddTimberFrameElement();
// The element's preview between the two markers, in the element type's colour, with the
// measure text when it is shown.
void DrawTimberFeedback();

// The tool's reset: the timber tool put its element types into the line-type list, so the
// next tool finds the seven line types again.
void GiveBackLineTypes();

} // namespace board

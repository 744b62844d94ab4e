#pragma once
// The dimensioning tool; the number positions of its orientations are number_positions.h's.
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/lines/number_positions.h"

namespace board {

// The dimensioning tool, registered in the tool registry.
extern const ToolDescriptor kDimensionTool;

// Starts the dimensioning tool.
void ActivateDimensionLineTool();
// Adds the dimension between the markers to the page.
void AddDimensionObject();
// Fills the number-position list for a line direction (0 horizontal, 1 vertical, 2
// oblique) with its filler.
void FillNumberPositionsForDirection(int direction, int align);
// The dimension's preview between the markers: a red line and the live measure number; the
// tool table names it.
void DrawDimensionMarkerPreview();

} // namespace board

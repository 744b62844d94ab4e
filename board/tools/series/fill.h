#pragma once
// The fill tool: clicks into closed areas become fill points, stored by "Übernehmen".
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The fill tool: its mode, a series of fill points, and its button.
extern const ToolDescriptor kFillTool;

// Starts the fill tool from its button, or presses its button again while it runs.
void ActivateFillColourTool();

// The press: only the cross cursor; the release sets the fill point.
void PressFillPoint(const BoardInput &input);
// The release: the fill point is added to the series and the series drawn.
void ReleaseFillPoint(const BoardInput &input);

} // namespace board

#pragma once
// The eraser's gestures on the board canvas and its descriptor: the object search of a press
// and release, the deletion modes and the moves of a group, which search as the eraser does.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The descriptor: the object search, the deletion modes and the group move; the eraser
// button and the object-kind panel.
extern const ToolDescriptor kEraserTool;

// The object search's press: a cross cursor, the search's buttons and marks cleared.
void PressObjectSearch(const BoardInput &input);
// The deletion modes and the moves of a group or a series: the press searches as the eraser.
void PressAsObjectSearch(const BoardInput &input);
// The object search's release: the object under the mouse is searched.
void ReleaseObjectSearch(const BoardInput &input);
// "Übernehmen" of a group move or duplicate: ends in idle mode.
void CommitGroupMoveEntry();

} // namespace board

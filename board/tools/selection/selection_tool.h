#pragma once
// The selection tool: idle mode's frame, the selection frame and the screenshot frame, each
// drawn from the press point as a rubber band and ended by the release; and its descriptor.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/step_moves_geometry.h"

namespace board {

// The descriptor: idle mode and the two frames' modes, the selection button, the panels.
extern const ToolDescriptor kSelectionTool;

// The press: the frame starts at the press point.
void PressFrame(const BoardInput &input);
// The moves. Idle mode: the frame is drawn only by the next full render. The frames' rubber
// band; the selection frame's only while it is being drawn.
void MoveIdleFrame(const BoardInput &input);
void MoveSelectionFrame(const BoardInput &input);
void MoveScreenshotFrame(const BoardInput &input);
// The releases: the frame normalised into FreeSelectionRect, then what the frame is for.
// Idle mode offers the screenshot of the frame; the selection frame selects the objects in
// it; the screenshot frame exports it as a picture.
void ReleaseIdleFrame(const BoardInput &input);
void ReleaseSelectionFrame(const BoardInput &input);
void ReleaseScreenshotFrame(const BoardInput &input);
// The step buttons move the selected objects with their picture.
void StepSelectionFrame(StepDirection d, int step);
// "Übernehmen": the pasted or repositioned selection.
void CommitSelectionEntry();

// The rubber band's moving corner taken from the move, then the board redrawn quickly.
void DrawFrameFeedback(const BoardInput &input);
// The rubber band of the frame held, on the output the quick redraw opened.
void DrawHeldFrameBand();

} // namespace board

#pragma once
// The descriptors of the tools whose procedures still live in the board's shared files
// (the quick redraw, the release, the gestures, the commits): each moves into its own files
// under board/tools/<family>/, with its descriptor, as the set square did.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

extern const ToolDescriptor kTextBoxTool;
extern const ToolDescriptor kPictureBoxTool;
extern const ToolDescriptor kCalcBoxesTool;
extern const ToolDescriptor kMoneyTool;

} // namespace board

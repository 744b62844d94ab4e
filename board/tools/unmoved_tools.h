#pragma once
// The descriptors of the tools whose procedures still live in the board's shared files
// (the quick redraw, the release, the gestures, the commits): each moves into its own files
// under board/tools/<family>/, with its descriptor, as the set square did.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

extern const ToolDescriptor kSelectionTool;
extern const ToolDescriptor kEraserTool;
extern const ToolDescriptor kPageRulersTool;
extern const ToolDescriptor kTimberTool;
extern const ToolDescriptor kCurveTool;
extern const ToolDescriptor kFillTool;
extern const ToolDescriptor kFullPageTextTool;

} // namespace board

#pragma once
// Typing the page's full-page text: the text being written drawn on the page's writing lines,
// and its line pitch kept for the commit.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

namespace board {

// The full-page text's typing mode; no tool button starts it.
extern const ToolDescriptor kFullPageTextTool;

// The typing feedback: the text being written (TypedText) as the page's full-page text.
void DrawFullPageTextFeedback(const shell::BoardSpriteList &sprites);
// Keeps the line pitch of the full-page text on the board as it stands in TextLineHeight,
// which the commit reads.
void KeepFullPageTextLineHeight();
// The mouse moved in the typing mode: the shared sprite move, then the line pitch kept.
void MoveFullPageText(const BoardInput &input);

} // namespace board

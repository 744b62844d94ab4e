// The full-page text's typing mode on the board: its descriptor, its feedback and the line
// pitch its commit reads.
#include "board/tools/texts/full_page_text_tool.h"

#include "board/render/full_page_text.h"
#include "board/tool_frame/tool_rows.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace board {

namespace {

namespace M = shell::WorkModeCodes;

// Typing full-page text: the sheet set-up writes the text; a release does nothing.
constexpr ToolRow FullPageTextToolRow() {
  ToolRow row = SpriteToolRow(M::FullPageText, nullptr);
  row.Move = MoveFullPageText;
  row.Release = nullptr;
  row.LiveFeedback = DrawFullPageTextFeedback;
  row.KeepCurrentSprite = nullptr; // the feedback draws no sprite
  return row;
}
constexpr ToolRow kFullPageTextModes[] = {FullPageTextToolRow()};

} // namespace

void DrawFullPageTextFeedback(const shell::BoardSpriteList &) {
  DrawFullPageText(shell::Globals.TypedText);
}

void KeepFullPageTextLineHeight() {
  shell::Globals.TextLineHeight = FullPageTextPlacementOnBoard().LineHeight;
}

void MoveFullPageText(const BoardInput &input) {
  MoveSprite(input);
  KeepFullPageTextLineHeight();
}

constinit const ToolDescriptor kFullPageTextTool{.Name = "full-page text", .Modes = kFullPageTextModes};

} // namespace board

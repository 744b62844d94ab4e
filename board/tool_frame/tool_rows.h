#pragma once
// The rows most tools of the tool table start from; a tool's descriptor builds its rows
// from them and fills in what it does differently.
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_gestures.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/selection/eraser_tool.h"
#include "board/tools/step_moves.h"
#include "shell/codes.h"

namespace board {

// "Abbrechen" drops the box sprite in use in every mode.
inline constexpr ToolProcedure kDiscardBoxSprite = DiscardCurrentBoxSprite;

// A tool whose sprites are picked and dragged: the release redraws the board, the quick
// redraw shows the sprites, the step buttons move the sprite in use. A mode without a
// preview of its own redraws the board once when the colour changes.
constexpr ToolRow SpriteToolRow(std::uint8_t mode, ToolProcedure commit) {
  return {.WorkMode = mode,
          .Press = PressSpritePick,
          .Move = MoveSprite,
          .Release = ReleasePlacedSprite,
          .LiveFeedback = DrawSpritesFeedback,
          .StepMove = StepSpriteInUse,
          .Commit = commit,
          .Cancel = kDiscardBoxSprite,
          .ColourChanged = RedrawPreviewOnce};
}

// A mode whose press searches the object under the mouse as the eraser does.
constexpr ToolRow SearchOnPressRow(std::uint8_t mode, ToolProcedure commit) {
  ToolRow row = SpriteToolRow(mode, commit);
  row.Press = PressAsObjectSearch;
  return row;
}

// The boxes typed into: the release places the box, the quick redraw shows it being placed.
// A box placed on a script page covers the script's row mark.
constexpr ToolRow BoxRow(std::uint8_t mode, ToolProcedure commit, InputProcedure release,
                         FeedbackProcedure feedback) {
  namespace M = shell::WorkModeCodes;
  ToolRow row = SpriteToolRow(mode, commit);
  row.Release = release;
  row.LiveFeedback = feedback;
  row.MarksScriptRow = mode != M::TaskBoxEntry && mode != M::PictureBox;
  row.HidesLayerView = mode == M::LayerMove;
  return row;
}

} // namespace board

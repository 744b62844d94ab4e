/*
 * Takes the events of the board canvas and routes them by type. HandleBoardCanvasEvent fills
 * CurrentBoardInput before it calls a handler, because the handlers and tools read that record
 * instead of the event. Press and move go on to the tool table's row for WorkMode, while release,
 * wheel and right release do their work here.
 */
#include "board/tool_frame/board_events.h"

#include "board/board_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/sprite_in_use.h"
#include "board/tool_frame/tool_table.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <algorithm>

namespace board {

namespace {

namespace C = shell::ControlNumbers;

const ToolRow *RowOfWorkMode() {
  return FindToolRow(shell::Globals.WorkMode);
}

// The argument names the column of the tool table, Press or Move. A mode without a row, or a row
// with an empty column, ignores the event.
void RunInputProcedure(InputProcedure ToolRow::*column) {
  if (const ToolRow *row = RowOfWorkMode(); row != nullptr && row->*column != nullptr) {
    (row->*column)(CurrentBoardInput);
  }
}

} // namespace

void HandleBoardCanvasEvent() {
  const runtime::Event &event = runtime::CurrentEvent();
  // The floor of 1 prevents a division by zero. At zoom 3 a mouse at canvas x 100 gets PageX
  // 33.33, while CanvasX stays 100.
  const int zoom = std::max(shell::Globals.ZoomFactor, 1);
  CurrentBoardInput = {.EventType = event.Type,
                       .CanvasX = event.MouseX,
                       .CanvasY = event.MouseY,
                       .PageX = static_cast<float>(event.MouseX) / static_cast<float>(zoom),
                       .PageY = static_cast<float>(event.MouseY) / static_cast<float>(zoom),
                       .Buttons = event.Buttons,
                       .Modifiers = event.Modifiers,
                       .WheelSteps = event.Wheel};
  switch (event.Type) {
  case runtime::CanvasLeftButtonDown:
    HandleCanvasPress();
    break;
  case runtime::CanvasLeftButtonUp:
    HandleCanvasRelease();
    break;
  case runtime::CanvasWheel:
    HandleCanvasWheel();
    break;
  case runtime::CanvasMouseMove:
    HandleCanvasMove();
    break;
  case runtime::CanvasRightButtonUp:
    HandleCanvasRightRelease();
    break;
  default:
    break;
  }
}

void HandleCanvasPress() {
  RunInputProcedure(&ToolRow::Press);
}

void HandleCanvasRelease() {
  const ToolRow *row = RowOfWorkMode();
  // A working mode without a row in the table is treated like one whose release offers the commit.
  if ((row == nullptr || row->ReleaseOffersCommit) && runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
  // MoveSprite resizes instead of dragging while this is 1, so the release has to reset it.
  BoxResizeMode = 0;
  PickObjectAtCursor();
  KeepToolsCurrentSprite();
}

void HandleCanvasWheel() {
  const int steps = CurrentBoardInput.WheelSteps;
  if (steps == 0 || !runtime::IsControlValid(C::BoardArea)) {
    return;
  }
  // A turn away from the user scrolls up, as the desktop's wheel does everywhere.
  const qint64 position = runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY);
  // Three steps away from the user take position 200 to 170, one step towards the user takes it to
  // 210.
  runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY,
                               position - static_cast<qint64>(steps) * kWheelScrollPixels);
}

void HandleCanvasMove() {
  RunInputProcedure(&ToolRow::Move);
}

void HandleCanvasRightRelease() {
  SpritePicked =
      PickSpriteAt(shell::BoardSprites, CurrentBoardInput.CanvasX, CurrentBoardInput.CanvasY) ? 1 : 0;
  KeepToolsCurrentSprite();
  // Only a hit changes which sprite is on top, so a miss needs no redraw.
  if (SpritePicked != 0) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace board

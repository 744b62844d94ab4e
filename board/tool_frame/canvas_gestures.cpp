#include "board/tool_frame/canvas_gestures.h"

#include "board/board_globals.h"
#include "board/drags/canvas_drags.h"
#include "board/instruments/sprite_list.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/sprite_in_use.h"
#include "board/tool_frame/tool_descriptor.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// The cursor of a press while a sprite is in use, as its tool sets it.
void SetCursorForActiveSprite() {
  if (const ToolSprite *rule = FindToolSprite(shell::Globals.ActiveSpriteName);
      rule != nullptr && rule->PressCursor != nullptr) {
    rule->PressCursor();
  }
}

} // namespace

// The corner square beyond a sprite is not tried: nothing reads it, and a corner hit
// would carry the box's top-left corner to the mouse on the first drag step.
void PressSpritePick(const BoardInput &input) {
  SpritePicked = PickSpriteAt(shell::BoardSprites, input.CanvasX, input.CanvasY) ? 1 : 0;
  DragArmed = 1;
  const shell::BoardSprite *picked = SpritePicked != 0 && !shell::BoardSprites.items().empty()
                                         ? &shell::BoardSprites.items().back()
                                         : nullptr;
  const QString &active = shell::Globals.ActiveSpriteName;
  if (picked != nullptr && picked->Name == active) {
    if (const ToolSprite *rule = FindToolSprite(active); rule != nullptr && rule->Pressed != nullptr) {
      rule->Pressed(*picked, input);
    }
  }
  SetCursorForActiveSprite();
  // The pick made the sprite under the mouse current; the tool's own sprite stays so.
  KeepToolsCurrentSprite();
}

void MoveSprite(const BoardInput &input) {
  auto &items = shell::BoardSprites.items();
  if (DragArmed != 1 || SpritePicked == 0 || items.empty() ||
      items.back().Name != shell::Globals.ActiveSpriteName) {
    return;
  }
  if (BoxResizeMode == 1) {
    ResizeBoxSprite(input);
    return;
  }
  shell::Globals.QuickRedraw = 1;
  // The drag step by the dragged sprite's tool; a tool that redraws the board itself after
  // the step does so once.
  const ToolSprite *rule = FindToolSprite(items.back().Name);
  if (rule != nullptr && rule->Drag != nullptr) {
    rule->Drag(input);
  }
  if (rule != nullptr && rule->Dragged != nullptr) {
    rule->Dragged();
    return;
  }
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

} // namespace board

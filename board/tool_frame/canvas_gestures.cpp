#include "board/tool_frame/canvas_gestures.h"

#include "board/board_globals.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/canvas_feedback.h"
#include "board/drags/frame_drag.h"
#include "board/instruments/sprite_list.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/eraser.h"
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

// The buttons a press of the object search hides.
constexpr std::array kSearchPressHiddenButtons{C::DeleteKindButton, C::DeleteObjectButton,
                                               C::DeleteTextButton, C::EditFoundObjectButton,
                                               C::NextHitButton};

void HideIfBuilt(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

void SetCursorForActiveSprite() {
  const QString &active = shell::Globals.ActiveSpriteName;
  if (active == Names::HorizontalPageRuler) {
    SetCursor(runtime::CursorSizeUpDown);
  } else if (active == Names::VerticalPageRuler) {
    SetCursor(runtime::CursorSizeLeftRight);
  } else if (active == Names::SegmentStartMarker || active == Names::SegmentEndMarker) {
    static constexpr std::array kByOrientation{runtime::CursorSizeLeftRight, runtime::CursorSizeUpDown,
                                               runtime::CursorMove};
    const std::size_t orientation = std::min<std::size_t>(shell::Globals.LineOrientation, 2);
    SetCursor(kByOrientation[orientation]);
  }
}

// While a frame or a segment is held, the moves draw over the last full picture.
void EndQuickRedrawWhileHeld() {
  if (LineDragActive == 1) {
    shell::Globals.QuickRedraw = 0;
  }
}

} // namespace

void PressFrame(const BoardInput &input) {
  LineDragActive = 1;
  HeldFrame = {.FrameDragActive = 1,
               .FrameOriginX = MousePoint(input).X,
               .FrameOriginY = MousePoint(input).Y,
               .RubberBandPending = true};
}

void PressObjectSearch(const BoardInput &) {
  SetCursor(runtime::CursorCross);
  for (const int button : kSearchPressHiddenButtons) {
    HideIfBuilt(button);
  }
  // Only the search's own marks: the Suppressed flag also hides soft-deleted script
  // elements and objects taken into an editor, which a click must not bring back.
  ClearSearchMarks();
  if (const ToolSprite *held = FindToolSprite(shell::Globals.ActiveSpriteName);
      held != nullptr && held->LetGoBySearch) {
    shell::Globals.ActiveSpriteName.clear();
  }
}

void PressAsObjectSearch(const BoardInput &input) {
  shell::Globals.WorkMode = shell::WorkModeCodes::ObjectSearch;
  PressObjectSearch(input);
}

void PressFillPoint(const BoardInput &) {
  SetCursor(runtime::CursorCross);
}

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
}

void MoveIdleFrame(const BoardInput &) {
  EndQuickRedrawWhileHeld();
}

void MoveSelectionFrame(const BoardInput &input) {
  if (HeldFrame.FrameDragActive == 1) {
    DrawFrameFeedback(input);
  }
  EndQuickRedrawWhileHeld();
}

void MoveScreenshotFrame(const BoardInput &input) {
  DrawFrameFeedback(input);
  EndQuickRedrawWhileHeld();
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

#include "board/tool_frame/pick_object.h"

#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "primitives/vector_strokes.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;

// A release here hides the object search's buttons.
constexpr std::array kReleaseHiddenButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

void ReleaseNoStep(const BoardInput &) {}

void HideSearchButtons() {
  for (const int button : kReleaseHiddenButtons) {
    if (runtime::IsControlValid(button)) {
      runtime::SetControlHidden(button, true);
    }
  }
}

template <void (*Step)(const BoardInput &), ReleaseRedraw Redraw> void ReleaseTool(const BoardInput &input) {
  FinishToolRelease(input, Step, Redraw);
}

} // namespace

void FinishToolRelease(const BoardInput &input, InputProcedure step, ReleaseRedraw redraw) {
  auto &g = shell::Globals;
  LastClickPoint = MousePoint(input);
  HideSearchButtons();
  step(input);
  DragArmed = 0;
  BoxResizeMode = 0;
  // A tool whose sprite in use redraws the board itself after a release (the set square
  // turned into its new picture) says so.
  const ToolSprite *released = FindToolSprite(g.ActiveSpriteName);
  const bool redrawnByTool = released != nullptr && released->Released != nullptr && released->Released();
  if (!redrawnByTool && redraw == ReleaseRedraw::Quick) {
    g.QuickRedraw = 1;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  g.QuickRedraw = 0;
  SetCursor(runtime::CursorArrow);
  // Only a release in the object search keeps its point for the search's button.
  g.LastReleasePointX = 0;
  g.LastReleasePointY = 0;
  UpdateOrientationThumbnail();
}

// A released box's tool anchor snapped onto the grid and kept; the box goes where its kind
// wants it from there.
SnappedAnchor SnapToolAnchor() {
  auto &g = shell::Globals;
  const SnappedAnchor snapped = SnapBoxAnchor(g.ToolAnchorX, g.ToolAnchorY, g.CellPixels);
  g.ToolAnchorX = snapped.X;
  g.ToolAnchorY = snapped.Y;
  return snapped;
}

void PickObjectAtCursor() {
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode); row != nullptr && row->Release != nullptr) {
    row->Release(CurrentBoardInput);
  }
}

void ReleasePlacedSprite(const BoardInput &input) {
  ReleaseTool<ReleaseNoStep, ReleaseRedraw::Quick>(input);
}

} // namespace board

#include "board/tool_frame/pick_object.h"

#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/drags/frame_drag.h"
#include "board/image_export.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/curve.h"
#include "board/tools/eraser.h"
#include "board/tools/selection_frame.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/series/series_segments.h"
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

// Object kinds of the records the release adds to EditList.
constexpr std::uint8_t kFillPointKind = 58;
constexpr std::int32_t kFillPointParam = -1;

// A release here hides the object search's buttons.
constexpr std::array kReleaseHiddenButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

void SetMainMenuItemEnabled(int item) {
  if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, false);
  }
}

// The frame of the idle, selection-frame and screenshot-frame modes, normalised, its top-left
// corner also in FrameOrigin.
void EndFrame(const BoardInput &input) {
  FrameDrag &frame = HeldFrame;
  frame.FrameDragActive = 0;
  LineDragActive = 0;
  const FloatPoint mouse = MousePoint(input);
  const float left = std::min(frame.FrameOriginX, mouse.X);
  const float top = std::min(frame.FrameOriginY, mouse.Y);
  FreeSelectionRect = {left, top, std::max(frame.FrameOriginX, mouse.X) - left,
                       std::max(frame.FrameOriginY, mouse.Y) - top};
  frame.FrameOriginX = left;
  frame.FrameOriginY = top;
}

void ReleaseFill(const BoardInput &input) {
  MarkerFrom = MousePoint(input);
  shell::DrawingObject record;
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.IntParam = kFillPointParam;
  record.Kind = kFillPointKind;
  AddSeriesSegment(record);
  DrawSeriesPreview();
}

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

void CurveHandleStep(const BoardInput &) {
  ReleaseCurveHandle();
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

void ReleaseIdleFrame(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  if (HeldFrame.FrameDragActive != 0) {
    EndFrame(input);
    SetMainMenuItemEnabled(shell::ItemNumbers::ScreenshotFrame);
  }
}

void ReleaseSelectionFrame(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  if (HeldFrame.FrameDragActive != 0) {
    EndFrame(input);
    SelectObjectsInRectangle();
  }
  LineDragActive = 0;
  HeldFrame.FrameDragActive = 0;
}

void ReleaseScreenshotFrame(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  if (HeldFrame.FrameDragActive != 0) {
    EndFrame(input);
    SetMainMenuItemEnabled(shell::ItemNumbers::ScreenshotFrame);
    ExportSelectionAsImage();
  }
  LineDragActive = 0;
  HeldFrame.FrameDragActive = 0;
}

void ReleaseObjectSearch(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  SearchObjectAtCursor();
  UpdateOrientationThumbnail();
}

void ReleasePlacedSprite(const BoardInput &input) {
  ReleaseTool<ReleaseNoStep, ReleaseRedraw::Quick>(input);
}

void ReleaseCurveTool(const BoardInput &input) {
  ReleaseTool<CurveHandleStep, ReleaseRedraw::Quick>(input);
}

void ReleaseFillPoint(const BoardInput &input) {
  ReleaseTool<ReleaseFill, ReleaseRedraw::ByPreview>(input);
}

} // namespace board

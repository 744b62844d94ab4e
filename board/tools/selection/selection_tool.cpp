// The selection tool's gestures: the frame from the press point, its rubber band at every
// move, its end at the release; the step buttons and "Übernehmen" of the selection frame;
// and the tool's descriptor.
#include "board/tools/selection/selection_tool.h"

#include "board/board_globals.h"
#include "board/drags/frame_drag.h"
#include "board/image_export.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/selection/selection_frame.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Kinds = shell::ObjectKindCodes;

constexpr runtime::Colour kHeldFrameBandColour = 0xFF00FF;
// The selection's picture is shown translucent while the step buttons move it.
constexpr int kSteppedSelectionOpacity = 120;

int NearestFramePixel(float v) {
  return static_cast<int>(std::lround(v));
}

void EnableMainMenuItemAfterFrame(int item) {
  if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, false);
  }
}

// While a frame or a segment is held, the moves draw over the last full picture.
void EndQuickRedrawWhileFrameHeld() {
  if (LineDragActive == 1) {
    shell::Globals.QuickRedraw = 0;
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

// A selection's records move as a layer move moves them: the first point always, the
// arcs also their third and fourth, the curves every point (their first two are the control
// points, the last two the ends), the thick lines and timber walls nothing else, every other
// kind also its second point.
void ShiftSelectedRecord(shell::DrawingObject &record, StepDirection d, float distance) {
  const float delta = StepSign(d) * distance;
  const bool horizontal = IsHorizontal(d);
  (horizontal ? record.X1 : record.Y1) += delta;
  switch (record.Kind) {
  case Kinds::GuideCurve:
  case Kinds::WideCurve:
  case Kinds::ThinCurve:
  case Kinds::CurveSeriesSegment:
    (horizontal ? record.X2 : record.Y2) += delta;
    [[fallthrough]]; // and their ends, as the arcs
  case Kinds::GuideArc:
  case Kinds::WideArc:
  case Kinds::ThinArc:
  case Kinds::DashedArc:
    (horizontal ? record.X3 : record.Y3) += delta;
    (horizontal ? record.X4 : record.Y4) += delta;
    break;
  case Kinds::ThickLineHorizontal:
  case Kinds::ThickLineVertical:
  case Kinds::TimberWallHorizontal:
  case Kinds::TimberWallVertical:
    break;
  default:
    (horizontal ? record.X2 : record.Y2) += delta;
    break;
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

void MoveIdleFrame(const BoardInput &) {
  EndQuickRedrawWhileFrameHeld();
}

void MoveSelectionFrame(const BoardInput &input) {
  if (HeldFrame.FrameDragActive == 1) {
    DrawFrameFeedback(input);
  }
  EndQuickRedrawWhileFrameHeld();
}

void MoveScreenshotFrame(const BoardInput &input) {
  DrawFrameFeedback(input);
  EndQuickRedrawWhileFrameHeld();
}

void ReleaseIdleFrame(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  if (HeldFrame.FrameDragActive != 0) {
    EndFrame(input);
    EnableMainMenuItemAfterFrame(shell::ItemNumbers::ScreenshotFrame);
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
    EnableMainMenuItemAfterFrame(shell::ItemNumbers::ScreenshotFrame);
    ExportSelectionAsImage();
  }
  LineDragActive = 0;
  HeldFrame.FrameDragActive = 0;
}

// The objects move by the step, as their picture does: they land where the picture showed them.
void StepSelectionFrame(StepDirection d, int step) {
  for (shell::DrawingObject &record : shell::SelectionList) {
    ShiftSelectedRecord(record, d, static_cast<float>(step));
  }
  // The whole canvas: no part caught up later paints over the picture drawn below.
  RedrawWholeCanvasQuickly();
  shell::GlobalState &g = shell::Globals;
  (IsHorizontal(d) ? g.SelectionBoxLeft : g.SelectionBoxTop) += StepSign(d) * static_cast<float>(step);
  if (runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    runtime::DrawImageBlended(runtime::GetImageHandle(shell::ImageNumbers::SelectionCopy),
                              static_cast<int>(std::lround(g.SelectionBoxLeft)),
                              static_cast<int>(std::lround(g.SelectionBoxTop)), kSteppedSelectionOpacity);
    runtime::EndDrawing();
  }
}

void CommitSelectionEntry() {
  if (shell::Globals.RepositionPending == 1) {
    CommitRepositionedSelection();
    shell::Globals.RepositionPending = 0;
  } else {
    CommitPastedSelection();
  }
}

void DrawFrameFeedback(const BoardInput &input) {
  if (HeldFrame.FrameDragActive != 0) {
    HeldFrame.BandMoved = true;
    HeldFrame.BandToX = static_cast<float>(input.CanvasX);
    HeldFrame.BandToY = static_cast<float>(input.CanvasY);
  }
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void DrawHeldFrameBand() {
  if (HeldFrame.FrameDragActive == 0 || !HeldFrame.BandMoved) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  const float originX = HeldFrame.FrameOriginX;
  const float originY = HeldFrame.FrameOriginY;
  runtime::DrawBox(NearestFramePixel(originX), NearestFramePixel(originY),
                   NearestFramePixel(HeldFrame.BandToX - originX),
                   NearestFramePixel(HeldFrame.BandToY - originY), kHeldFrameBandColour);
}

namespace {

// Idle mode and the two frames draw a frame from the press point; the frames' release ends
// them, so it offers no "Übernehmen", and the step buttons move the selection.
constexpr ToolRow FrameRow(std::uint8_t mode, ToolProcedure commit, InputProcedure move,
                           InputProcedure release) {
  ToolRow row = SpriteToolRow(mode, commit);
  row.Press = PressFrame;
  row.Move = move;
  row.Release = release;
  row.ResetGesture = ResetFrameDrag;
  row.FeedbackOverRowMark = DrawHeldFrameBand;
  if (mode != M::Idle) {
    row.StepMove = StepSelectionFrame;
    row.ReleaseOffersCommit = false;
  }
  return row;
}

constexpr ToolRow kSelectionModes[] = {
    FrameRow(M::Idle, nullptr, MoveIdleFrame, ReleaseIdleFrame),
    FrameRow(M::SelectionFrame, CommitSelectionEntry, MoveSelectionFrame, ReleaseSelectionFrame),
    FrameRow(M::ScreenshotFrame, nullptr, MoveScreenshotFrame, ReleaseScreenshotFrame),
};
// The selection button starts idle mode, which the program's top layer holds.
constexpr ToolButton kSelectionButtons[] = {{.Button = C::SelectionButton, .GreysMenu = false}};
constexpr int kSelectionPanels[] = {C::EmptyPanel, C::ConfirmPanel};

} // namespace

constinit const ToolDescriptor kSelectionTool{.Name = "selection",
                                              .Modes = kSelectionModes,
                                              .Buttons = kSelectionButtons,
                                              .OptionPanels = kSelectionPanels};

} // namespace board

// The curve tool on the board: its descriptor, the drag and the stowing of its handles, its
// live feedback, its release and what a changed line type does.
#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/sprite_drawing.h"
#include "board/line_type_combo.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_sprites.h"
#include "board/tools/curves/curve.h"
#include "board/tools/curves/curve_geometry.h"
#include "primitives/primitive_globals.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
namespace SettingsRow = shell::ToolSettingsRow;
namespace S = LineTypeStates;
using runtime::RoundToInteger;
using shell::BoardSprite;
using shell::Globals;

constexpr int kCurveThreePoints = 3;
constexpr int kCurveFourPoints = 4;
constexpr std::size_t kCurveHandleBSlot = 1;
constexpr std::size_t kCurveHandleCSlot = 2;
constexpr int kCurveOnePixelWidth = 1;

// The crosshair of each handle in use, in the handle's colour; B and C mark the point a
// cell below their picture's top.
struct CurveHandleCrosshair {
  QStringView Name;
  runtime::Colour Colour;
  bool Lowered; // crosshair through (X, Y + cell)
};
constexpr CurveHandleCrosshair kCurveHandleCrosshairs[] = {
    {Names::CurveHandleA, 0xFFFF00FFu, false},
    {Names::CurveHandleB, 0xFF0000FFu, true},
    {Names::CurveHandleC, 0xFFFF0000u, true},
    {Names::CurveHandleD, 0xFF00FF00u, false},
};

bool IsThreePointCurve() {
  return CurvePointCount == kCurveThreePoints;
}

// The points the curve runs through: a three-point curve's B stands on C, wherever its
// hidden handle was left.
CurveHandleArray CurvePointsDrawn() {
  CurveHandleArray points = CurveHandlePoints;
  if (IsThreePointCurve()) {
    points[kCurveHandleBSlot] = points[kCurveHandleCSlot];
  }
  return points;
}

// A horizontal and a vertical line across the canvas through (x, y).
void DrawCurveHandleCrosshair(double x, double y, runtime::Colour colour) {
  const int px = RoundToInteger(x);
  const int py = RoundToInteger(y);
  runtime::DrawLineBetween(0, py, RoundToInteger(Globals.SheetWidth + Globals.SheetBorder), py, colour);
  runtime::DrawLineBetween(px, 0, px, RoundToInteger(Globals.SheetBorder + Globals.SheetHeight), colour);
}

void SetCurveSpinText(int control, float value) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlText(control, QString::number(std::lround(value)));
  }
}

// The handle's point takes the sprite's place, and its spins show it.
void PlaceCurveHandlePoint(const CurveHandle &handle, const BoardSprite &sprite) {
  CurveHandlePoints[handle.Slot] = {sprite.X, sprite.Y};
  SetCurveSpinText(handle.XSpin, sprite.X);
  SetCurveSpinText(handle.YSpin, sprite.Y);
}

void KeepCurveHandleHome(BoardSprite &sprite, FloatPoint place) {
  sprite.HomeX = shell::CanvasToStored(place.X);
  sprite.HomeY = shell::CanvasToStored(place.Y);
}

// Stowing while a handle is in use: every handle keeps its place as its home (the hidden
// handle B of a three-point curve the point of C, which it shares), or goes to the parking
// place.
void StowCurveHandles(bool keep) {
  for (const CurveHandle &handle : CurveHandles()) {
    for (BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name != handle.SpriteName) {
        continue;
      }
      if (!keep) {
        ParkSprite(sprite);
      } else if (handle.Slot == kCurveHandleBSlot && IsThreePointCurve()) {
        KeepCurveHandleHome(sprite, CurvePointsDrawn()[kCurveHandleBSlot]);
      } else {
        KeepCurveHandleHome(sprite, {sprite.X, sprite.Y});
      }
      break;
    }
  }
}

void CurveHandleReleaseStep(const BoardInput &) {
  ReleaseCurveHandle();
}

constexpr ToolRow CurveToolRow() {
  ToolRow row = SpriteToolRow(M::Curve, AddCurveObject);
  row.Release = ReleaseCurveTool;
  row.LiveFeedback = DrawCurveToolFeedback;
  row.KeepCurrentSprite = nullptr; // the feedback finds the handles by name
  row.ColourChanged = RedrawPreviewQuickly;
  row.LineTypeChanged = CurveTakesLineType;
  row.ParksCurveHandles = true;
  return row;
}
constexpr ToolRow kCurveModes[] = {CurveToolRow()};
constexpr ToolButton kCurveButtons[] = {
    {.Button = C::FourPointCurveButton,
     .SettingsRow = SettingsRow::FourPointCurve,
     .Kept = SettingsKept::LineTypeAndColour,
     .CurvePoints = kCurveFourPoints,
     .Starter = StartCurveTool},
    {.Button = C::ThreePointCurveButton,
     .SettingsRow = SettingsRow::ThreePointCurve,
     .Kept = SettingsKept::LineTypeAndColour,
     .CurvePoints = kCurveThreePoints,
     .Starter = StartCurveTool},
};
constexpr int kCurvePanels[] = {C::CurveHandlePanel};
constexpr ToolSprite CurveHandleSprite(QStringView name) {
  return {.Name = name, .Drag = DragCurveHandle, .StowsAll = StowCurveHandles, .ParkedBesideSheet = true};
}
constexpr ToolSprite kCurveSprites[] = {
    CurveHandleSprite(Names::CurveHandleA),
    CurveHandleSprite(Names::CurveHandleB),
    CurveHandleSprite(Names::CurveHandleC),
    CurveHandleSprite(Names::CurveHandleD),
};

} // namespace

void DragCurveHandle(const BoardInput &input) {
  auto &items = shell::BoardSprites.items();
  if (items.empty()) {
    return;
  }
  BoardSprite &sprite = items.back();
  const int step =
      runtime::IsControlValid(C::StepSpin) ? static_cast<int>(runtime::GetControlState(C::StepSpin)) : 1;
  const auto bounds = CurveHandleBounds(CurrentSheetFrame(), sprite.Name, step);
  const float x = static_cast<float>(input.CanvasX) - static_cast<float>(SpriteGrabOffsetX);
  const float y = static_cast<float>(input.CanvasY) - static_cast<float>(SpriteGrabOffsetY);
  if (!bounds || !bounds->Holds(x, y)) {
    return;
  }
  HandlePreviousX = sprite.X;
  HandlePreviousY = sprite.Y;
  sprite.X = x;
  sprite.Y = y;
  OfferCurve();
  for (const CurveHandle &handle : CurveHandles()) {
    if (sprite.Name == handle.SpriteName) {
      PlaceCurveHandlePoint(handle, sprite);
    }
  }
  KeepDrawingClip = 0;
  // A three-point curve's C is its B as well.
  if (IsThreePointCurve() && sprite.Name == CurveHandles()[kCurveHandleCSlot].SpriteName) {
    PlaceCurveHandlePoint(CurveHandles()[kCurveHandleBSlot], sprite);
  }
}

// Every handle with the crosshair of the one in use, and the curve drawn again after each
// handle so that it lies over all of them.
void DrawCurveToolFeedback(const shell::BoardSpriteList &sprites) {
  const bool moveLine = runtime::GetControlState(C::MoveLineCheck) != 0;
  for (const BoardSprite &sprite : sprites) {
    const CurveHandleCrosshair *handle = nullptr;
    for (const CurveHandleCrosshair &candidate : kCurveHandleCrosshairs) {
      if (sprite.Name == candidate.Name) {
        handle = &candidate;
      }
    }
    if (handle == nullptr) {
      continue;
    }
    runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
    DrawSpritePicture(sprite);
    if (!moveLine && sprite.Name == Globals.ActiveSpriteName) {
      DrawCurveHandleCrosshair(sprite.X, sprite.Y + (handle->Lowered ? Globals.CellPixels : 0),
                               handle->Colour);
    }
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    const CurveHandleArray points = CurvePointsDrawn();
    const auto state = runtime::GetControlState(C::LineStyleCombo);
    if (state == S::GuideLine || state == S::ThinLine || state == S::WideSolid) {
      DrawCubicBezier(points[0], points[1], points[2], points[3],
                      state == S::WideSolid ? Globals.BroadLineWidth : kCurveOnePixelWidth,
                      static_cast<runtime::Colour>(Globals.DrawColour));
    }
    runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  }
}

void ReleaseCurveTool(const BoardInput &input) {
  FinishToolRelease(input, CurveHandleReleaseStep, ReleaseRedraw::Quick);
}

void CurveTakesLineType(int state) {
  if (state >= S::WideDashed) {
    RefuseLineType("Zirkel", "Nur Hilfslinie, dünne Linie und Volllinie zur Auswahl!", S::GuideLine);
  } else {
    RedrawPreviewQuickly();
  }
}

constinit const ToolDescriptor kCurveTool{.Name = "curve",
                                          .Modes = kCurveModes,
                                          .Buttons = kCurveButtons,
                                          .OptionPanels = kCurvePanels,
                                          .Sprites = kCurveSprites};

} // namespace board

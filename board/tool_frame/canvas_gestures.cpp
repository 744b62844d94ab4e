#include "board/tool_frame/canvas_gestures.h"

#include "board/board_globals.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/canvas_feedback.h"
#include "board/drags/frame_drag.h"
#include "board/instruments/sprite_list.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tools/curve_series_gesture.h"
#include "board/tools/eraser.h"
#include "board/tools/set_square.h"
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
// The money piece's buttons hidden while it is grabbed.
constexpr std::array kMoneyPressHiddenButtons{C::ExchangeMoneyButton, C::TurnOverMoneyButton,
                                              C::DeleteTextButton};

// The drag step by the dragged sprite's name.
struct DragRow {
  QStringView Name;
  void (*Drag)(const BoardInput &input);
};
constexpr std::array kDrags{
    DragRow{Names::HorizontalGuideRuler, DragGuideRuler},
    DragRow{Names::RotatableGuideRuler, DragGuideRuler},
    DragRow{Names::VerticalGuideRuler, DragGuideRuler},
    DragRow{Names::VerticalPageRuler, DragPageRuler},
    DragRow{Names::HorizontalPageRuler, DragPageRuler},
    DragRow{Names::SetSquare, DragSetSquare},
    DragRow{Names::Compass, DragCompass},
    DragRow{Names::SegmentStartMarker, DragMarker},
    DragRow{Names::SegmentEndMarker, DragMarker},
    DragRow{Names::CurveHandleA, DragCurveHandle},
    DragRow{Names::CurveHandleB, DragCurveHandle},
    DragRow{Names::CurveHandleC, DragCurveHandle},
    DragRow{Names::CurveHandleD, DragCurveHandle},
    DragRow{Names::CalcBox, DragBoxSprite},
    DragRow{Names::ActionBox, DragBoxSprite},
    DragRow{Names::MoneyBox, DragBoxSprite},
    DragRow{Names::TextBox, DragBoxSprite},
    DragRow{Names::PictureBox, DragBoxSprite},
};

void HideIfBuilt(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

bool MarkerToUnset() {
  return MarkerTo.X == 0 && MarkerTo.Y == 0;
}

// A segment starts at the mouse, or where the previous segment ended.
void StartSegmentAtMarker(const BoardInput &input) {
  MarkerFrom = MarkerToUnset() ? MousePoint(input) : MarkerTo;
}

// The text box and picture box resize when pressed strictly inside their bottom-right cell.
void PressBox(const shell::BoardSprite &sprite, const BoardInput &input) {
  SpriteReferenceX = sprite.X;
  SpriteReferenceY = sprite.Y;
  const float cell = shell::Globals.CellPixels;
  const FloatPoint mouse = MousePoint(input);
  const bool inCorner = mouse.X > sprite.X + sprite.Width - cell && mouse.Y > sprite.Y + sprite.Height - cell;
  BoxResizeMode = inCorner ? 1 : 0;
  if (!inCorner) {
    SetCursor(runtime::CursorMove);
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

void ResetLineSegment() {
  LineDragActive = 0;
}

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
  if (shell::Globals.ActiveSpriteName == Names::PictureBox) {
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

void PressLineSeries(const BoardInput &input) {
  LineDragActive = 1;
  SetCursor(runtime::CursorCross);
  StartSegmentAtMarker(input);
}

void PressSingleLine(const BoardInput &input) {
  LineDragActive = 1;
  MarkerFrom = MousePoint(input);
  SetCursor(runtime::CursorCross);
}

void PressCurveSeries(const BoardInput &input) {
  SetCursor(runtime::CursorCross);
  if (CurveSeriesStep.CurveSeriesPhase == 0) {
    LineDragActive = 1;
    StartSegmentAtMarker(input);
    CurveSeriesStep.CurveSegmentStart = MarkerFrom;
    CurveSeriesStep.CurveStartPoint = MarkerFrom;
  }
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
    if (active == Names::TextBox || active == Names::PictureBox) {
      PressBox(*picked, input);
    } else if (active == Names::MoneyBox) {
      SpriteReferenceX = picked->X;
      SpriteReferenceY = picked->Y;
      for (const int button : kMoneyPressHiddenButtons) {
        HideIfBuilt(button);
      }
      BoxResizeMode = 0;
      SetCursor(runtime::CursorMove);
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

void MoveLineSegment(const BoardInput &input) {
  if (LineDragActive == 1) {
    DrawSegmentPreview(input);
    shell::Globals.QuickRedraw = 0;
  }
}

void MoveCurveSegment(const BoardInput &input) {
  if (LineDragActive == 1) {
    DrawCurveSegmentPreview(input);
    shell::Globals.QuickRedraw = 0;
  }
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
  const QString name = items.back().Name;
  const auto drag = std::ranges::find(kDrags, QStringView(name), &DragRow::Name);
  if (drag != kDrags.end()) {
    drag->Drag(input);
  }
  // The set square's preview redraws the board itself: one redraw per step.
  if (name == Names::SetSquare) {
    PreviewSetSquareLine();
    return;
  }
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  if (name == Names::TextBox) {
    shell::DrawTextboxPreview();
  }
}

} // namespace board

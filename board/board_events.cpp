/*
 * Turns mouse events on the board canvas into presses, moves and releases of the current working
 * mode. Each event first refreshes the shared mouse position, which the handlers then read. A
 * press starts a gesture chosen by mode and leaves its state in shared flags such as
 * LineDragActive, DragArmed and SpritePicked; later moves act on those flags, either drawing
 * feedback or dragging the picked sprite. After the common part of a press or move, the tool row
 * of the working mode may add its own step.
 */
#include "board/board_events.h"

#include "board/board_globals.h"
#include "board/board_input.h"
#include "board/board_redraw.h"
#include "board/canvas_state.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/canvas_feedback.h"
#include "board/instruments/sprite_list.h"
#include "board/pick_object.h"
#include "board/tool_table.h"
#include "board/tools/eraser.h"
#include "board/tools/set_square.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;

// What a left press starts, by working mode; a mode not listed picks a sprite.
enum class PressGesture { Frame, Cursor, Fill, LineSeries, SingleLines, CurveSeries, SpritePick };

// Pairs a working mode with its gesture; GestureOf searches by Mode and takes the first match.
struct PressRow {
  std::uint8_t Mode;
  PressGesture Gesture;
};
constexpr std::array kPressGestures{
    PressRow{M::SelectionFrame, PressGesture::Frame},
    PressRow{M::ScreenshotFrame, PressGesture::Frame},
    PressRow{M::Idle, PressGesture::Frame},
    PressRow{M::ObjectSearch, PressGesture::Cursor},
    PressRow{M::ColourFill, PressGesture::Fill},
    PressRow{M::LineSeries, PressGesture::LineSeries},
    PressRow{M::SingleLines, PressGesture::SingleLines},
    PressRow{M::CurveSeries, PressGesture::CurveSeries},
};

// The delete-lines modes and the modes of moving a group or a series press as the cursor.
constexpr int kFirstCursorLikeMode = 20;
// Both ends belong to the range: a press in mode 20 or 40 becomes ObjectSearch, one in 19 or 41
// keeps its mode.
constexpr int kLastCursorLikeMode = 40;

// Modes whose moves show feedback instead of dragging sprites.
constexpr std::array<std::uint8_t, 6> kFeedbackModes{M::Idle,        M::LineSeries,     M::SingleLines,
                                                     M::CurveSeries, M::SelectionFrame, M::ScreenshotFrame};

// The buttons a press of the cursor mode hides.
constexpr std::array kCursorPressHiddenButtons{C::DeleteKindButton, C::DeleteObjectButton,
                                               C::DeleteTextButton, C::EditFoundObjectButton,
                                               C::NextHitButton};
// The money piece's buttons hidden while it is grabbed.
constexpr std::array kMoneyPressHiddenButtons{C::ExchangeMoneyButton, C::TurnOverMoneyButton,
                                              C::DeleteTextButton};

// The drag step by the dragged sprite's name.
struct DragRow {
  // Compared with the name of the last sprite in the list; a sprite with no row here gets no drag
  // step but is still redrawn.
  QStringView Name;
  void (*Drag)();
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

// The mode stays an int in the comparison, so a value above 255 matches nothing instead of
// wrapping round to a listed mode.
template <std::size_t N> bool IsOneOf(const std::array<std::uint8_t, N> &modes, int mode) {
  return std::ranges::find(modes, mode) != modes.end();
}

void SetCursor(int shape) {
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, shape);
  }
}

void HideIfBuilt(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

FloatPoint MousePoint() {
  return {shell::Globals.BoardMouseX, shell::Globals.BoardMouseY};
}

// The exact point (0, 0) means that no segment has ended yet; (0, 12) already counts as an end.
bool MarkerToUnset() {
  return MarkerTo.X == 0 && MarkerTo.Y == 0;
}

// A segment starts at the mouse, or where the previous segment ended.
void StartSegmentAtMarker() {
  // With MarkerTo at (120, 80) and a press at (123, 81), the new segment starts at (120, 80), so a
  // series stays joined even if the click is slightly off.
  MarkerFrom = MarkerToUnset() ? MousePoint() : MarkerTo;
}

void StartFrame() {
  FrameDragActive = 1;
  LineDragActive = 1;
  FrameOriginX = shell::Globals.BoardMouseX;
  FrameOriginY = shell::Globals.BoardMouseY;
  // The next full render ends with the rubber band from this press point.
  shell::Globals.PendingDragFrame = 1;
  // The press point is kept a second time in the global state, beside the board's own frame
  // origin.
  shell::Globals.DragStartX = FrameOriginX;
  shell::Globals.DragStartY = FrameOriginY;
}

void PressCursorMode() {
  SetCursor(runtime::CursorCross);
  for (const int button : kCursorPressHiddenButtons) {
    HideIfBuilt(button);
  }
  // Only the search's own marks: the Suppressed flag also hides soft-deleted script
  // elements and objects taken into an editor, which a click must not bring back.
  ClearSearchMarks();
  // With the name cleared, MoveSprite no longer takes the picture box for the active sprite, so it
  // cannot be dragged on.
  if (shell::Globals.ActiveSpriteName == Names::PictureBox) {
    shell::Globals.ActiveSpriteName.clear();
  }
}

// The text box and picture box resize when pressed strictly inside their bottom-right cell.
void PressBox(const shell::BoardSprite &sprite) {
  // The box's position at the press is recorded for resizing and moving alike, before any move
  // changes the sprite.
  SpriteReferenceX = sprite.X;
  SpriteReferenceY = sprite.Y;
  const float cell = shell::Globals.CellPixels;
  // For a box at (100, 50) of 200 by 100 pixels and a cell of 20, the corner starts beyond x 280
  // and y 130; a press at x 280 still moves the box. Only these lower bounds are tested, because
  // the pick has already matched the sprite.
  const bool inCorner = shell::Globals.BoardMouseX > sprite.X + sprite.Width - cell &&
                        shell::Globals.BoardMouseY > sprite.Y + sprite.Height - cell;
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
    // Orientations 0 and 1 choose the left-right and up-down cursors; 2 and anything above it end
    // at the last entry, which also keeps the index inside the array.
    const std::size_t orientation = std::min<std::size_t>(shell::Globals.LineOrientation, 2);
    SetCursor(kByOrientation[orientation]);
  }
}

// The corner square beyond a sprite is not tried: nothing reads it, and a corner hit
// would carry the box's top-left corner to the mouse on the first drag step.
void PressSpritePick() {
  // Picks the sprite under the mouse and prepares a drag. After a hit the last list element is
  // taken as the picked sprite, here and in MoveSprite, so the list's order carries the pick from
  // the press to the moves.
  const auto &g = shell::Globals;
  SpritePicked =
      PickSpriteAt(shell::BoardSprites, static_cast<int>(g.BoardMouseX), static_cast<int>(g.BoardMouseY)) ? 1
                                                                                                          : 0;
  // Armed even when nothing was hit; MoveSprite also asks for SpritePicked, so a press on empty
  // canvas drags nothing.
  DragArmed = 1;
  const shell::BoardSprite *picked = SpritePicked != 0 && !shell::BoardSprites.items().empty()
                                         ? &shell::BoardSprites.items().back()
                                         : nullptr;
  const QString &active = g.ActiveSpriteName;
  // Box preparation is only for the sprite that is already active; a hit on another one leaves the
  // resize mode and reference point as they were.
  if (picked != nullptr && picked->Name == active) {
    if (active == Names::TextBox || active == Names::PictureBox) {
      PressBox(*picked);
    } else if (active == Names::MoneyBox) {
      SpriteReferenceX = picked->X;
      SpriteReferenceY = picked->Y;
      for (const int button : kMoneyPressHiddenButtons) {
        HideIfBuilt(button);
      }
      // The money piece has no resize corner: 0 sends its moves to the drag table instead of
      // ResizeBoxSprite.
      BoxResizeMode = 0;
      SetCursor(runtime::CursorMove);
    }
  }
  // Looks only at the active name, so it runs whether or not the press hit a sprite.
  SetCursorForActiveSprite();
}

PressGesture GestureOf(int mode) {
  const auto found = std::ranges::find(kPressGestures, mode, &PressRow::Mode);
  return found != kPressGestures.end() ? found->Gesture : PressGesture::SpritePick;
}

void RunPressGesture(PressGesture gesture) {
  switch (gesture) {
  case PressGesture::Frame:
    StartFrame();
    break;
  case PressGesture::Cursor:
    PressCursorMode();
    break;
  case PressGesture::Fill:
    SetCursor(runtime::CursorCross);
    break;
  case PressGesture::LineSeries:
    LineDragActive = 1;
    SetCursor(runtime::CursorCross);
    StartSegmentAtMarker();
    break;
  case PressGesture::SingleLines:
    LineDragActive = 1;
    // Unlike a line series, a single line starts at the mouse, wherever the previous one ended.
    MarkerFrom = MousePoint();
    SetCursor(runtime::CursorCross);
    break;
  case PressGesture::CurveSeries:
    SetCursor(runtime::CursorCross);
    // Only phase 0 begins a new segment; in later phases a press keeps the start points and leaves
    // the rest to the mode's tool row.
    if (CurveSeriesPhase == 0) {
      LineDragActive = 1;
      // Must run before the two copies below, since it sets MarkerFrom.
      StartSegmentAtMarker();
      CurveSegmentStart = MarkerFrom;
      CurveStartPoint = MarkerFrom;
    }
    break;
  case PressGesture::SpritePick:
    PressSpritePick();
    break;
  }
}

// The column is a member pointer, so presses and moves share one lookup. The working mode is read
// at the call, and a mode without a row or with an empty column does nothing.
void RunRowProcedure(ToolProcedure ToolRow::*column) {
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode); row != nullptr && row->*column != nullptr) {
    (row->*column)();
  }
}

void MoveFeedback() {
  const int mode = shell::Globals.WorkMode;
  // The screenshot frame gives feedback on every move, even before a press; the selection frame
  // only after StartFrame has set its flag.
  if (mode == M::ScreenshotFrame || (mode == M::SelectionFrame && FrameDragActive == 1)) {
    DrawFrameFeedback();
  }
  if (LineDragActive != 1) {
    return;
  }
  if (mode == M::LineSeries || mode == M::SingleLines) {
    DrawSegmentPreview();
  } else if (mode == M::CurveSeries) {
    DrawCurveSegmentPreview();
  }
  // Cleared after the preview and for every feedback mode, but only while a line drag is active,
  // because of the return above.
  shell::Globals.QuickRedraw = 0;
}

// Carries out one drag step for the sprite picked at the press. It needs an armed drag, a hit, and
// a last list element that is still the active sprite; otherwise the move is ignored.
void MoveSprite() {
  auto &items = shell::BoardSprites.items();
  if (DragArmed != 1 || SpritePicked == 0 || items.empty() ||
      items.back().Name != shell::Globals.ActiveSpriteName) {
    return;
  }
  // Resizing takes over the whole move: the drag table and the redraw below are skipped.
  if (BoxResizeMode == 1) {
    ResizeBoxSprite();
    return;
  }
  // Set before the drag step and the redraw so that both run in quick mode, without a full render
  // for each mouse move.
  shell::Globals.QuickRedraw = 1;
  // A copy rather than a reference, because the name is needed again after the drag step and the
  // redraw, which can both reach the sprite list.
  const QString name = items.back().Name;
  const auto drag = std::ranges::find(kDrags, QStringView(name), &DragRow::Name);
  if (drag != kDrags.end()) {
    drag->Drag();
  }
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  // The previews follow RedrawBoard because it composes the canvas anew; drawn earlier, they would
  // be lost under it.
  if (name == Names::SetSquare) {
    PreviewSetSquareLine();
  } else if (name == Names::TextBox) {
    shell::DrawTextboxPreview();
  }
}

} // namespace

void HandleBoardCanvasEvent() {
  const runtime::Event &event = runtime::CurrentEvent();
  // At least 1, so the page position never divides by zero: canvas x 300 gives page x 150 at zoom
  // 2 and 300 at zoom 0.
  const int zoom = std::max(shell::Globals.ZoomFactor, 1);
  CurrentBoardInput = {.EventType = event.Type,
                       .CanvasX = event.MouseX,
                       .CanvasY = event.MouseY,
                       .PageX = static_cast<float>(event.MouseX) / static_cast<float>(zoom),
                       .PageY = static_cast<float>(event.MouseY) / static_cast<float>(zoom),
                       .Buttons = event.Buttons,
                       .Modifiers = event.Modifiers,
                       .WheelSteps = event.Wheel};
  // Stored in canvas pixels, not divided by the zoom, and before the dispatch, since the handlers
  // take the position from here.
  shell::Globals.BoardMouseX = static_cast<float>(event.MouseX);
  shell::Globals.BoardMouseY = static_cast<float>(event.MouseY);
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
  auto &g = shell::Globals;
  // The mode is rewritten before the gesture and the tool row are looked up, so both see
  // ObjectSearch.
  if (g.WorkMode >= kFirstCursorLikeMode && g.WorkMode <= kLastCursorLikeMode) {
    g.WorkMode = M::ObjectSearch;
  }
  RunPressGesture(GestureOf(g.WorkMode));
  RunRowProcedure(&ToolRow::Press);
}

// The mode is read once at the start, so a change of mode during the pick does not alter which
// flags are cleared afterwards.
void HandleCanvasRelease() {
  const int mode = shell::Globals.WorkMode;
  const bool frameMode = mode == M::SelectionFrame || mode == M::ScreenshotFrame;
  if (!frameMode && runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
  BoxResizeMode = 0;
  PickObjectAtCursor();
  // The frame flags fall only after the pick, which therefore still runs with the frame marked as
  // active.
  if (frameMode) {
    LineDragActive = 0;
    FrameDragActive = 0;
  }
}

void HandleCanvasWheel() {
  const int steps = CurrentBoardInput.WheelSteps;
  if (steps == 0 || !runtime::IsControlValid(C::BoardArea)) {
    return;
  }
  const qint64 position = runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY);
  // Only the sign of the steps counts: 3 steps scroll as far as 1, and positive steps raise the
  // scroll position.
  runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY,
                               position + (steps > 0 ? kWheelScrollPixels : -kWheelScrollPixels));
}

void HandleCanvasMove() {
  if (IsOneOf(kFeedbackModes, shell::Globals.WorkMode)) {
    MoveFeedback();
  } else {
    MoveSprite();
  }
  RunRowProcedure(&ToolRow::Move);
}

// Repeats the pick at the release point and redraws only on a hit; DragArmed is left alone, so
// this alone arms no drag.
void HandleCanvasRightRelease() {
  const auto &g = shell::Globals;
  SpritePicked =
      PickSpriteAt(shell::BoardSprites, static_cast<int>(g.BoardMouseX), static_cast<int>(g.BoardMouseY)) ? 1
                                                                                                          : 0;
  if (SpritePicked != 0) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace board

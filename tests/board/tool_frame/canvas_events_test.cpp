// The board canvas's events: what a press starts by working mode, the drags of the picked
// sprite within the sheet's bounds, the feedback while the button is held, the release
// work by working mode, the wheel and the right button.
#include "board/board_globals.h"
#include "board/drags/canvas_drags.h"
#include "board/drags/drag_geometry.h"
#include "board/drags/frame_drag.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/last_click_move.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/board_events.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/search_marks.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/curves/curve.h"
#include "board/tools/curves/curve_geometry.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/tools/guides/page_rulers.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/series/curve_series_gesture.h"
#include "primitives/primitive_globals.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"

#include <cmath>
#include <tuple>

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace D = shell::DocumentTypeCodes;
namespace Names = shell::BoardItemNames;
using boardtest::kCanvas;
using boardtest::kWindow;
using shell::Globals;

constexpr QRgb kMagenta = 0xFFFF00FFu;

class CanvasEvents : public boardtest::BoardTest {
public:
  // The search marks outlive the object list: an eraser test before may leave the ids it
  // marked, and a cursor press would then release a new object that has one of them.
  void SetUp() override {
    BoardTest::SetUp();
    board::ClearSearchMarks();
    ResetCanvasState();
    runtime::ClearSeamsHit();
  }

  static void ResetCanvasState() {
    board::SpritePicked = 0;
    board::DragArmed = 0;
    board::BoxResizeMode = 0;
    board::HeldFrame = {};
    board::LineDragActive = 0;
    board::FreeSelectionRect = {};
    board::CurveSeriesStep = {};
    board::MarkerFrom = board::MarkerTo = {};
    board::LastClickPoint = {};
    board::SpriteGrabOffsetX = board::SpriteGrabOffsetY = 0;
    board::CurvePointCount = 4;
    board::CurveHandlePoints = {};
    board::RulerZeroReading = QStringLiteral("0");
    board::RulerDistanceText.clear();
  }

  // One event of the board canvas, delivered as the event loop does.
  static void Send(int type, int x, int y, int wheel = 0) {
    runtime::ClearEventQueue();
    runtime::PostEvent({.Code = runtime::EventControl,
                        .Window = kWindow,
                        .Control = kCanvas,
                        .Type = type,
                        .MouseX = x,
                        .MouseY = y,
                        .Wheel = wheel});
    ASSERT_EQ(runtime::PollEvent(), runtime::EventControl);
    board::HandleBoardCanvasEvent();
  }
  static void Press(int x, int y) { Send(runtime::CanvasLeftButtonDown, x, y); }
  static void MoveTo(int x, int y) { Send(runtime::CanvasMouseMove, x, y); }
  static void Release(int x, int y) { Send(runtime::CanvasLeftButtonUp, x, y); }
  // The record of a move to a canvas point, as a drag step is handed it.
  static board::BoardInput MoveAt(int x, int y) {
    return {.EventType = runtime::CanvasMouseMove, .CanvasX = x, .CanvasY = y};
  }

  static shell::BoardSprite &AddSprite(QStringView name, float x, float y, float w, float h) {
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = name.toString();
    sprite->X = x;
    sprite->Y = y;
    sprite->Width = w;
    sprite->Height = h;
    return *sprite;
  }
  static int Cursor() {
    return static_cast<int>(runtime::GetControlAttribute(kCanvas, runtime::CanvasCursor));
  }

  // A sheet of round numbers: cell 15, half border 20, 1200 x 800, margins 30/25/35/45.
  static void UseRoundSheet(int type) {
    auto &g = Globals;
    g.DocumentType = type;
    g.CellPixels = 15;
    g.SheetBorder = 40;
    g.SheetWidth = 1200;
    g.SheetHeight = 800;
    g.MarginLeft = 30;
    g.MarginRight = 25;
    g.MarginTop = 35;
    g.MarginBottom = 45;
  }

  static void AddLineStyleCombo(int state) {
    if (!runtime::IsControlValid(C::LineStyleCombo)) {
      runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 50, 20);
      for (int entry = 0; entry < 7; ++entry) {
        runtime::AddControlItem(C::LineStyleCombo, entry, QString::number(entry));
      }
    }
    runtime::SetControlState(C::LineStyleCombo, state);
  }
};

// ---- The press ----

struct PressCase {
  const char *What;
  int Mode;
  board::FloatPoint MarkerTo;
  int Phase;
  int ModeAfter;
  bool Frame, Line;
  board::FloatPoint MarkerFromAfter;
  int CursorAfter;
};

TEST_F(CanvasEvents, ThePressByWorkingMode) {
  const board::FloatPoint mouse{60, 40};
  const board::FloatPoint end{70, 80};
  const PressCase cases[] = {
      {"selection frame", M::SelectionFrame, {}, 0, M::SelectionFrame, true, true, {}, runtime::CursorArrow},
      {"screenshot frame",
       M::ScreenshotFrame,
       {},
       0,
       M::ScreenshotFrame,
       true,
       true,
       {},
       runtime::CursorArrow},
      {"idle", M::Idle, {}, 0, M::Idle, true, true, {}, runtime::CursorArrow},
      {"deleting a line group", 25, {}, 0, M::ObjectSearch, false, false, {}, runtime::CursorCross},
      {"moving a series", M::SeriesMove, {}, 0, M::ObjectSearch, false, false, {}, runtime::CursorCross},
      {"fill", M::ColourFill, end, 0, M::ColourFill, false, false, {}, runtime::CursorCross},
      {"line series, first segment",
       M::LineSeries,
       {},
       0,
       M::LineSeries,
       false,
       true,
       mouse,
       runtime::CursorCross},
      {"line series goes on", M::LineSeries, end, 0, M::LineSeries, false, true, end, runtime::CursorCross},
      {"single lines", M::SingleLines, end, 0, M::SingleLines, false, true, mouse, runtime::CursorCross},
      {"curve series, first",
       M::CurveSeries,
       {},
       0,
       M::CurveSeries,
       false,
       true,
       mouse,
       runtime::CursorCross},
      {"curve series goes on", M::CurveSeries, end, 0, M::CurveSeries, false, true, end,
       runtime::CursorCross},
      {"curve series bending",
       M::CurveSeries,
       end,
       1,
       M::CurveSeries,
       false,
       false,
       {},
       runtime::CursorCross},
  };
  for (const PressCase &c : cases) {
    SCOPED_TRACE(c.What);
    ResetCanvasState();
    runtime::SetControlAttribute(kCanvas, runtime::CanvasCursor, runtime::CursorArrow);
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    board::MarkerTo = c.MarkerTo;
    board::CurveSeriesStep.CurveSeriesPhase = c.Phase;
    Press(60, 40);
    EXPECT_EQ(Globals.WorkMode, c.ModeAfter);
    EXPECT_EQ(board::HeldFrame.FrameDragActive, c.Frame ? 1 : 0);
    EXPECT_EQ(board::LineDragActive, c.Line ? 1 : 0);
    if (c.Frame) {
      EXPECT_EQ(board::HeldFrame.FrameOriginX, 60);
      EXPECT_EQ(board::HeldFrame.FrameOriginY, 40);
      EXPECT_TRUE(board::HeldFrame.RubberBandPending) << "the full render draws the rubber band";
    } else {
      EXPECT_FALSE(board::HeldFrame.RubberBandPending);
    }
    EXPECT_EQ(board::MarkerFrom.X, c.MarkerFromAfter.X);
    EXPECT_EQ(board::MarkerFrom.Y, c.MarkerFromAfter.Y);
    if (c.Mode == M::CurveSeries && c.Phase == 0) {
      EXPECT_EQ(board::CurveSeriesStep.CurveSegmentStart.X, c.MarkerFromAfter.X);
      EXPECT_EQ(board::CurveSeriesStep.CurveStartPoint.Y, c.MarkerFromAfter.Y);
    }
    EXPECT_EQ(board::DragArmed, 0) << "no sprite pick";
    EXPECT_EQ(Cursor(), c.CursorAfter);
  }
}

TEST_F(CanvasEvents, TheCursorPressClearsOnlyTheSearchMarks) {
  Globals.WorkMode = M::ObjectSearch;
  Globals.ActiveSpriteName = Names::PictureBox.toString();
  Add(shell::ObjectKindCodes::VerticalGuideLine, 1, 1, 5, 5).Suppressed = 1; // e.g. soft-deleted
  Press(10, 10);
  EXPECT_EQ(shell::ObjectList.items().front().Suppressed, 1) << "not marked by the search";
  EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
}

TEST_F(CanvasEvents, TheSpritePickSetsTheCursorByTheSpriteInUse) {
  struct Case {
    QStringView Active;
    int Orientation;
    int Cursor;
  };
  const Case cases[] = {
      {Names::HorizontalPageRuler, 2, runtime::CursorSizeUpDown},
      {Names::VerticalPageRuler, 2, runtime::CursorSizeLeftRight},
      {Names::SegmentStartMarker, 0, runtime::CursorSizeLeftRight},
      {Names::SegmentEndMarker, 1, runtime::CursorSizeUpDown},
      {Names::SegmentEndMarker, 2, runtime::CursorMove},
  };
  Globals.WorkMode = M::MarkerLine;
  AddSprite(Names::SetSquare, 0, 0, 50, 50);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Active.toString().toStdString());
    runtime::SetControlAttribute(kCanvas, runtime::CanvasCursor, runtime::CursorArrow);
    Globals.ActiveSpriteName = c.Active.toString();
    Globals.LineOrientation = static_cast<std::uint8_t>(c.Orientation);
    Press(80, 80); // on no sprite: the cursor is set all the same
    EXPECT_EQ(board::DragArmed, 1);
    EXPECT_EQ(board::SpritePicked, 0);
    EXPECT_EQ(Cursor(), c.Cursor);
  }
  Press(10, 10);
  EXPECT_EQ(board::SpritePicked, 1);
}

TEST_F(CanvasEvents, TheTextBoxResizesOnlyFromInsideItsBottomRightCell) {
  Globals.WorkMode = M::TextBoxEntry;
  Globals.ActiveSpriteName = Names::TextBox.toString();
  Globals.CellPixels = 15;
  AddSprite(Names::TextBox, 10, 10, 60, 45);
  Press(10 + 60 - 15, 54);
  EXPECT_EQ(board::BoxResizeMode, 0);
  EXPECT_EQ(Cursor(), runtime::CursorMove);
  EXPECT_EQ(board::SpriteReferenceX, 10);
  Release(10 + 60 - 15, 54);
  Press(10 + 60 - 15 + 1, 54);
  EXPECT_EQ(board::BoxResizeMode, 1);
  // The resize keeps two cells at least and the top-left corner where it was.
  MoveTo(20, 90);
  const shell::BoardSprite &box = shell::BoardSprites.items().back();
  EXPECT_EQ(box.X, 10);
  EXPECT_EQ(box.Width, 60);
  EXPECT_EQ(box.Height, 80);
}

// ---- The drags ----

struct BoundsCase {
  QStringView Name;
  float Width, Height;
  void (*Drag)(const board::BoardInput &input);
  float MinX, MaxX, MinY, MaxY;
};

TEST_F(CanvasEvents, ASpriteMovesOnEachBoundAndStaysOnePixelBeyond) {
  UseRoundSheet(D::A4Landscape);
  board::CompassRadius = 60;
  Globals.LineOrientation = 2;
  const BoundsCase cases[] = {
      {Names::HorizontalGuideRuler, 100, 20, board::DragGuideRuler, 142, 1160, 65, 755},
      {Names::VerticalGuideRuler, 20, 100, board::DragGuideRuler, 157, 1145, 75, 770},
      {Names::RotatableGuideRuler, 100, 100, board::DragGuideRuler, 92, 1110, 15, 705},
      {Names::SetSquare, 200, 100, board::DragSetSquare, -80, 1100, 5, 750},
      {Names::Compass, 120, 120, board::DragCompass, -80, 1184, -80, 771},
      {Names::SegmentStartMarker, 10, 10, board::DragSegmentStartMarker, 47, 1192, 25, 780},
      {Names::CurveHandleA, 10, 10, board::DragCurveHandle, 52, 1194, 57, 805},
      {Names::CurveHandleB, 10, 10, board::DragCurveHandle, 52, 1194, 42, 790},
      {Names::ActionBox, 60, 30, board::DragActionBox, 35, 1180, 55, 760},
      {Names::TextBox, 60, 30, board::DragTextBox, 0, 1200, 0, 800},
  };
  for (const BoundsCase &c : cases) {
    SCOPED_TRACE(c.Name.toString().toStdString());
    shell::BoardSprites = {};
    shell::BoardSprite &sprite = AddSprite(c.Name, 0, 0, c.Width, c.Height);
    // The mouse stands on whole canvas pixels.
    const float midX = std::floor((c.MinX + c.MaxX) / 2);
    const float midY = std::floor((c.MinY + c.MaxY) / 2);
    struct Try {
      float X, Y;
      bool Moves;
    };
    const Try tries[] = {
        {c.MinX, midY, true}, {c.MinX - 1, midY, false}, {c.MaxX, midY, true}, {c.MaxX + 1, midY, false},
        {midX, c.MinY, true}, {midX, c.MinY - 1, false}, {midX, c.MaxY, true}, {midX, c.MaxY + 1, false},
    };
    for (const Try &t : tries) {
      SCOPED_TRACE(testing::Message() << t.X << ", " << t.Y);
      sprite.X = 500;
      sprite.Y = 400;
      board::SpriteGrabOffsetX = 5;
      board::SpriteGrabOffsetY = 7;
      c.Drag(MoveAt(static_cast<int>(t.X) + 5, static_cast<int>(t.Y) + 7));
      EXPECT_EQ(sprite.X, t.Moves ? t.X : 500);
      EXPECT_EQ(sprite.Y, t.Moves ? t.Y : 400);
    }
  }
}

TEST_F(CanvasEvents, TheGuideRulerKeepsItsNewHome) {
  UseRoundSheet(D::A4Landscape);
  shell::BoardSprite &ruler = AddSprite(Names::HorizontalGuideRuler, 500, 400, 100, 20);
  board::DragGuideRuler(MoveAt(300, 200));
  EXPECT_EQ(ruler.HomeX, 300);
  EXPECT_EQ(ruler.HomeY, 200);
}

TEST_F(CanvasEvents, TheMarkersFollowTheLineOrientationAndReportTheirPlace) {
  UseRoundSheet(D::A4Landscape);
  runtime::CreateLabelControl(C::FromMarkerPosition, 0, 0, 100, 20, {});
  runtime::CreateLabelControl(C::ToMarkerPosition, 0, 0, 100, 20, {});
  shell::BoardSprite &from = AddSprite(Names::SegmentStartMarker, 100, 100, 10, 10);
  Globals.LineOrientation = 0;
  board::DragSegmentStartMarker(MoveAt(200, 300));
  EXPECT_EQ(from.X, 200);
  EXPECT_EQ(from.Y, 100) << "a horizontal line moves the marker sideways only";
  EXPECT_EQ(runtime::GetControlText(C::FromMarkerPosition), "x=200   y=100");
  shell::BoardSprite &to = AddSprite(Names::SegmentEndMarker, 100, 100, 10, 10);
  Globals.LineOrientation = 1;
  board::DragSegmentEndMarker(MoveAt(200, 300));
  EXPECT_EQ(to.X, 100);
  EXPECT_EQ(to.Y, 300);
  EXPECT_EQ(runtime::GetControlText(C::ToMarkerPosition), "x=100   y=300");
  // The drags keep the points the marker tools' commits read; no drawing writes them.
  EXPECT_FLOAT_EQ(board::MarkerFrom.X, board::MarkerReferencePointOf(from).X);
  EXPECT_FLOAT_EQ(board::MarkerTo.Y, board::MarkerReferencePointOf(to).Y);
  // On a three-view A4 landscape sheet 32 mm right of the margin line is the limit.
  UseRoundSheet(D::A4LandscapeThreeView);
  EXPECT_EQ(board::MarkerBounds(board::CurrentSheetFrame()).MinX, 20 + 30 + 32 * 3);
}

TEST_F(CanvasEvents, TheArrowStepNarrowsTheCurveHandlesRange) {
  UseRoundSheet(D::A4Landscape);
  const board::SheetFrame sheet = board::CurrentSheetFrame();
  for (const QStringView name :
       {Names::CurveHandleA, Names::CurveHandleB, Names::CurveHandleC, Names::CurveHandleD}) {
    const auto one = board::CurveHandleBounds(sheet, name.toString(), 1);
    const auto fifty = board::CurveHandleBounds(sheet, name.toString(), 50);
    ASSERT_TRUE(one && fifty);
    EXPECT_EQ(fifty->MinY - one->MinY, 49);
    EXPECT_EQ(one->MaxX - fifty->MaxX, 49);
    EXPECT_EQ(fifty->MinX, one->MinX);
    EXPECT_EQ(fifty->MaxY, one->MaxY);
  }
  // The spin's value is what the drag reads.
  runtime::CreateSpinControl(C::StepSpin, 0, 0, 50, 20, 1, 999);
  runtime::SetControlState(C::StepSpin, 50);
  shell::BoardSprite &handle = AddSprite(Names::CurveHandleA, 500, 400, 10, 10);
  board::DragCurveHandle(MoveAt(500, 57)); // the top limit with step 1
  EXPECT_EQ(handle.Y, 400);
}

TEST_F(CanvasEvents, TheThirdHandleOfAThreePointCurveCarriesTheSecond) {
  UseRoundSheet(D::A4Landscape);
  board::CurvePointCount = 3;
  for (const int spin : {C::CurveHandleBX, C::CurveHandleBY, C::CurveHandleCX, C::CurveHandleCY}) {
    runtime::CreateSpinControl(spin, 0, 0, 50, 20, -9999, 9999);
  }
  AddSprite(Names::CurveHandleB, 100, 100, 10, 10);
  board::DragCurveHandle(MoveAt(300, 200));
  EXPECT_EQ(board::CurveHandlePoints[1].X, 300);
  EXPECT_EQ(board::CurveHandlePoints[2].X, 0) << "the second handle does not carry the third";
  AddSprite(Names::CurveHandleC, 100, 100, 10, 10);
  board::KeepDrawingClip = 1;
  board::DragCurveHandle(MoveAt(400, 250));
  EXPECT_EQ(board::CurveHandlePoints[2].X, 400);
  EXPECT_EQ(board::CurveHandlePoints[1].X, 400);
  EXPECT_EQ(board::CurveHandlePoints[1].Y, 250);
  EXPECT_EQ(runtime::GetControlText(C::CurveHandleBX), "400");
  EXPECT_EQ(board::HandlePreviousX, 100);
  EXPECT_EQ(board::KeepDrawingClip, 0);
}

TEST_F(CanvasEvents, APageRulerReadingAtTheZeroMarkShowsZero) {
  UseRoundSheet(D::A4Portrait);
  runtime::CreateSpinControl(C::VerticalRulerSpin, 0, 0, 50, 20, -9999, 9999);
  runtime::CreateCheckBoxControl(C::RulerZeroCheck, 0, 0, 50, 20, QStringLiteral("Ab hier NULL"));
  runtime::CreateLabelControl(C::RulerDistanceLabel, 0, 0, 50, 20, {});
  shell::BoardSprite &ruler = AddSprite(Names::VerticalPageRuler, 0, 0, 20, 800);
  board::DragVerticalPageRuler(MoveAt(30 + 30 + 45, 0)); // 15 mm beyond the margin line's zero
  EXPECT_EQ(ruler.X, 105);
  EXPECT_EQ(runtime::GetControlText(C::VerticalRulerSpin), "15.0");
  EXPECT_EQ(runtime::GetControlText(C::RulerDistanceLabel), "15.0");
  runtime::SetControlState(C::RulerZeroCheck, 1);
  board::RulerZeroReading = QStringLiteral("15.0");
  board::DragVerticalPageRuler(MoveAt(105 + 6, 0));
  EXPECT_EQ(runtime::GetControlText(C::RulerDistanceLabel), "2.0");
  board::DragVerticalPageRuler(MoveAt(105, 0));
  EXPECT_EQ(runtime::GetControlText(C::RulerDistanceLabel), "0.0");
  // Script pages: the page rulers never move.
  Globals.DocumentType = D::Script;
  board::DragVerticalPageRuler(MoveAt(300, 0));
  EXPECT_EQ(ruler.X, 105);
}

// A page ruler dragged to a place reads what the move to the last click shows for the same
// place: one reading per place, whichever path put the ruler there.
TEST_F(CanvasEvents, ADraggedPageRulerReadsWhatEveryOtherPathReadsThere) {
  runtime::CreateSpinControl(C::VerticalRulerSpin, 0, 0, 50, 20, -9999, 9999);
  runtime::CreateSpinControl(C::HorizontalRulerSpin, 0, 0, 50, 20, -9999, 9999);
  runtime::CreateLabelControl(C::RulerDistanceLabel, 0, 0, 50, 20, {});
  struct Case {
    int Type;
    QStringView Ruler;
    float Place;
  };
  const Case cases[] = {
      {D::A4Portrait, Names::VerticalPageRuler, 105},
      {D::A4Landscape, Names::VerticalPageRuler, 333},
      {D::A4Landscape, Names::HorizontalPageRuler, 412},
      {D::A4LandscapeThreeView, Names::VerticalPageRuler, 900},
      {D::A4LandscapeThreeView, Names::HorizontalPageRuler, 700},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Type << " " << c.Ruler.toString().toStdString() << " " << c.Place);
    UseRoundSheet(c.Type);
    shell::BoardSprites = {};
    const bool vertical = c.Ruler == Names::VerticalPageRuler;
    shell::BoardSprite &ruler = AddSprite(c.Ruler, 0, 0, vertical ? 20 : 800, vertical ? 800 : 20);
    Globals.ActiveSpriteName = c.Ruler.toString();
    const int spin = vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin;
    const int place = static_cast<int>(c.Place);
    (vertical ? board::DragVerticalPageRuler : board::DragHorizontalPageRuler)(vertical ? MoveAt(place, 0)
                                                                                        : MoveAt(0, place));
    ASSERT_EQ(vertical ? ruler.X : ruler.Y, c.Place) << "the drag moved it";
    const double dragged = runtime::GetControlText(spin).toDouble();
    (vertical ? ruler.X : ruler.Y) = 0;
    board::LastClickPoint = {c.Place, c.Place};
    board::MoveInstrumentToLastClick();
    EXPECT_EQ(runtime::GetControlText(spin).toDouble(), dragged);
  }
}

TEST_F(CanvasEvents, AMoveDragsOnlyTheSpriteInUse) {
  Globals.WorkMode = M::Curve;
  AddLineStyleCombo(1);
  runtime::CreateCheckBoxControl(C::MoveLineCheck, 0, 0, 50, 20, {});
  Globals.ActiveSpriteName = Names::CurveHandleB.toString();
  UseRoundSheet(D::A4Landscape);
  AddSprite(Names::CurveHandleB, 200, 200, 10, 10);
  shell::BoardSprite &c = AddSprite(Names::CurveHandleC, 300, 300, 10, 10);
  Press(302, 302);
  ASSERT_EQ(board::SpritePicked, 1);
  MoveTo(400, 350);
  EXPECT_EQ(c.X, 300);
  EXPECT_EQ(c.Y, 300);
  Globals.ActiveSpriteName = Names::CurveHandleC.toString();
  MoveTo(400, 350);
  EXPECT_EQ(c.X, 398);
  EXPECT_EQ(c.Y, 348);
}

TEST_F(CanvasEvents, TheRightReleaseBringsTheSpriteUnderTheMouseToTheTop) {
  AddSprite(Names::SetSquare, 0, 0, 50, 50);
  AddSprite(Names::Compass, 30, 30, 50, 50);
  Send(runtime::CanvasRightButtonUp, 10, 10);
  EXPECT_EQ(board::SpritePicked, 1);
  EXPECT_EQ(shell::BoardSprites.items().back().Name, Names::SetSquare);
  Send(runtime::CanvasRightButtonUp, 95, 95);
  EXPECT_EQ(board::SpritePicked, 0);
  EXPECT_EQ(shell::BoardSprites.items().back().Name, Names::SetSquare);
}

// ---- The wheel ----

// As everywhere on the desktop: a turn away from the user scrolls up, towards the user down,
// ten pixels for every step however many steps one event brings.
TEST_F(CanvasEvents, TheWheelScrollsUpWhenTurnedAwayTenPixelsForEveryStep) {
  runtime::CreateScrollAreaControl(C::BoardArea, 0, 0, 100, 100, 100, 2000);
  struct Case {
    int Steps, Scrolled;
  };
  const Case cases[] = {{+1, -10}, {+2, -20}, {-1, +10}, {-2, +20}, {-3, +30}, {0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Steps);
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY, 500);
    Send(runtime::CanvasWheel, 50, 50, c.Steps);
    EXPECT_EQ(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY), 500 + c.Scrolled);
  }
}

// ---- Feedback while the button is held ----

TEST_F(CanvasEvents, TheScreenshotFrameIsOutlinedUpAndLeftOfItsPressPoint) {
  Globals.WorkMode = M::ScreenshotFrame;
  Render();
  Press(80, 70);
  MoveTo(30, 40);
  // Outline from (30, 40) to (79, 69): it ends at the mouse.
  for (const QPoint p : {QPoint(30, 55), QPoint(79, 55), QPoint(55, 40), QPoint(55, 69), QPoint(30, 40)}) {
    EXPECT_EQ(Pixel(p.x(), p.y()), kMagenta) << p.x() << ", " << p.y();
  }
  EXPECT_NE(Pixel(55, 55), kMagenta);
  EXPECT_NE(Pixel(29, 55), kMagenta);
  EXPECT_EQ(Globals.QuickRedraw, 0) << "the next redraw of another handler is a full one";
  // The release saves the framed board as a picture; the user cancels the file dialog.
  const testsupport::ScriptedDialogs dialogs;
  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Release(30, 40);
  // Moves without a pressed button still redraw the board, without a frame.
  runtime::CanvasBackingImage(kCanvas)->fill(kMagenta);
  MoveTo(60, 60);
  EXPECT_NE(Pixel(30, 55), kMagenta);
  EXPECT_NE(Pixel(55, 40), kMagenta);
}

// A press in idle mode leaves the rubber band from its press point to the mouse of the
// latest event to the next full render, and to that render only.
TEST_F(CanvasEvents, AFramePressLeavesItsRubberBandToTheNextFullRenderOnly) {
  Globals.WorkMode = M::Idle;
  Render();
  Press(20, 30);
  MoveTo(70, 90);
  EXPECT_NE(Pixel(45, 30), kMagenta) << "idle mode draws no frame while moving";
  Render();
  // Outline from (20, 30) to (69, 89): it ends at the mouse.
  for (const QPoint p : {QPoint(45, 30), QPoint(45, 89), QPoint(20, 60), QPoint(69, 60)}) {
    EXPECT_EQ(Pixel(p.x(), p.y()), kMagenta) << p.x() << ", " << p.y();
  }
  EXPECT_NE(Pixel(45, 60), kMagenta);
  EXPECT_FALSE(board::HeldFrame.RubberBandPending);
  Render();
  EXPECT_NE(Pixel(45, 30), kMagenta);
}

TEST_F(CanvasEvents, TheSegmentPreviewByLineStyle) {
  Globals.WorkMode = M::SingleLines;
  Render();
  Globals.DrawColour = 0x0000FF;
  Globals.BroadLineWidth = 5;
  Globals.AdjustableLineWidth = 3.4F;
  struct Case {
    int Style;
    bool ThickBeside;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Style);
    AddLineStyleCombo(c.Style);
    Press(10, 50);
    MoveTo(90, 50);
    EXPECT_EQ(Pixel(50, 50), 0xFFFF0000u);
    EXPECT_EQ(Pixel(50, 52) == 0xFFFF0000u, c.ThickBeside);
    EXPECT_EQ(board::MarkerTo.X, 90);
    Release(90, 50);
  }
  // The adjustable style draws with the width from before the step, then takes the spins'.
  AddLineStyleCombo(6);
  Press(10, 50);
  MoveTo(90, 50);
  EXPECT_EQ(Globals.BroadLineWidth, 3);
}

// ---- The release ----

TEST_F(CanvasEvents, AFrameDraggedEitherWayGivesTheSameRectangle) {
  Globals.WorkMode = M::SelectionFrame;
  const int inside = Add(shell::ObjectKindCodes::ThinLine, 40, 50, 60, 60).Id;
  Press(20, 30);
  MoveTo(70, 90);
  Release(70, 90);
  const board::FrameRect forwards = board::FreeSelectionRect;
  Press(70, 90);
  Release(20, 30);
  const board::FrameRect backwards = board::FreeSelectionRect;
  for (const board::FrameRect &r : {forwards, backwards}) {
    EXPECT_EQ(r.X, 20);
    EXPECT_EQ(r.Y, 30);
    EXPECT_EQ(r.Width, 50);
    EXPECT_EQ(r.Height, 60);
  }
  EXPECT_EQ(board::HeldFrame.FrameOriginX, 20);
  EXPECT_EQ(board::HeldFrame.FrameOriginY, 30);
  EXPECT_EQ(board::HeldFrame.FrameDragActive, 0);
  EXPECT_EQ(board::LineDragActive, 0);
  ASSERT_EQ(runtime::CountListElements(shell::SelectionList), 1) << "the release selects in the rectangle";
  EXPECT_EQ(shell::SelectionList.items().front().Id, inside);
  // A click without movement selects with an empty rectangle.
  Press(40, 40);
  Release(40, 40);
  EXPECT_EQ(board::FreeSelectionRect.Width, 0);
  EXPECT_EQ(board::FreeSelectionRect.Height, 0);
}

TEST_F(CanvasEvents, APlacedCalculationBoxSnapsToTheGrid) {
  Globals.WorkMode = M::TaskBoxEntry;
  Globals.ActiveSpriteName = Names::CalcBox.toString();
  Globals.CellPixels = 15;
  Globals.ToolAnchorX = 47;
  Globals.ToolAnchorY = 47;
  AddSprite(Names::CalcBox, 47, 47, 30, 30);
  Release(50, 50);
  const shell::BoardSprite &box = *shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox);
  EXPECT_EQ(Globals.ToolAnchorX, 45);
  EXPECT_EQ(Globals.ToolAnchorY, 42);
  EXPECT_EQ(box.X, 45);
  EXPECT_EQ(box.Y, 42);
  EXPECT_EQ(box.HomeX, 45);
  EXPECT_EQ(board::LastClickPoint.X, 50);
  EXPECT_EQ(board::DragArmed, 0);
}

TEST_F(CanvasEvents, OnlyTheFramesKeepTheSearchsReleasePointEveryOtherReleaseClearsIt) {
  const std::pair<int, bool> cases[] = {{M::ColourFill, false},
                                        {M::TaskBoxEntry, false},
                                        {M::Idle, true},
                                        {M::SelectionFrame, true},
                                        {M::ScreenshotFrame, true}};
  for (const auto &[mode, kept] : cases) {
    Globals.WorkMode = static_cast<std::uint8_t>(mode);
    Globals.LastReleasePointX = 5;
    Globals.LastReleasePointY = 6;
    Release(10, 20);
    EXPECT_EQ(Globals.LastReleasePointX, kept ? 5 : 0) << "mode " << mode;
    EXPECT_EQ(Globals.LastReleasePointY, kept ? 6 : 0) << "mode " << mode;
  }
}

TEST_F(CanvasEvents, TheSeriesReleasesAddTheirRecords) {
  Globals.DrawColour = 0x123456;
  AddLineStyleCombo(3);
  // A fill point.
  Globals.WorkMode = M::ColourFill;
  Press(10, 20);
  Release(10, 20);
  // Two segments of a line series, the second from the first's end.
  Globals.WorkMode = M::LineSeries;
  board::MarkerTo = {};
  Press(30, 40);
  Release(50, 60);
  Press(99, 99);
  Release(70, 80);
  // A curve-series segment: placed at the first release, bent at the second.
  Globals.WorkMode = M::CurveSeries;
  board::MarkerTo = {};
  Press(5, 6);
  Release(25, 26);
  EXPECT_EQ(board::CurveSeriesStep.CurveSeriesPhase, 1);
  EXPECT_EQ(board::LineDragActive, 1) << "the bend follows the mouse before the next press";
  Press(0, 0);
  Release(15, 40);
  EXPECT_EQ(board::CurveSeriesStep.CurveSeriesPhase, 0);
  const auto &records = shell::EditList.items();
  ASSERT_EQ(records.size(), 4U);
  auto it = records.begin();
  EXPECT_EQ(it->Kind, 58);
  EXPECT_EQ(it->IntParam, -1);
  EXPECT_EQ(it->X1, 10);
  EXPECT_EQ(it->Colour, 0x123456);
  ++it;
  EXPECT_EQ(it->Kind, 21) << "dashed";
  EXPECT_EQ(std::tuple(it->X1, it->Y1, it->X2, it->Y2), std::tuple(30.0F, 40.0F, 50.0F, 60.0F));
  ++it;
  EXPECT_EQ(std::tuple(it->X1, it->Y1, it->X2, it->Y2), std::tuple(50.0F, 60.0F, 70.0F, 80.0F));
  ++it;
  EXPECT_EQ(std::tuple(it->X1, it->Y1, it->X2, it->Y2), std::tuple(15.0F, 40.0F, 15.0F, 40.0F));
  EXPECT_EQ(std::tuple(it->X3, it->Y3, it->X4, it->Y4), std::tuple(5.0F, 6.0F, 25.0F, 26.0F));
  EXPECT_EQ(it->IntParam, 1);
  EXPECT_EQ(it->Kind, 0);
}

TEST_F(CanvasEvents, TheLineSeriesKindFollowsTheLineStyle) {
  Globals.WorkMode = M::LineSeries;
  Globals.AdjustableLineWidth = 2.5F;
  const int kinds[] = {33, 7, 1, 21, 22, 23, 32};
  for (int style = 0; style < 7; ++style) {
    AddLineStyleCombo(style);
    Press(10, 10);
    Release(20, 20);
    EXPECT_EQ(shell::EditList.items().back().Kind, kinds[style]) << style;
  }
  EXPECT_EQ(shell::EditList.items().back().Value, 2.5F);
}

TEST_F(CanvasEvents, APictureBoxWithoutAPictureIsNotRescaled) {
  Globals.WorkMode = M::PictureBox;
  Globals.ActiveSpriteName = Names::PictureBox.toString();
  Globals.CellPixels = 15;
  runtime::CreateCheckBoxControl(C::KeepAspectCheck, 0, 0, 50, 20, {});
  runtime::SetControlState(C::KeepAspectCheck, 1);
  AddSprite(Names::PictureBox, 10, 10, 60, 40);
  runtime::DisposeImage(shell::ImageNumbers::BoxPicture);
  runtime::DisposeImage(shell::ImageNumbers::BoxPictureScaled);
  Release(20, 20);
  EXPECT_FALSE(runtime::IsImageValid(shell::ImageNumbers::BoxPictureScaled));
  // With a picture, the kept proportions give the height.
  runtime::MakeImage(shell::ImageNumbers::BoxPicture, 200, 100);
  Release(20, 20);
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::BoxPictureScaled), 60 - 12);
  EXPECT_EQ(runtime::GetImageHeight(shell::ImageNumbers::BoxPictureScaled), 60 / 2 - 12);
}

} // namespace

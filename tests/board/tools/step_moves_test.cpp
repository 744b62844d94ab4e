// The arrows, step buttons and the move to the last click of the object-control window,
// pressed on a test board with the items placed by hand.
#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/last_click_move.h"
#include "board/render/quick_redraw.h"
#include "board/tools/guides/page_ruler_geometry.h"
#include "board/tools/step_moves.h"
#include "runtime/core/list.h"
#include "shell/board_scale.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

namespace {

using boardtest::ToolFrameTest;
namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
namespace Modes = shell::WorkModeCodes;
namespace Types = shell::DocumentTypeCodes;

class StepMovesTest : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::CreateSpinControl(C::HorizontalRulerSpin, 0, 0, 60, 19, 0, 290);
    runtime::CreateSpinControl(C::VerticalRulerSpin, 0, 0, 60, 19, 0, 290);
    runtime::CreateButtonControl(C::SetSquareInsertLineButton, 0, 0, 60, 19,
                                 QStringLiteral("Linie einfügen"));
    board::RulerDistanceText = QStringLiteral("0");
    shell::BoardSprites = {}; // only the items each case places
  }

  // The zoom rebuilds the board's items; each case places its own.
  void UseBareSheet(int type) {
    UseSheet({type});
    shell::BoardSprites = {};
  }

  static void UseStep(int step) { runtime::SetControlState(C::StepSpin, step); }

  static shell::BoardSprite &InUse(QStringView name, float x, float y, float w = 40, float h = 40) {
    shell::BoardSprite &sprite = AddSprite(name, x, y);
    sprite.Width = w;
    sprite.Height = h;
    shell::Globals.ActiveSpriteName = name.toString();
    return sprite;
  }

  static shell::BoardSprite *Find(QStringView name) {
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        return &sprite;
      }
    }
    return nullptr;
  }

  static float B() { return shell::Globals.SheetBorder / 2; }
  static float Cell() { return shell::Globals.CellPixels; }
};

// With step 3 the set square moves by s + 1, the calculation box by s, a selection's
// objects by s as its frame picture does (what lands stands where the picture showed it);
// every press enables "Übernehmen".
TEST_F(StepMovesTest, OnePressRightMovesEachItemByItsOwnAmount) {
  UseStep(3);
  shell::Globals.WorkMode = Modes::SetSquare;
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  runtime::SetControlDisabled(C::SetSquareInsertLineButton, true);
  shell::BoardSprite &geo =
      InUse(Names::SetSquare, 300, 200, shell::Globals.SheetWidth / 2, shell::Globals.SheetWidth / 2);
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(geo.X, 304);
  EXPECT_FLOAT_EQ(geo.Y, 200);
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_FALSE(runtime::IsControlDisabled(C::SetSquareInsertLineButton)); // the line preview offers it

  UseBareSheet(Types::A4Portrait);
  shell::Globals.WorkMode = Modes::NoTool;
  shell::BoardSprite &box = InUse(Names::CalcBox, B() + shell::Globals.MarginLeft + 50, 200, 100, 50);
  const float boxX = box.X;
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(box.X, boxX + 3);
  EXPECT_FLOAT_EQ(shell::Globals.ToolAnchorX, boxX + 3);
}

// A selection being placed: each object moves by the step as the frame picture does, with
// the points its kind has; a curve keeps its shape, as every one of its points moves.
TEST_F(StepMovesTest, ASelectionsObjectsMoveByTheStepOfItsPicture) {
  namespace K = shell::ObjectKindCodes;
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    bool Second, Third, Fourth; // which points besides the first move
  };
  const Case cases[] = {
      {"arc", K::ThinArc, false, true, true},
      {"thick line", K::ThickLineHorizontal, false, false, false},
      {"line", K::ThinLine, true, false, false},
      {"thin curve", K::ThinCurve, true, true, true},
      {"wide curve", K::WideCurve, true, true, true},
      {"guide curve", K::GuideCurve, true, true, true},
      {"curve series segment", K::CurveSeriesSegment, true, true, true},
  };
  constexpr float kStart = 10;
  constexpr int kStep = 3;
  UseStep(kStep);
  shell::Globals.WorkMode = Modes::SelectionFrame;
  shell::Globals.SelectionBoxLeft = 100;
  shell::Globals.SelectionBoxTop = 50;
  for (const Case &c : cases) {
    shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::SelectionList);
    record->Kind = c.Kind;
    record->X1 = record->X2 = record->X3 = record->X4 = kStart;
    record->Y1 = record->Y2 = record->Y3 = record->Y4 = kStart;
  }
  board::StepMoveRight();
  board::StepMoveDown();
  EXPECT_FLOAT_EQ(shell::Globals.SelectionBoxLeft, 100 + kStep);
  EXPECT_FLOAT_EQ(shell::Globals.SelectionBoxTop, 50 + kStep);
  const auto moved = [](bool moves) { return moves ? kStart + kStep : kStart; };
  const Case *c = cases;
  for (const shell::DrawingObject &record : shell::SelectionList) {
    SCOPED_TRACE(c->Name);
    EXPECT_FLOAT_EQ(record.X1, kStart + kStep);
    EXPECT_FLOAT_EQ(record.Y1, kStart + kStep);
    EXPECT_FLOAT_EQ(record.X2, moved(c->Second));
    EXPECT_FLOAT_EQ(record.Y2, moved(c->Second));
    EXPECT_FLOAT_EQ(record.X3, moved(c->Third));
    EXPECT_FLOAT_EQ(record.Y3, moved(c->Third));
    EXPECT_FLOAT_EQ(record.X4, moved(c->Fourth));
    EXPECT_FLOAT_EQ(record.Y4, moved(c->Fourth));
    ++c;
  }
}

// The spin's start value 0 counts as its least step, 1: the set square moves by 2.
TEST_F(StepMovesTest, TheStartStepMovesByTwoPixels) {
  UseStep(0);
  shell::BoardSprite &geo =
      InUse(Names::SetSquare, 300, 200, shell::Globals.SheetWidth / 2, shell::Globals.SheetWidth / 2);
  board::StepMoveDown();
  EXPECT_FLOAT_EQ(geo.Y, 202);
}

// The markers move together or not at all, and each keeps its new place as home.
TEST_F(StepMovesTest, MarkersMoveTogetherOrNotAtAll) {
  UseStep(3);
  shell::BoardSprite &from = InUse(Names::SegmentStartMarker, 300, 300);
  shell::BoardSprite &to = AddSprite(Names::SegmentEndMarker, B() + shell::Globals.SheetWidth, 300);
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(from.X, 300);
  EXPECT_FLOAT_EQ(to.X, B() + shell::Globals.SheetWidth);

  to.X = 500;
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(from.X, 304);
  EXPECT_FLOAT_EQ(to.X, 504);
  EXPECT_FLOAT_EQ(to.HomeX, shell::CanvasToStored(504));
  EXPECT_FLOAT_EQ(from.HomeX, shell::CanvasToStored(304));
  // The step keeps the points the marker tools' commits read; no drawing writes them.
  EXPECT_FLOAT_EQ(board::MarkerFrom.X, board::MarkerReferencePointOf(from).X);
  EXPECT_FLOAT_EQ(board::MarkerTo.X, board::MarkerReferencePointOf(to).X);
}

// A guide ruler, which the View menu shows in every mode, keeps the place a step gives it
// as its home (the zoom and the View menu put it back there).
TEST_F(StepMovesTest, AGuideRulerKeepsItsSteppedPlaceAsHome) {
  UseStep(3);
  shell::BoardSprite &ruler = InUse(Names::HorizontalGuideRuler, 400, 300, 100, 20);
  board::StepMoveDown();
  ASSERT_NE(ruler.Y, 300) << "the ruler moved";
  EXPECT_FLOAT_EQ(ruler.HomeX, shell::CanvasToStored(400));
  EXPECT_FLOAT_EQ(ruler.HomeY, shell::CanvasToStored(ruler.Y));
}

// A three-point curve with one handle past its bound moves none; back inside, all move
// and the curve's points follow.
TEST_F(StepMovesTest, CurveHandlesMoveOnlyWhenAllAreInside) {
  UseStep(3);
  board::CurvePointCount = 3;
  shell::BoardSprite &a = InUse(Names::CurveHandleA, 100, 100);
  shell::BoardSprite &b = AddSprite(Names::CurveHandleB, 200, 100);
  shell::BoardSprite &c = AddSprite(Names::CurveHandleC, B() + 2, 100); // past the left bound b + s + 1
  board::StepMoveLeft();
  EXPECT_FLOAT_EQ(a.X, 100);
  EXPECT_FLOAT_EQ(c.X, B() + 2);

  c.X = 300;
  board::StepMoveLeft();
  EXPECT_FLOAT_EQ(a.X, 96);
  EXPECT_FLOAT_EQ(b.X, 196);
  EXPECT_FLOAT_EQ(c.X, 296);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[2].X, 296);
}

// The page rulers move along their own axis only; the field shows the reading of the new
// place without its sign, and the last reading when the ruler stays.
TEST_F(StepMovesTest, PageRulersMoveAlongTheirAxisAndShowTheirReading) {
  ASSERT_FLOAT_EQ(Cell(), 15); // 3 pixels to the millimetre at zoom 5
  UseStep(2);                  // moved by 3 pixels, 1 mm
  const float zeroY = shell::Globals.MarginTop + 2 * Cell();
  shell::BoardSprite &w = InUse(Names::HorizontalPageRuler, 0, zeroY + 30);
  board::StepMoveLeft();
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(w.X, 0);
  board::StepMoveDown();
  EXPECT_FLOAT_EQ(w.Y, zeroY + 33);
  EXPECT_EQ(runtime::GetControlText(C::HorizontalRulerSpin), QStringLiteral("11"));
  EXPECT_EQ(board::RulerDistanceText, QStringLiteral("11"));

  UseBareSheet(Types::A4LandscapeThreeView);
  shell::Globals.ViewDividerX = 300;
  const float axis = shell::StoredToCanvas(300);
  shell::BoardSprite &s = InUse(Names::VerticalPageRuler, axis - 2 * Cell() - 30, 0);
  board::StepMoveUp();
  board::StepMoveDown();
  EXPECT_FLOAT_EQ(s.Y, 0);
  board::StepMoveLeft();
  EXPECT_EQ(board::RulerDistanceText, QStringLiteral("-11"));
  EXPECT_EQ(runtime::GetControlText(C::VerticalRulerSpin), QStringLiteral("11"));
  s.X = axis; // in the closed strip around the axis: stays, the field keeps the last reading
  runtime::SetControlText(C::VerticalRulerSpin, QStringLiteral("typed"));
  board::StepMoveRight();
  EXPECT_FLOAT_EQ(s.X, axis);
  EXPECT_EQ(runtime::GetControlText(C::VerticalRulerSpin), QStringLiteral("11"));
}

// The calculation and action boxes stay on the sheets that do not carry them.
TEST_F(StepMovesTest, BoxesStayOnSheetsWithoutBoxSteps) {
  UseStep(3);
  for (const int type : {Types::NoSheet, Types::A4Landscape, Types::A4LandscapeThreeView, Types::Script}) {
    UseSheet({type});
    shell::BoardSprites = {};
    for (const QStringView name : {Names::CalcBox, Names::ActionBox}) {
      shell::BoardSprite &box = InUse(name, 300, 300, 100, 50);
      board::StepMoveRight();
      board::StepMoveDown();
      EXPECT_FLOAT_EQ(box.X, 300) << type;
      EXPECT_FLOAT_EQ(box.Y, 300) << type;
    }
  }
}

// Pressed up until it stops, the set square stands within one move past its bound, and
// one press down brings it back.
TEST_F(StepMovesTest, TheSetSquareStoppedAtItsBoundComesBackDown) {
  UseStep(9);
  const float w = shell::Globals.SheetWidth / 2;
  shell::BoardSprite &geo = InUse(Names::SetSquare, 300, 300, w, w);
  const float bound = B() + shell::Globals.MarginTop - shell::Globals.SheetWidth / 4;
  for (int press = 0; press < 200; ++press) {
    board::StepMoveUp();
  }
  EXPECT_LT(geo.Y, bound);
  EXPECT_GE(geo.Y, bound - 10);
  const float stopped = geo.Y;
  board::StepMoveDown();
  EXPECT_FLOAT_EQ(geo.Y, stopped + 10);
}

TEST_F(StepMovesTest, TheStepButtonsSetAndRememberTheStep) {
  runtime::SetControlText(C::StepSpin, QStringLiteral("7"));
  board::SetStepToOne();
  EXPECT_EQ(runtime::GetControlText(C::StepSpin), QStringLiteral("1"));
  board::SetStepToChosen();
  EXPECT_EQ(runtime::GetControlText(C::StepSpin), QStringLiteral("30"));

  runtime::SetControlText(C::StepSpin, QStringLiteral("1"));
  board::TransferStep();
  EXPECT_EQ(runtime::GetControlText(C::StepThirtyButton), QStringLiteral("30"));
  runtime::SetControlText(C::StepSpin, QStringLiteral("12"));
  board::TransferStep();
  EXPECT_EQ(runtime::GetControlText(C::StepThirtyButton), QStringLiteral("12"));
  board::SetStepToOne();
  board::SetStepToChosen();
  EXPECT_EQ(runtime::GetControlText(C::StepSpin), QStringLiteral("12"));
}

// Each item goes to the last click by its own anchor, and its home follows.
TEST_F(StepMovesTest, TheLastClickMovePlacesEachItemByItsAnchor) {
  const float zeroY = shell::Globals.MarginTop + 2 * Cell();
  struct Case {
    QStringView Name;
    float ExpectedX, ExpectedY; // for a click at (400.4, zeroY + 30.2), 40 x 40 sprites
  };
  const float sw4 = shell::Globals.SheetWidth / 4;
  const Case cases[] = {
      {Names::Compass, 380, zeroY + 10},           {Names::SetSquare, 400 - sw4, zeroY + 30 - sw4},
      {Names::CalcBox, 400, zeroY + 30},           {Names::TextBox, 400, zeroY + 30},
      {Names::HorizontalPageRuler, 0, zeroY + 30},
  };
  board::LastClickPoint = {400.4F, zeroY + 30.2F};
  for (const Case &c : cases) {
    shell::BoardSprites = {};
    shell::BoardSprite &sprite = InUse(c.Name, 10, 10);
    runtime::ClearSeamsHit();
    board::MoveInstrumentToLastClick();
    EXPECT_FLOAT_EQ(sprite.X, c.ExpectedX) << c.Name.toString().toStdString();
    EXPECT_FLOAT_EQ(sprite.Y, c.ExpectedY) << c.Name.toString().toStdString();
    EXPECT_FLOAT_EQ(sprite.HomeX, shell::CanvasToStored(c.ExpectedX));
    EXPECT_FLOAT_EQ(sprite.HomeY, shell::CanvasToStored(c.ExpectedY));
    if (c.Name == Names::Compass) {
      // Both rays start again at the compass's new centre.
      int rays = 0;
      for (const shell::DrawingObject &e : shell::EditList) {
        if (e.Kind == shell::ObjectKindCodes::DimensionExtensionLine ||
            e.Kind == shell::ObjectKindCodes::HorizontalDimensionLine) {
          EXPECT_FLOAT_EQ(e.X1, c.ExpectedX + 20);
          EXPECT_FLOAT_EQ(e.Y1, c.ExpectedY + 20);
          ++rays;
        }
      }
      EXPECT_EQ(rays, 2);
    }
  }
  // The ruler's reading is that of its new place, and the spin counts on from it.
  EXPECT_EQ(runtime::GetControlText(C::HorizontalRulerSpin), QStringLiteral("10"));
  EXPECT_FLOAT_EQ(board::HorizontalRulerReading, 10);

  shell::Globals.ActiveSpriteName.clear();
  board::LastClickPoint = {10, 10};
  board::MoveInstrumentToLastClick(); // nothing in use: nothing moves
  EXPECT_FLOAT_EQ(Find(Names::HorizontalPageRuler)->Y, zeroY + 30);
}

// One place, one reading: the arrow press and the last-click move to the same place give
// the reading the shared geometry gives, on every sheet type with page rulers.
TEST_F(StepMovesTest, EveryPathGivesTheSameRulerReading) {
  UseStep(2);
  for (const int type : {Types::A4Landscape, Types::A4Portrait, Types::A4LandscapeThreeView,
                         Types::A3LandscapeBlank, Types::A3LandscapeThreeView, Types::A4PortraitThreeView}) {
    UseSheet({type});
    shell::Globals.ViewDividerX = shell::CanvasToStored(shell::Globals.SheetWidth / 2);
    shell::Globals.ViewDividerY = shell::CanvasToStored(shell::Globals.SheetHeight / 2);
    for (const bool vertical : {true, false}) {
      shell::BoardSprites = {};
      const QStringView name = vertical ? Names::VerticalPageRuler : Names::HorizontalPageRuler;
      const board::PageRuler which = vertical ? board::PageRuler::Vertical : board::PageRuler::Horizontal;
      const float start = (vertical ? shell::Globals.SheetWidth : shell::Globals.SheetHeight) * 3 / 4;
      shell::BoardSprite &ruler = InUse(name, vertical ? start : 0, vertical ? 0 : start);
      vertical ? board::StepMoveRight() : board::StepMoveDown();
      const float place = vertical ? ruler.X : ruler.Y;
      ASSERT_FLOAT_EQ(place, start + 3) << type;
      const board::PageRulerSheet sheet = board::CurrentPageRulerSheet();
      const auto span = board::PageRulerSpanAt(which, sheet, place);
      ASSERT_TRUE(span) << type;
      const QString expected = QString::number(board::PageRulerReading(*span, place, sheet.Cell));
      EXPECT_EQ(board::RulerDistanceText, expected) << type << vertical;

      board::RulerDistanceText = QStringLiteral("0");
      board::LastClickPoint = {place, place};
      board::MoveInstrumentToLastClick();
      EXPECT_EQ(board::RulerDistanceText, expected) << type << vertical;
    }
  }
}

} // namespace

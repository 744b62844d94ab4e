// The page rulers as a pupil works them: the guide-line tool's start, the ruler switch on
// every kind of sheet, the tenth-millimetre steps of the position spins, "Ab hier NULL"
// and the full-page guide lines added at the ruler's mark.
#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tools/guides/guide_line_zero.h"
#include "board/tools/guides/guide_lines.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/option_panel_builders.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <cmath>
#include <optional>

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;
namespace Types = shell::DocumentTypeCodes;

constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFFF0000u);
// In millimetres: the steps place a ruler this much before its reading. At 3 pixels to the
// millimetre that is 0.9 pixel.
constexpr float kCorrection = 0.3F; // zoom level 5
// In pixels. One step of a tenth of a millimetre is 0.3 pixel at zoom level 5, so a ruler that is
// a whole step out cannot pass as near.
constexpr float kNear = 0.01F;

class PageRulerTool : public InstrumentToolTest {
protected:
  void SetUp() override {
    InstrumentToolTest::SetUp();
    UseRulerSheet(Types::A4Landscape);
  }

  // The sheet with its page-ruler panel; the three-view axes in the middle of the sheet.
  void UseRulerSheet(int type, int paperStyle = shell::PaperStyleCodes::BlankDrawingSheet) {
    // The dividers are cleared before the sheet is set up and given their values after it, because
    // the middle of the sheet follows from the width and height that UseSheet leaves in the
    // globals.
    Globals.ViewDividerX = 0;
    Globals.ViewDividerY = 0;
    UseSheet({.DocumentType = type, .PaperStyle = paperStyle});
    Globals.ViewDividerX = shell::CanvasToStored(Globals.SheetWidth / 2);
    Globals.ViewDividerY = shell::CanvasToStored(Globals.SheetHeight / 2);
    runtime::UseWindowForControls(boardtest::kWindow);
    // A test may call this again for another sheet after SetUp has already run it, so the panel is
    // built just once per set of controls.
    if (!runtime::IsControlValid(C::PageRulerPanel)) {
      shell::panels::BuildPageRulerPanel();
    }
    Globals.DrawColour = kBlue;
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    // The readings and the zero mark are variables of the board namespace, not of the fixture.
    // Without this reset a test would start from what the one before it left behind.
    board::HorizontalRulerReading = 0;
    board::VerticalRulerReading = 0;
    board::RulerZeroReading = QStringLiteral("0");
    runtime::ClearEventQueue();
  }

  static float Cell() { return Globals.CellPixels; }
  // Five millimetres to a cell: with a cell of 15 pixels this gives 3.
  static float Mm() { return Globals.CellPixels / 5; }
  static shell::BoardSprite &Horizontal() { return Sprite(Names::HorizontalPageRuler); }
  static shell::BoardSprite &Vertical() { return Sprite(Names::VerticalPageRuler); }
  static bool Shown(int control) { return !runtime::IsControlHidden(control); }

  // Presses (or releases) the ruler switch and lets it act.
  static void Switch(bool vertical) {
    // The button's state is set by hand before the click event is made, then the handler is called
    // directly. SetZero works in the same order.
    runtime::SetControlState(C::RulerSwitchButton, vertical ? 1 : 0);
    MakeEvent(C::RulerSwitchButton, runtime::ControlLeftClick);
    board::SwitchPageRuler();
  }
  // n arrow steps of a ruler spin.
  static void Step(bool vertical, bool down, int n = 1) {
    const int spin = vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin;
    // Each step gets its own event followed by one call of the handler that belongs to the spin,
    // so n steps are n separate changes of 0.1 in the reading.
    for (int i = 0; i < n; ++i) {
      MakeEvent(spin, down ? runtime::ControlSteppedDown : runtime::ControlSteppedUp);
      vertical ? board::StepVerticalPageRuler() : board::StepHorizontalPageRuler();
    }
  }
  static void SetZero(bool on) {
    runtime::SetControlState(C::RulerZeroCheck, on ? 1 : 0);
    MakeEvent(C::RulerZeroCheck, runtime::ControlLeftClick);
    board::ToggleRulerZero();
  }
};

// ---- the ruler switch on every kind of sheet ----

struct SwitchCase {
  int Type;
  // The zero lines the switch puts the rulers on, from the sheet's globals.
  float (*HorizontalPlace)();
  // Functions and not numbers, because the case table is filled before a sheet is set up. They are
  // called inside the test, when the globals hold the sheet of that case.
  float (*VerticalPlace)();
  // The spin's text right after the switch back to the horizontal ruler: "0" on the plain sheets,
  // "0.0" on the three-view sheets.
  const char *HorizontalText;
  // In millimetres, right after the switch to the vertical ruler. It is also what the distance
  // label has to show, written with one decimal.
  float VerticalReading;
};

// With a margin of 60 and a cell of 15 pixels this is 60 + 30 = 90.
float MarginTopLine() {
  return Globals.MarginTop + 2 * Globals.CellPixels;
}
float MarginLeftLine() {
  return Globals.MarginLeft + 2 * Globals.CellPixels;
}
// 34 mm further in than the plain line: with a margin of 60 and a cell of 15 pixels, 90 + 34 x 15
// / 5 = 192. The reading there is 34, not 0, as it still counts from the plain line.
float MarginLeftLineBeyondStrip() {
  return MarginLeftLine() + 34 * Globals.CellPixels / 5;
}
// Two cells above the axis, which UseRulerSheet puts at half the sheet's height: for a height of
// 840 and a cell of 15, 420 - 30 = 390.
float AxisYLine() {
  return Globals.SheetHeight / 2 - 2 * Globals.CellPixels;
}
float AxisXLine() {
  return Globals.SheetWidth / 2 - 2 * Globals.CellPixels;
}

class PageRulerSwitch : public PageRulerTool, public ::testing::WithParamInterface<SwitchCase> {};

// Switches to the vertical ruler and back again. Each half checks the places of both rulers, the
// spins and arrows shown and the texts, then steps the ruler that came in.
TEST_P(PageRulerSwitch, EachRulerGoesToItsZeroLineAndTheOtherIsParked) {
  const SwitchCase &c = GetParam();
  UseRulerSheet(c.Type);
  board::StartGuideLineTool();
  // A zero mark and a horizontal ruler already stepped give the switch something to clear. The
  // checks below want the mark off, its reading back at "0" and the horizontal reading at 0.
  SetZero(true);
  Step(false, true, 5);

  Switch(true);
  EXPECT_NEAR(Vertical().X, c.VerticalPlace(), kNear);
  EXPECT_EQ(Vertical().Y, 0);
  EXPECT_EQ(Horizontal().X, 0);
  EXPECT_EQ(Horizontal().Y, Globals.SheetHeight + Globals.SheetBorder) << "parked below the sheet";
  EXPECT_EQ(Globals.ActiveSpriteName, Names::VerticalPageRuler);
  EXPECT_TRUE(Shown(C::VerticalRulerSpin));
  EXPECT_FALSE(Shown(C::HorizontalRulerSpin));
  EXPECT_TRUE(Shown(C::StepMoveLeft) && Shown(C::StepMoveRight));
  EXPECT_FALSE(Shown(C::StepMoveUp) || Shown(C::StepMoveDown));
  EXPECT_FLOAT_EQ(board::VerticalRulerReading, c.VerticalReading);
  EXPECT_FLOAT_EQ(board::HorizontalRulerReading, 0);
  const QString verticalText = c.VerticalReading > 0 ? QStringLiteral("34.0") : QStringLiteral("0.0");
  EXPECT_EQ(Text(C::VerticalRulerSpin), verticalText);
  EXPECT_EQ(Text(C::RulerDistanceLabel), verticalText);
  EXPECT_EQ(runtime::GetControlState(C::RulerZeroCheck), 0);
  EXPECT_EQ(board::RulerZeroReading, "0");
  // After a switch the ruler has no mark to draw at yet; a step of the spin enables the button.
  EXPECT_FALSE(Enabled(C::RulerInsertLineButton));

  // The first ten steps each move the ruler, from the second on by a tenth of a millimetre.
  float before = Vertical().X;
  for (int step = 1; step <= 10; ++step) {
    Step(true, true);
    EXPECT_NE(Vertical().X, before) << "step " << step;
    // The first step is left out because it does more than add a tenth: it leaves the bare zero
    // line for a place worked out from the reading, correction included. The size is taken without
    // its sign.
    if (step > 1) {
      EXPECT_NEAR(std::fabs(Vertical().X - before), Mm() / 10, kNear) << "step " << step;
    }
    before = Vertical().X;
  }

  Switch(false);
  EXPECT_NEAR(Horizontal().Y, c.HorizontalPlace(), kNear);
  EXPECT_EQ(Horizontal().X, 0);
  EXPECT_EQ(Vertical().X, Globals.SheetWidth + Globals.SheetBorder) << "parked right of the sheet";
  EXPECT_EQ(Vertical().Y, 0);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::HorizontalPageRuler);
  EXPECT_TRUE(Shown(C::HorizontalRulerSpin));
  EXPECT_FALSE(Shown(C::VerticalRulerSpin));
  EXPECT_TRUE(Shown(C::StepMoveUp) && Shown(C::StepMoveDown));
  EXPECT_FALSE(Shown(C::StepMoveLeft) || Shown(C::StepMoveRight));
  EXPECT_EQ(Text(C::HorizontalRulerSpin), QString::fromLatin1(c.HorizontalText));
  EXPECT_EQ(Text(C::RulerDistanceLabel), "0.0");
  // The ten steps above had raised this reading, so 0 shows that leaving the vertical ruler resets
  // it.
  EXPECT_FLOAT_EQ(board::VerticalRulerReading, 0);

  before = Horizontal().Y;
  for (int step = 1; step <= 10; ++step) {
    Step(false, true);
    EXPECT_NE(Horizontal().Y, before) << "step " << step;
    // On plain A4 landscape the ruler stands at 90 after the switch. Step one puts it at 90 + (0.1
    // - 0.3) x 3 = 89.4, a move of 0.6 pixel, and step two at 89.7, the regular 0.3.
    if (step > 1) {
      EXPECT_NEAR(std::fabs(Horizontal().Y - before), Mm() / 10, kNear) << "step " << step;
    }
    before = Horizontal().Y;
  }
  EXPECT_EQ(Text(C::HorizontalRulerSpin), "1.0");
}

// Plain sheets have their zero lines two cells inside the margins, three-view sheets two cells
// before the axes. A3 blank is the one case whose vertical ruler starts at a reading other than 0.
INSTANTIATE_TEST_SUITE_P(
    EveryRulerSheet, PageRulerSwitch,
    ::testing::Values(SwitchCase{Types::A4Landscape, MarginTopLine, MarginLeftLine, "0", 0},
                      SwitchCase{Types::A4Portrait, MarginTopLine, MarginLeftLine, "0", 0},
                      SwitchCase{Types::A4LandscapeThreeView, AxisYLine, AxisXLine, "0.0", 0},
                      SwitchCase{Types::A3LandscapeBlank, MarginTopLine, MarginLeftLineBeyondStrip, "0", 34},
                      SwitchCase{Types::A3LandscapeThreeView, AxisYLine, AxisXLine, "0.0", 0},
                      SwitchCase{Types::A4PortraitThreeView, AxisYLine, AxisXLine, "0.0", 0}));

// ---- the steps of the position spins ----

TEST_F(PageRulerTool, AStepFromNineteenNinePutsTheRulerAtItsMark) {
  board::StartGuideLineTool();
  // Place and reading disagree on purpose, since 19.9 belongs at 90 + 19.6 x 3 = 148.8. A step
  // that merely added a tenth to the place would end at 150.3; 149.1 shows that the place comes
  // from the new reading.
  Horizontal().Y = 150;
  board::HorizontalRulerReading = 19.9F;
  Step(false, true);
  EXPECT_EQ(Text(C::HorizontalRulerSpin), "20.0");
  EXPECT_EQ(Text(C::RulerDistanceLabel), "20.0");
  // y = 60 + 30 + (20.0 - 0.3) x 3
  EXPECT_NEAR(Horizontal().Y, Globals.MarginTop + 2 * Cell() + (20.0F - kCorrection) * Mm(), kNear);
  EXPECT_NEAR(Horizontal().Y, 149.1F, kNear);
  EXPECT_TRUE(Enabled(C::RulerInsertLineButton));
  EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
}

// Two steps down reach 0.2 and four steps up pass 0.1 and 0.0 and then stay. The ruler rests at 90
// - 0.3 x 3 = 89.1, and the next step down takes it to 89.4.
TEST_F(PageRulerTool, AStepBelowZeroStaysAtZero) {
  board::StartGuideLineTool();
  Step(false, true, 2);
  Step(false, false, 4);
  EXPECT_EQ(Text(C::HorizontalRulerSpin), "0.0");
  EXPECT_FLOAT_EQ(board::HorizontalRulerReading, 0);
  const float atZero = Horizontal().Y;
  EXPECT_NEAR(atZero, Globals.MarginTop + 2 * Cell() - kCorrection * Mm(), kNear);
  Step(false, true);
  EXPECT_NEAR(Horizontal().Y - atZero, Mm() / 10, kNear) << "the next step down moves down the sheet";
}

TEST_F(PageRulerTool, TheZeroMarkCountsFromTheReadingAtWhichItWasSet) {
  board::StartGuideLineTool();
  Step(false, true, 123);
  ASSERT_EQ(Text(C::HorizontalRulerSpin), "12.3");
  SetZero(true);
  EXPECT_EQ(Text(C::RulerDistanceLabel), "0");
  EXPECT_EQ(board::RulerZeroReading, "12.3");
  Step(false, true, 2);
  EXPECT_EQ(Text(C::RulerDistanceLabel), "0.2");
  Step(false, false, 2);
  EXPECT_EQ(Text(C::RulerDistanceLabel), "0.0");
  Step(false, false, 3);
  EXPECT_EQ(Text(C::RulerDistanceLabel), "0.3") << "the distance has no sign";
  SetZero(false);
  EXPECT_EQ(Text(C::RulerDistanceLabel), "12.0");
  EXPECT_EQ(board::RulerZeroReading, "0");
}

// The step handler counts from the stored reading, not from the text in the spin. Fifty steps make
// 5.0, the typed 100 is passed over, and the next step writes 5.1.
TEST_F(PageRulerTool, ATypedNumberMovesNothingAndTheNextStepCountsOn) {
  board::StartGuideLineTool();
  Step(false, true, 50);
  const float place = Horizontal().Y;
  Type(C::HorizontalRulerSpin, QStringLiteral("100"));
  board::StepHorizontalPageRuler();
  EXPECT_EQ(Horizontal().Y, place);
  Step(false, true);
  EXPECT_EQ(Text(C::HorizontalRulerSpin), "5.1");
  EXPECT_NEAR(Horizontal().Y - place, Mm() / 10, kNear);
}

TEST_F(PageRulerTool, TheSpinOfTheRulerNotInUseMovesNothing) {
  board::StartGuideLineTool();
  const float x = Vertical().X;
  // The start took up the horizontal ruler, so these events come from the spin of the parked one.
  // Both its place and its reading must stay as they were.
  Step(true, true, 3);
  EXPECT_EQ(Vertical().X, x);
  EXPECT_FLOAT_EQ(board::VerticalRulerReading, 0);
}

// ---- the guide lines ----

TEST_F(PageRulerTool, TheLineRunsAcrossTheDrawingAreaAtTheRulersEdge) {
  board::StartGuideLineTool();
  Globals.DrawColour = kBlue; // chosen with the colour button
  // Two hundred steps are 20.0 mm, which puts the ruler's edge, and so the line, at 90 + 19.7 x 3
  // = 149.1.
  Step(false, true, 200);
  board::InsertGuideLineAtRuler();
  ASSERT_EQ(shell::ObjectList.items().size(), 1u);
  const shell::DrawingObject &line = LastObject();
  EXPECT_EQ(line.Kind, K::HorizontalGuideLine);
  EXPECT_NEAR(line.Y1, 149.1F, kNear);
  EXPECT_FLOAT_EQ(line.X1, Globals.SheetBorder / 2 + Globals.MarginLeft);
  EXPECT_FLOAT_EQ(line.X2, Globals.SheetBorder / 2 + Globals.SheetWidth - Globals.MarginRight);
  // A horizontal guide line carries its height in Y1 alone; Y2 holds a fixed 1. A vertical one has
  // its place in X1 and the fixed 1 in X2.
  EXPECT_FLOAT_EQ(line.Y2, 1.0F);
  EXPECT_EQ(line.Colour, kBlue);
  EXPECT_EQ(line.Page, 1);
  EXPECT_EQ(line.PageDocType, Types::A4Landscape);
  // Inserting uses up the mark: the button that a step had enabled is disabled again once the line
  // is in the list.
  EXPECT_FALSE(Enabled(C::RulerInsertLineButton));
}

TEST_F(PageRulerTool, AVerticalLineOnPortraitMillimetrePaperEndsAboveTheTitleBlock) {
  UseRulerSheet(Types::A4Portrait, shell::PaperStyleCodes::Millimetre);
  board::StartGuideLineTool();
  Switch(true);
  Step(true, true, 100);
  board::AddGuideLineAtRulerMark();
  ASSERT_EQ(shell::ObjectList.items().size(), 1u);
  const shell::DrawingObject &line = LastObject();
  EXPECT_EQ(line.Kind, K::VerticalGuideLine);
  EXPECT_FLOAT_EQ(line.X1, Vertical().X);
  EXPECT_FLOAT_EQ(line.Y1, Globals.SheetBorder / 2 + Globals.MarginTop);
  EXPECT_FLOAT_EQ(line.X2, 1.0F);
  // The title block takes 34 mm, at 3 pixels each 102 pixels, off the lower end of the line.
  EXPECT_NEAR(line.Y2, Globals.SheetBorder / 2 + Globals.SheetHeight - Globals.MarginBottom - 34 * Mm(),
              kNear);
}

// The second call adds no object yet still takes an id, so the next line gets first + 2 and not
// first + 1. Ids in the list may therefore have gaps.
TEST_F(PageRulerTool, ARulerAtZeroAddsNothingButUsesUpAnId) {
  board::StartGuideLineTool();
  Step(false, true, 10);
  board::AddGuideLineAtRulerMark();
  const std::int32_t first = LastObject().Id;
  Switch(false); // back to "0"
  ASSERT_EQ(Text(C::HorizontalRulerSpin), "0");
  board::AddGuideLineAtRulerMark();
  EXPECT_EQ(shell::ObjectList.items().size(), 1u);
  Step(false, true, 10);
  board::AddGuideLineAtRulerMark();
  ASSERT_EQ(shell::ObjectList.items().size(), 2u);
  EXPECT_EQ(LastObject().Id, first + 2);
}

// ---- the tool's start ----

TEST_F(PageRulerTool, TheStartBringsTheHorizontalRulerHomeWithItsPanel) {
  // 10 pixels below the zero line at 90. At 3 pixels to the millimetre that is 3.33, and the start
  // rounds it to a whole reading of 3.
  Horizontal().HomeY = 100;
  // Shown beforehand, so that the check below proves the start hides it.
  runtime::SetControlHidden(C::VerticalRulerSpin, false);
  board::StartGuideLineTool();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::NoTool);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::HorizontalPageRuler);
  EXPECT_FLOAT_EQ(Horizontal().Y, 100);
  EXPECT_TRUE(Shown(C::PageRulerPanel));
  EXPECT_TRUE(Shown(C::HorizontalRulerSpin));
  EXPECT_FALSE(Shown(C::VerticalRulerSpin));
  EXPECT_FALSE(Enabled(C::RulerInsertLineButton));
  EXPECT_EQ(runtime::GetControlState(C::RulerSwitchButton), 0);
  EXPECT_EQ(runtime::GetControlState(C::GuideLinesButton), 1);
  EXPECT_TRUE(Shown(C::StepMoveUp) && Shown(C::StepMoveDown));
  EXPECT_FALSE(Shown(C::StepMoveLeft) || Shown(C::StepMoveRight));
  EXPECT_TRUE(Enabled(C::ColourButton));
  // The reading counts on from the place the ruler came home to (10 mm below its zero line).
  EXPECT_FLOAT_EQ(board::HorizontalRulerReading, std::round((100 - (Globals.MarginTop + 2 * Cell())) / Mm()));
}

TEST_F(PageRulerTool, StartingTwiceOnlyPressesTheButtonAgain) {
  board::StartGuideLineTool();
  Step(false, true, 30);
  const float place = Horizontal().Y;
  runtime::SetControlState(C::GuideLinesButton, 0);
  // Empties the record of calls made by the first start, so that the check at the end sees just
  // those of the second.
  TakeReached();
  board::StartGuideLineTool();
  EXPECT_EQ(runtime::GetControlState(C::GuideLinesButton), 1);
  EXPECT_EQ(Horizontal().Y, place);
  EXPECT_EQ(Text(C::HorizontalRulerSpin), "3.0");
  EXPECT_FALSE(TakeReached().contains("HideStepMoveControls")) << "the tool was not started again";
}

TEST_F(PageRulerTool, OnAScriptPageNoRulerComes) {
  // Only the type changes; the sheet's size and its rulers stay those of A4 landscape, so the
  // ruler's parked place can still be measured against the sheet's height.
  Globals.DocumentType = Types::Script;
  board::StartGuideLineTool();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::NoTool);
  EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
  const float y = Horizontal().Y;
  EXPECT_GT(y, Globals.SheetHeight) << "the ruler stays off the sheet";
  Step(false, true, 3);
  EXPECT_EQ(Horizontal().Y, y);
}

TEST_F(PageRulerTool, OnATransparentLayerTheToolIsRefused) {
  Globals.CurrentLayer = 1;
  // The answer has to be waiting before the start, because the message is put up and answered
  // within that call.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::StartGuideLineTool();
  const auto &log = runtime::DialogLog();
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0].Title, "Info");
  EXPECT_EQ(log[0].Text, "Ganzseitige Hilfslinien können im Transparentebene nicht verwendet werden!\n\n\n"
                         "Klick auf Menütitel [ObjektTransparentebene] und dann auf [Alles anzeigen]\n");
  EXPECT_EQ(runtime::GetControlState(C::GuideLinesButton), 0);
  EXPECT_TRUE(TakeReached().contains("EnterIdleMode"));
  EXPECT_NE(Globals.WorkMode, shell::WorkModeCodes::NoTool);
}

} // namespace

// The aid windows of a written calculation as a pupil opens them: the times table with the
// row of the step marked, and the math kit with the step's task as cubes and rods. Read
// through the texts they draw and pixel probes of their canvases.
#include "arithmetic/host/aid_geometry.h"
#include "arithmetic/host/aid_windows.h"
#include "arithmetic/host/tens_rods_drawing.h"
#include "arithmetic/written_state.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace W = shell::WindowNumbers;
namespace C = shell::ControlNumbers;
using arithmetic::host::UnitCubeLeft;
using runtime::Colour;

constexpr Colour kWhite = 0xFFFFFF;
// Colour holds red in its lowest byte and blue in its third, so yellow, which is red and green
// without blue, reads 0x00FFFF.
constexpr Colour kYellow = 0x00FFFF;
// As a mask this keeps the three colour bytes, so whatever stands in the top byte has no part in a
// comparison.
constexpr Colour kRgb = 0xFFFFFF;
constexpr int kMainLeft = 30;
constexpr int kMainTop = 20;
constexpr int kMainWidth = 760;
constexpr int kMainHeight = 560;

// Reads the canvas's backing image, not the window on the screen. A pixel found is masked to 24
// bits while the substitute keeps its top byte set, so the two cannot be equal and a probe outside
// the picture makes CubeStands and CubeCrossed answer false.
Colour Pixel(int canvas, int x, int y) {
  const QImage *image = runtime::CanvasBackingImage(canvas);
  if (image == nullptr || !image->rect().contains(x, y)) {
    return 0xFF000000u; // no such pixel: never a colour of the pictures
  }
  return runtime::ColourFromQRgb(image->pixel(x, y)) & kRgb;
}

// How many pixels of the canvas (or of a part of it) show the colour.
int CountPixels(int canvas, Colour colour, QRect part = QRect(0, 0, 10000, 10000)) {
  const QImage *image = runtime::CanvasBackingImage(canvas);
  if (image == nullptr) {
    return 0;
  }
  // The default part is larger than the canvases here; cutting it to the image keeps the loops
  // inside. QRect's right and bottom belong to the rectangle, hence the <= in both loops, and an
  // empty cut runs neither of them.
  part &= image->rect();
  int count = 0;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      count += (runtime::ColourFromQRgb(image->pixel(x, y)) & kRgb) == (colour & kRgb) ? 1 : 0;
    }
  }
  return count;
}

// The front square of cube `cube` of the row on `line` is there.
bool CubeStands(int cube, int line) {
  return Pixel(C::MathKitCanvas, UnitCubeLeft(cube) + 10, line + 18) ==
         (arithmetic::host::kCubeFrontColour & kRgb);
}
// The cross over cube `cube` of the row on `line`: its strokes meet over the cube's middle.
bool CubeCrossed(int cube, int line) {
  // Same x as the probe in CubeStands but two pixels higher. The difference test takes either
  // probe as proof that a cube is there, since a crossed one need not show its front colour.
  return Pixel(C::MathKitCanvas, UnitCubeLeft(cube) + 10, line + 16) ==
         (arithmetic::host::kCrossColour & kRgb);
}
// The front of the rod whose top is `top`, in its colour.
Colour RodFront(int top) {
  // x = 200 lies far right of the rod's "10", which is written from x 20 on, so the label's ink
  // cannot be mistaken for the front.
  return Pixel(C::MathKitCanvas, 200, top + 17);
}

// Gives each test a fresh written state, an open main window, from whose edges the aid windows'
// places are reckoned, and a recorder that collects the drawn texts. The texts add up over several
// openings in one test, so a test that compares them case by case has to clear texts_ itself.
class AidWindows : public ::testing::Test {
protected:
  void SetUp() override {
    arithmetic::ResetWrittenState();
    runtime::OpenAppWindow(W::Main, kMainLeft, kMainTop, kMainWidth, kMainHeight, QStringLiteral("Brettolo"));
    // The font has to exist under this number before anything is drawn: the times table test
    // expects its lines in exactly this font.
    font_ = runtime::MakeFont(shell::FontNumbers::TaskLayerMedium, QStringLiteral("Courier New"), 11,
                              runtime::FontHighQuality);
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) { texts_.push_back(text); });
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture, so it goes first; a text drawn later would
    // otherwise be pushed into a vector that no longer exists.
    runtime::SetDrawnTextRecorder({});
    runtime::EndDrawing();
    for (const int window : {W::TimesTable, W::MathKit, W::Main}) {
      runtime::CloseAppWindow(window);
    }
    runtime::DisposeFont(shell::FontNumbers::TaskLayerMedium);
    arithmetic::ResetWrittenState();
  }

  // The texts drawn on a canvas, as "x,y text".
  QStringList TextsOn(int canvas) const {
    // The list keeps the order of drawing, so comparing it with an expected list checks the
    // sequence as well as places and wording. Texts drawn on other canvases are passed over by
    // their draw target.
    QStringList drawn;
    for (const runtime::DrawnText &text : texts_) {
      if (text.Target == runtime::GetCanvasDrawTarget(canvas)) {
        drawn << QStringLiteral("%1,%2 %3").arg(text.X).arg(text.Y).arg(text.Text);
      }
    }
    return drawn;
  }

  // The math kit of a step with the result, its task text shown.
  static void ShowKit(const char *taskText, int result) {
    // ShowTensRodsResult receives the task text alone, so the result has to be in AidNumber before
    // the call. The window is opened ahead of it to provide the canvas; the call then sizes and
    // places the kit to suit the task.
    arithmetic::WrittenGlobals().AidNumber = result;
    arithmetic::host::OpenMathKitWindow();
    arithmetic::host::ShowTensRodsResult(QString::fromUtf8(taskText));
  }

  int font_ = 0;
  std::vector<runtime::DrawnText> texts_;
};

TEST_F(AidWindows, TheTimesTableListsTheFactorsProductsWithTheStepsRowOnYellow) {
  // Opening and drawing take no arguments: operator, factor and row reach them through these
  // globals and must be set first.
  auto &s = arithmetic::WrittenGlobals();
  s.WrittenCalcOperator = "·";
  s.TimesTableFactor = 7;
  s.TimesTableRow = 3;
  arithmetic::host::OpenTimesTableWindow();
  arithmetic::host::DrawTimesTable();

  EXPECT_EQ(runtime::GetWindowCaption(W::TimesTable), "1x1 Tabelle");
  EXPECT_EQ(runtime::GetWindowClientWidth(W::TimesTable), 260);
  EXPECT_EQ(runtime::GetWindowClientHeight(W::TimesTable), 360);
  EXPECT_TRUE(runtime::GetWindowHandle(W::TimesTable)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QStringList expected;
  for (int i = 1; i <= 10; ++i) {
    // For i = 3 this gives "20,80" and then " 3 · 7 = 21": y is 20 + 30 × 2, and the padding space
    // lines single digits up with the 10.
    expected << QStringLiteral("20,%1 %2%3 \u00B7 7 = %4")
                    .arg(20 + 30 * (i - 1))
                    .arg(i < 10 ? " " : "")
                    .arg(i)
                    .arg(7 * i);
  }
  EXPECT_EQ(TextsOn(C::TimesTableCanvas), expected);
  ASSERT_FALSE(texts_.empty());
  EXPECT_EQ(texts_.front().Font, *runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium));
  EXPECT_EQ(texts_.front().TextColour & kRgb, 0U);

  // The third row's box: 200 × 20 at (0, 80), under the text.
  EXPECT_EQ(Pixel(C::TimesTableCanvas, 0, 80), kYellow);
  // The box runs from x 0 to 199 and from y 80 to 99. The probes after this one lie just outside
  // it: right of it at x 200, below at y 100 and above at y 79.
  EXPECT_EQ(Pixel(C::TimesTableCanvas, 199, 99), kYellow);
  EXPECT_EQ(Pixel(C::TimesTableCanvas, 200, 80), kWhite);
  EXPECT_EQ(Pixel(C::TimesTableCanvas, 5, 100), kWhite);
  EXPECT_EQ(Pixel(C::TimesTableCanvas, 5, 79), kWhite);
  // No yellow outside the box; inside, the text's ink covers only a part of it.
  const int yellow = CountPixels(C::TimesTableCanvas, kYellow);
  EXPECT_EQ(CountPixels(C::TimesTableCanvas, kYellow, QRect(0, 80, 200, 20)), yellow);
  EXPECT_GT(yellow, 200 * 20 / 2);

  // The window shows the drawn table, also when it is painted again after being covered.
  const QImage shown = runtime::GetControlHandle(C::TimesTableCanvas)->grab().toImage();
  // grab() paints the control anew, so this checks what the window shows, whereas Pixel looks at
  // the backing image.
  EXPECT_EQ(runtime::ColourFromQRgb(shown.pixel(0, 80)) & kRgb, kYellow);
}

TEST_F(AidWindows, TheTimesTableMarksARowOnlyInAMultiplicationStep) {
  struct Case {
    const char *Operator;
    int DivisionStep;
    int Row;
    int Marked; // 0: none
  };
  // With ":" a row is marked in division step 2 and in none of the steps 1, 3 and 4. With "·" the
  // row itself decides: 10 is marked, while 0 and 11 lie outside the ten lines and mark nothing.
  const Case cases[] = {
      {":", 2, 4, 4}, {":", 1, 4, 0},  {":", 3, 4, 0},   {":", 4, 4, 0},
      {"·", 0, 0, 0}, {"·", 0, 11, 0}, {"·", 0, 10, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Operator << " step " << c.DivisionStep << " row " << c.Row);
    auto &s = arithmetic::WrittenGlobals();
    s.WrittenCalcOperator = c.Operator;
    s.DivisionStep = c.DivisionStep;
    s.TimesTableFactor = 6;
    s.TimesTableRow = c.Row;
    arithmetic::host::OpenTimesTableWindow();
    arithmetic::host::DrawTimesTable();
    for (int line = 1; line <= 10; ++line) {
      // x = 5 is inside the yellow box but left of the text, which begins at x 20, so no ink can
      // hide the background.
      EXPECT_EQ(Pixel(C::TimesTableCanvas, 5, 20 + 30 * (line - 1)), line == c.Marked ? kYellow : kWhite)
          << line;
    }
  }
}

TEST_F(AidWindows, ASecondClickReopensTheTimesTableAtTheScreensLeftEdge) {
  arithmetic::host::OpenTimesTableWindow();
  // The first opening puts the table 760 − 630 = 130 px right of the main window's left edge. The
  // second call comes while it is still open and moves it to x 5; height on the screen and size
  // stay the same.
  EXPECT_EQ(runtime::GetWindowLeft(W::TimesTable), runtime::GetWindowLeft(W::Main) + kMainWidth - 630);
  EXPECT_EQ(runtime::GetWindowTop(W::TimesTable), 35);
  arithmetic::host::OpenTimesTableWindow();
  EXPECT_EQ(runtime::GetWindowLeft(W::TimesTable), 5);
  EXPECT_EQ(runtime::GetWindowTop(W::TimesTable), 35);
  EXPECT_EQ(runtime::GetWindowClientWidth(W::TimesTable), 260);
  EXPECT_TRUE(runtime::IsControlValid(C::TimesTableCanvas));
}

TEST_F(AidWindows, TheMathKitReplacesTheSolutionBoxInTheWindowTheyShare) {
  constexpr int kSolutionText = 700;
  runtime::OpenAppWindow(W::SolutionBox, 100, 100, 300, 200, QStringLiteral("Lösungsweg"));
  runtime::CreateLabelControl(kSolutionText, 0, 0, 300, 200, QStringLiteral("3 + 4 = 7"));
  arithmetic::host::OpenMathKitWindow();
  // The label belonged to the solution box. That it is no longer valid shows that its window's
  // content was taken down and not merely covered by the kit.
  EXPECT_FALSE(runtime::IsControlValid(kSolutionText));
  EXPECT_EQ(runtime::GetWindowCaption(W::MathKit), QString::fromUtf8("Bertold´s Mathekasten"));
  EXPECT_EQ(runtime::GetWindowLeft(W::MathKit), 5);
  EXPECT_EQ(runtime::GetWindowTop(W::MathKit), 35);
  // 400 × 400 is the size at opening; showing a sum, a difference or a product changes it
  // afterwards, and a quotient leaves it.
  EXPECT_EQ(runtime::GetControlWidth(C::MathKitCanvas), 400);
  EXPECT_EQ(runtime::GetControlHeight(C::MathKitCanvas), 400);
  EXPECT_TRUE(runtime::GetWindowHandle(W::MathKit)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The result of a step drawn from y 20 on: its caption, rods and cubes.
TEST_F(AidWindows, AResultShowsItsTensAsRodsAndItsOnesAsCubes) {
  struct Case {
    int Result;
    const char *Caption;
    std::vector<int> RodTops; // the 5th rod is the darker one
    int Cubes;
    int CubeLine;
  };
  const char *small = "Ergebnis ";
  const char *rods = "Ergebnis (mit 10er Stäbchen)";
  const Case cases[] = {
      {7, small, {}, 7, 50},      {10, rods, {60}, 0, 0}, {63, rods, {50, 80, 110, 140, 170, 210}, 3, 240},
      {20, rods, {50, 80}, 0, 0}, {0, small, {}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Result);
    texts_.clear();
    arithmetic::host::OpenMathKitWindow();
    // DrawTensRodsResult draws into a drawing that its caller has begun, unlike
    // ShowTensRodsResult, which ShowKit calls without one.
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::MathKitCanvas)));
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    const int last = arithmetic::host::DrawTensRodsResult(c.Result, 20);
    runtime::EndDrawing();

    QStringList expected{QStringLiteral("20,20 ") + QString::fromUtf8(c.Caption)};
    for (std::size_t rod = 0; rod < c.RodTops.size(); ++rod) {
      const int top = c.RodTops[rod];
      const bool marked = rod + 1 == 5;
      EXPECT_EQ(RodFront(top),
                (marked ? arithmetic::host::kMarkedRodFrontColour : arithmetic::host::kRodFrontColour) & kRgb)
          << "rod " << rod + 1;
      // The darker fifth rod bears no number: 63 has six rods but five labels, with none at y 177.
      if (!marked) {
        expected << QStringLiteral("20,%1 10").arg(top + 7);
      }
    }
    EXPECT_EQ(TextsOn(C::MathKitCanvas), expected);
    if (c.RodTops.empty()) {
      EXPECT_EQ(CountPixels(C::MathKitCanvas, arithmetic::host::kRodFrontColour), 0);
    }
    for (int cube = 1; cube <= c.Cubes; ++cube) {
      EXPECT_TRUE(CubeStands(cube, c.CubeLine)) << "cube " << cube;
    }
    if (c.Cubes == 0) {
      EXPECT_EQ(CountPixels(C::MathKitCanvas, arithmetic::host::kCubeFrontColour), 0);
    } else {
      EXPECT_FALSE(CubeStands(c.Cubes + 1, c.CubeLine));
      // The return value is the line of the ones, so it is compared just for results that have
      // cubes.
      EXPECT_EQ(last, c.CubeLine);
    }
  }
}

TEST_F(AidWindows, ASumShowsOneCubeRowPerAddendAndTheResultBelow) {
  ShowKit("7+5+1=", 13);
  EXPECT_EQ(runtime::GetWindowClientWidth(W::MathKit), 400);
  // Eleven rows of 30 px. The canvas has to be resized along with the window, or the lower rows
  // would have no pixels.
  EXPECT_EQ(runtime::GetWindowClientHeight(W::MathKit), 330);
  EXPECT_EQ(runtime::GetControlHeight(C::MathKitCanvas), 330);
  const int rows[][2] = {{7, 50}, {5, 80}, {1, 110}};
  for (const auto &[cubes, line] : rows) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(CubeStands(cubes, line));
    EXPECT_FALSE(CubeStands(cubes + 1, line));
  }
  // The gap after the fifth cube: the sixth stands 40 px right of the fifth.
  EXPECT_EQ(Pixel(C::MathKitCanvas, UnitCubeLeft(5) + 30 + 2, 50 + 18), kWhite);
  EXPECT_EQ(
      TextsOn(C::MathKitCanvas),
      QStringList({"20,20 7+5+1=", QString::fromUtf8("20,170 Ergebnis (mit 10er Stäbchen)"), "20,207 10"}));
  EXPECT_EQ(RodFront(200), arithmetic::host::kRodFrontColour & kRgb);
  for (int cube = 1; cube <= 3; ++cube) {
    EXPECT_TRUE(CubeStands(cube, 230)) << cube;
  }
  EXPECT_FALSE(CubeStands(4, 230));
}

TEST_F(AidWindows, ADifferenceCrossesOutTheCubesTakenAwayFromTheMinuend) {
  struct Case {
    const char *Text;
    int Result;
    int Minuend;
    int Width;
  };
  // The result decides which cubes are crossed, not the number taken away: for 30 − 8 the cubes 23
  // to 30 are crossed because 22 remain. The width is the minuend plus two cells of 30 px, so 8
  // gives 300 and 30 gives 960.
  const Case cases[] = {
      {"8-3=", 5, 8, 300},
      {"30 - 8 =", 22, 30, 960},
      {"8-9=", -1, 8, 300},            // a result below 0 leaves no cube
      {"8-3=", 2'000'000'000, 8, 300}, // nor can more cubes stay than there are
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    texts_.clear();
    ShowKit(c.Text, c.Result);
    // 960 px may be more than the monitor offers, and the window is cut to its width.
    const int width = std::min(c.Width, runtime::GetMonitorWidth(0));
    EXPECT_EQ(runtime::GetWindowClientWidth(W::MathKit), width);
    EXPECT_EQ(runtime::GetWindowClientHeight(W::MathKit), 180);
    EXPECT_TRUE(TextsOn(C::MathKitCanvas).isEmpty());
    // Cubes whose front would reach the window's right edge are left out, because the probes there
    // could miss the picture.
    for (int cube = 1; cube <= c.Minuend && UnitCubeLeft(cube) + 20 < width; ++cube) {
      EXPECT_TRUE(CubeStands(cube, 100) || CubeCrossed(cube, 100)) << cube;
      EXPECT_EQ(CubeCrossed(cube, 100), cube > c.Result) << cube;
    }
  }
  // The 23rd cube stands 30 px further right than without the three gaps.
  EXPECT_EQ(UnitCubeLeft(23), 20 + 22 * 30 + 30);
  // One gap of 10 px lies before the sixth cube: 20 + 5 × 30 + 10 = 180.
  EXPECT_EQ(UnitCubeLeft(6), 180);
}

TEST_F(AidWindows, AProductShowsItsRowsOfCubesAndTheResult) {
  ShowKit("4 · 3 = ", 12);
  EXPECT_EQ(runtime::GetWindowClientHeight(W::MathKit), 11 * 30);
  for (const int line : {50, 80, 110, 140}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(CubeStands(3, line));
    EXPECT_FALSE(CubeStands(4, line));
  }
  EXPECT_FALSE(CubeStands(1, 170));
  EXPECT_EQ(TextsOn(C::MathKitCanvas),
            QStringList({QString::fromUtf8("20,20 4 · 3 = "),
                         QString::fromUtf8("20,200 Ergebnis (mit 10er Stäbchen)"), "20,237 10"}));
  EXPECT_EQ(RodFront(230), arithmetic::host::kRodFrontColour & kRgb);
  EXPECT_TRUE(CubeStands(2, 260));
  EXPECT_FALSE(CubeStands(3, 260));
}

TEST_F(AidWindows, AQuotientOrATextWithoutOperatorDrawsNothingAndLeavesTheKitAsItOpened) {
  for (const char *text : {"12:4=", "47=", ""}) {
    SCOPED_TRACE(text);
    // A valid result is passed each time, so it is the text alone that keeps the kit from drawing,
    // resizing or moving.
    ShowKit(text, 3);
    EXPECT_EQ(runtime::GetWindowClientWidth(W::MathKit), 400);
    EXPECT_EQ(runtime::GetWindowClientHeight(W::MathKit), 400);
    EXPECT_EQ(runtime::GetWindowLeft(W::MathKit), 5);
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(CountPixels(C::MathKitCanvas, kWhite), 400 * 400);
  }
}

TEST_F(AidWindows, ATaskOfTwelveNumbersDrawsItsFirstElevenRows) {
  ShowKit("1+1+1+1+1+1+1+1+1+1+1+1=", 12);
  for (int row = 1; row <= 11; ++row) {
    EXPECT_TRUE(CubeStands(1, 20 + 30 * row)) << row;
  }
  // Row 12 would stand on the line 380; the result's caption follows row 11 at 410.
  EXPECT_EQ(Pixel(C::MathKitCanvas, UnitCubeLeft(1) + 10, 380 + 18), kWhite);
  EXPECT_TRUE(TextsOn(C::MathKitCanvas).contains(QString::fromUtf8("20,410 Ergebnis (mit 10er Stäbchen)")));
}

TEST_F(AidWindows, TheKitMovesToTheRightEdgeOfTheMainWindowAndStaysOnTheScreen) {
  // Text and result belong together by index. The last three pairs are far too large for a screen,
  // so they show that the size is cut before the window is placed.
  const char *texts[] = {"7+5+1=", "8-3=", "4·3=", "999-1=", "9+9=", "999999·2="};
  const int results[] = {13, 5, 12, 998, 2'000'000'000, 1'999'998};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(texts[i]);
    ShowKit(texts[i], results[i]);
    // The right edges meet, so a kit 300 px wide starts 460 px into the main window, and one wider
    // than 760 px starts to the left of it.
    EXPECT_EQ(runtime::GetWindowLeft(W::MathKit) + runtime::GetWindowClientWidth(W::MathKit),
              runtime::GetWindowLeft(W::Main) + kMainWidth);
    EXPECT_EQ(runtime::GetWindowTop(W::MathKit), 35);
    EXPECT_LE(runtime::GetWindowClientWidth(W::MathKit), runtime::GetMonitorWidth(0));
    EXPECT_LE(runtime::GetWindowClientHeight(W::MathKit), runtime::GetMonitorHeight(0));
    EXPECT_EQ(runtime::GetControlWidth(C::MathKitCanvas), runtime::GetWindowClientWidth(W::MathKit));
    EXPECT_EQ(runtime::GetControlHeight(C::MathKitCanvas), runtime::GetWindowClientHeight(W::MathKit));
  }
}

} // namespace

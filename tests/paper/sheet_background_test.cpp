// The sheet background on the board canvas: grey band and white sheet, the drawing area
// by document type and paper style, squared, millimetre and lined paper, and the view
// switches that hide them.
#include "paper/sheet_background.h"
#include "tests/paper/paper_fixture.h"

namespace {

using namespace papertest;

class SheetBackgroundTest : public PaperTest {
protected:
  static void Paint(int documentType, int paperStyle) {
    UseSheet(documentType, paperStyle);
    sheets::DrawSheetBackground();
  }
  // Pixels of a ruling or grid colour anywhere on the canvas.
  static int RulingPixels() {
    int count = 0;
    for (const Colour colour : {kPale, kLightGold, kDarkGold}) {
      count += Count(Canvas().rect(), colour);
    }
    return count;
  }
};

TEST_F(SheetBackgroundTest, DrawingAreaFollowsDocumentTypeAndPaperStyle) {
  // zoom level 5: a cell of 15 pixels, h = 2 cells; margins (left, right, top, bottom) of
  // 2, 2, 4, 2 cells on A4 landscape, 4, 4, 3, 2 on lined A4 portrait, else 4, 2, 2, 2
  struct Case {
    int Type, Style;
    int Left, Top, Width, Height;
  };
  const Case cases[] = {
      {D::A4Landscape, P::Squared, 60, 90, 831, 540},
      {D::A4Landscape, P::Squared5mm, 162, 90, 729, 540}, // 34 mm of title-block room
      {D::A4LandscapeThreeView, P::Millimetre, 162, 90, 729, 540},
      {D::A3LandscapeBlank, P::Isometric, 90, 60, 1170, 831},
      {D::A4Portrait, P::Millimetre, 90, 60, 540, 741}, // 30 mm of title-block room
      {D::A4Portrait, P::LinedClass1, 90, 75, 510, 816},
      {D::A4PortraitThreeView, P::Squared, 90, 60, 540, 831},
      {D::Script, P::Plain, 0, 0, 0, 0},
      {D::NoSheet, P::Squared, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    UseSheet(c.Type, c.Style);
    const sheets::SheetDrawingArea area = sheets::ComputeDrawingArea(
        board::BoardDrawStyle(), shell::Globals.DocumentType, shell::Globals.PaperStyle);
    EXPECT_EQ(Round(area.Left), c.Left) << c.Type << "/" << c.Style;
    EXPECT_EQ(Round(area.Top), c.Top) << c.Type << "/" << c.Style;
    EXPECT_EQ(area.Width, c.Width) << c.Type << "/" << c.Style;
    EXPECT_EQ(area.Height, c.Height) << c.Type << "/" << c.Style;
  }
}

TEST_F(SheetBackgroundTest, ScriptPageShowsGreyBandAboveAndLeftAndAWhiteSheet) {
  UseSheet(D::Script, P::Plain);
  shell::Globals.RulingClass = 2;
  runtime::SetDrawingMode(runtime::DrawingModeOutlined); // left by an earlier render
  sheets::DrawSheetBackground();
  EXPECT_EQ(shell::Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
  const QImage &canvas = Canvas();
  EXPECT_EQ(Pixel(0, 0), kGrey);
  EXPECT_EQ(Pixel(29, 400), kGrey);
  EXPECT_EQ(Pixel(400, 29), kGrey);
  EXPECT_EQ(Pixel(30, 30), kWhite);
  EXPECT_EQ(Pixel(canvas.width() - 1, canvas.height() - 1), kWhite); // the sheet reaches the edges
  EXPECT_EQ(Count(QRect(30, 30, canvas.width() - 30, canvas.height() - 30), kWhite),
            (canvas.width() - 30) * (canvas.height() - 30));
}

TEST_F(SheetBackgroundTest, SquaredLinesLieEveryCellAcrossTheArea) {
  struct Case {
    int Style;
    int FirstX, LastX; // vertical lines
  };
  const Case cases[] = {{P::Squared, 60, 885}, {P::Squared5mm, 162, 882}};
  for (const Case &c : cases) {
    Paint(D::A4Landscape, c.Style);
    const std::vector<int> xs = ColumnsOf(kPale, 97, 0, Canvas().width() - 1);
    ASSERT_FALSE(xs.empty()) << c.Style;
    EXPECT_EQ(xs.front(), c.FirstX) << c.Style;
    EXPECT_EQ(xs.back(), c.LastX) << c.Style;
    EXPECT_EQ(static_cast<int>(xs.size()), (c.LastX - c.FirstX) / 15 + 1) << c.Style;
    const std::vector<int> ys = RowsOf(kPale, c.FirstX + 7, 0, Canvas().height() - 1);
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(ys.front(), 90);
    EXPECT_EQ(ys.back(), 630);
    EXPECT_EQ(ys.size(), 37u);
    EXPECT_EQ(shell::Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
  }
}

TEST_F(SheetBackgroundTest, MillimetreLinesStartOnePixelBeforeTheFirstMarkAndStrengthenEveryFifth) {
  Paint(D::A4Landscape, P::Millimetre); // area from x 162, y 90; a millimetre is 3 pixels
  EXPECT_EQ(Pixel(162, 93), kWhite) << "no line at the area's edge";
  EXPECT_EQ(Pixel(164, 93), kPale) << "first line 2 pixels right of the edge";
  EXPECT_EQ(Pixel(167, 93), kPale);
  EXPECT_EQ(Pixel(176, 93), kLightGold) << "fifth millimetre";
  EXPECT_EQ(Pixel(191, 93), kDarkGold) << "tenth millimetre";
  EXPECT_EQ(Pixel(206, 93), kLightGold);
  EXPECT_EQ(Pixel(165, 93), kWhite);
  EXPECT_EQ(Pixel(170, 92), kPale) << "first horizontal line";
  EXPECT_EQ(Pixel(170, 104), kLightGold);
  EXPECT_EQ(Pixel(170, 119), kDarkGold);
  // where lines cross, the horizontal line's colour shows
  EXPECT_EQ(Pixel(176, 92), kPale);
  EXPECT_EQ(Pixel(164, 119), kDarkGold);
}

TEST_F(SheetBackgroundTest, LinedPaperDrawsBandsAndLinesByClassAndSwitches) {
  // A4 portrait with lined margins: the area starts at (90, 75); probes down the column
  // x = 100.
  struct Probe {
    int Y;
    Colour Expected;
  };
  struct Case {
    int Style;
    bool HideGraphic, HideLines;
    std::vector<Probe> Probes;
  };
  const Case cases[] = {
      // class 1: salmon sheet, white 15-mm bands every 20 mm, lines at 5 mm minus a pixel
      {P::LinedClass1,
       false,
       false,
       {{40, kSalmon},
        {75, kWhite},
        {89, kPale},
        {104, kPale},
        {119, kPale},
        {120, kSalmon},
        {134, kPale},
        {135, kWhite}}},
      {P::LinedClass1,
       true,
       false,
       {{40, kWhite},
        {75, kPale},
        {76, kWhite},
        {89, kPale},
        {120, kWhite},
        {134, kPale},
        {135, kPale},
        {136, kWhite}}},
      {P::LinedClass1,
       false,
       true,
       {{40, kSalmon}, {75, kWhite}, {89, kWhite}, {120, kSalmon}, {134, kSalmon}}},
      {P::LinedClass1, true, true, {{40, kWhite}, {75, kWhite}, {89, kWhite}, {120, kWhite}, {134, kWhite}}},
      // class 2: teal sheet, white 12-mm bands every 16 mm, lines every 4 mm
      {P::LinedClass2,
       false,
       false,
       {{40, kTeal}, {75, kPale}, {76, kWhite}, {87, kPale}, {111, kPale}, {112, kTeal}, {123, kPale}}},
      {P::LinedClass2, true, false, {{40, kWhite}, {75, kPale}, {110, kPale}, {111, kPale}, {112, kWhite}}},
      // class 3: outlined 4-mm boxes every 12 mm from one cell below the top, switches ignored
      {P::LinedClass3, true, true, {{75, kWhite}, {126, kPale}, {130, kWhite}, {137, kPale}, {162, kPale}}},
      // class 4: lines every 9 mm from two cells below the top, switches ignored
      {P::LinedClass4, true, true, {{75, kWhite}, {105, kPale}, {115, kWhite}, {132, kPale}}},
  };
  for (const Case &c : cases) {
    Check(Item::HideBackgroundGraphic, c.HideGraphic);
    Check(Item::HideBackgroundLines, c.HideLines);
    Paint(D::A4Portrait, c.Style);
    EXPECT_EQ(shell::Globals.RulingClass, c.Style - P::LinedClass1 + 1);
    for (const Probe &probe : c.Probes) {
      EXPECT_EQ(Pixel(100, probe.Y), probe.Expected)
          << "style " << c.Style << " switches " << c.HideGraphic << c.HideLines << " y " << probe.Y;
    }
  }
}

TEST_F(SheetBackgroundTest, LinedPaperWidthsReachBeyondOrStopShortOfTheArea) {
  // area x 90 .. 599; classes 1 to 3 reach two cells beyond it, class 4 stops two cells
  // short of it
  struct Case {
    int Style;
    int Row;
    int LastX;
  };
  const Case cases[] = {{P::LinedClass1, 89, 629},
                        {P::LinedClass2, 87, 629},
                        {P::LinedClass3, 126, 629},
                        {P::LinedClass4, 105, 569}};
  for (const Case &c : cases) {
    Paint(D::A4Portrait, c.Style);
    const std::vector<int> xs = ColumnsOf(kPale, c.Row, 0, Canvas().width() - 1);
    ASSERT_FALSE(xs.empty()) << c.Style;
    EXPECT_EQ(xs.front(), 90) << c.Style;
    EXPECT_EQ(xs.back(), c.LastX) << c.Style;
  }
}

TEST_F(SheetBackgroundTest, LinedClassesStopAfterTheirCountsOnATallSheet) {
  struct Case {
    int Style;
    int LastRow; // the last pale row of the column x = 100
  };
  const Case cases[] = {
      {P::LinedClass1, 1499}, // no limit: down to the area's bottom
      {P::LinedClass2, 879},  // 68 lines
      {P::LinedClass3, 857},  // 21 boxes
      {P::LinedClass4, 888},  // 30 lines
  };
  for (const Case &c : cases) {
    UseSheet(D::A4Portrait, c.Style);
    shell::Globals.SheetHeight = 100 * shell::Globals.CellPixels;
    Reopen();
    sheets::DrawSheetBackground();
    const std::vector<int> ys = RowsOf(kPale, 100, 0, Canvas().height() - 1);
    ASSERT_FALSE(ys.empty()) << c.Style;
    EXPECT_EQ(ys.back(), c.LastRow) << c.Style;
  }
  // class 2 lays 17 bands and 68 lines even where the area has room for one more
  UseSheet(D::A4Portrait, P::LinedClass2);
  sheets::DrawSheetBackground();
  EXPECT_EQ(Pixel(100, 850), kWhite);
  EXPECT_EQ(Pixel(100, 891), kTeal);
  EXPECT_EQ(Pixel(100, 895), kTeal);
}

TEST_F(SheetBackgroundTest, HiddenBackgroundGraphicHidesGridsAboveTheLowestGrade) {
  struct Case {
    int Type, Style;
    bool HideGraphic, HideLines;
    int Grade;
    bool Drawn;
  };
  const Case cases[] = {
      {D::A4Landscape, P::Squared, true, false, 0, true},
      {D::A4Landscape, P::Squared, true, false, 1, false},
      {D::A4Landscape, P::Squared, false, true, 1, true}, // item 110 alone hides no grid
      {D::A4Landscape, P::Millimetre, true, false, 1, false},
      {D::A4Landscape, P::Isometric, true, false, 1, false}, // caption included
      {D::A4Landscape, P::Isometric, true, false, 0, true},
      {D::A4Portrait, P::LinedClass3, true, true, 1, true},
      {D::A4Portrait, P::LinedClass4, true, true, 1, true},
  };
  for (const Case &c : cases) {
    Check(Item::HideBackgroundGraphic, c.HideGraphic);
    Check(Item::HideBackgroundLines, c.HideLines);
    runtime::SetControlState(C::GradeCombo, c.Grade);
    Paint(c.Type, c.Style);
    EXPECT_EQ(RulingPixels() > 0, c.Drawn) << c.Style << " grade " << c.Grade;
  }
}

TEST_F(SheetBackgroundTest, ASwitchTheMenuDoesNotShowReadsAsUnchecked) {
  // the minimal menu has no background switches; a mark kept from the full menu is ignored
  runtime::DisposeMenu(shell::MenuNumbers::MainMenu);
  ASSERT_EQ(runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, kWindow), 1);
  runtime::AddMenuTitle(QStringLiteral("Ansicht"));
  Check(Item::HideBackgroundGraphic, true);
  runtime::SetControlState(C::GradeCombo, 1);
  Paint(D::A4Landscape, P::Squared);
  EXPECT_GT(RulingPixels(), 0);
}

TEST_F(SheetBackgroundTest, PaintingTwiceGivesTheSamePicture) {
  Paint(D::A4Landscape, P::Cabinet45By0);
  const QImage first = Canvas().copy();
  sheets::DrawSheetBackground();
  EXPECT_EQ(Canvas(), first);
}

TEST_F(SheetBackgroundTest, AZeroCellDrawsNoRulingAndReturns) {
  // a damaged zoom state: no spacing to step by must not hang the render
  for (const int style : {P::Squared, P::Millimetre, P::LinedClass1, P::LinedClass2, P::LinedClass3,
                          P::LinedClass4, P::Dimetric7By42, P::Isometric, P::Cabinet45By0}) {
    UseSheet(D::A4Landscape, style);
    shell::Globals.CellPixels = 0;
    sheets::DrawSheetBackground();
    EXPECT_EQ(Pixel(0, 0), kGrey) << style;
  }
}

} // namespace

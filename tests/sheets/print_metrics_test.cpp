// The print metrics: the print cell and the sheet on the printer page, the mapping of board
// coordinates, the orientation check and the print fonts.
#include "sheets/print_metrics.h"
#include "shell/codes.h"
#include "shell/numbers.h"

#include <gtest/gtest.h>

namespace {

using sheets::PageOrientation;
using sheets::PrintedSheetShape;
namespace D = shell::DocumentTypeCodes;

constexpr float kBoardCell = 15; // the board's cell at 96 dpi, zoom normal
// Expected values are written with two to four decimals, so 6788.57 stands for 6788.571; the
// tolerance covers that and the rounding of float arithmetic.
constexpr float kTolerance = 0.01F;

// One page and the sheet expected on it. Page and sheet sizes share one unit, while the margins
// are given in print cells and so hold for whatever cell the page yields.
struct MetricsCase {
  const char *Name;
  float PageWidth, PageHeight;
  int DocumentType;
  float Cell, SheetWidth, SheetHeight;
  float LeftCells, RightCells, TopCells, BottomCells;
};

// The cell is 5 mm of the sheet at the largest scale that fits both ways. For A4 landscape on 6800
// × 4800 the height gives 114.29 and the width 114.48; the smaller wins, and the 59.4 cells along
// the sheet come to 6788.57.
TEST(PrintMetrics, TheWholeSheetFitsThePrintableAreaWithTheMarginsInCells) {
  const MetricsCase cases[] = {
      // height-bound: 4800 / 210 × 5 is smaller than 6800 / 297 × 5
      {"A4 landscape", 6800, 4800, D::A4Landscape, 114.2857F, 6788.57F, 4800, 2, 2, 4, 2},
      {"three-view landscape", 6800, 4800, D::A4LandscapeThreeView, 114.2857F, 6788.57F, 4800, 2, 2, 4, 2},
      // width-bound on a taller page
      {"A4 landscape, tall page", 6800, 5000, D::A4Landscape, 114.4781F, 6800, 4808.08F, 2, 2, 4, 2},
      // A3 measures 420 mm along the page
      {"A3", 6800, 4800, D::A3LandscapeBlank, 80.8081F, 6787.88F, 4800, 2, 2, 4, 2},
      {"A3 three-view", 9800, 6800, D::A3LandscapeThreeView, 114.4781F, 9616.16F, 6800, 2, 2, 4, 2},
      {"A4 portrait", 4800, 6800, D::A4Portrait, 114.2857F, 4800, 6788.57F, 4, 2, 2, 2},
      {"three-view portrait", 4800, 6800, D::A4PortraitThreeView, 114.2857F, 4800, 6788.57F, 4, 2, 2, 2},
  };
  for (const MetricsCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // The shape is taken from the document type, so a wrong mapping in PrintedShapeOf fails here
    // as well.
    const sheets::PrintSheetMetrics m =
        sheets::PrintMetricsFor(c.PageWidth, c.PageHeight, sheets::PrintedShapeOf(c.DocumentType));
    EXPECT_NEAR(m.Cell, c.Cell, kTolerance);
    EXPECT_NEAR(m.SheetWidth, c.SheetWidth, kTolerance);
    EXPECT_NEAR(m.SheetHeight, c.SheetHeight, kTolerance);
    // In the direction that bounds the cell the sheet equals the page, so float rounding may carry
    // it slightly over.
    EXPECT_LE(m.SheetWidth, c.PageWidth + kTolerance);
    EXPECT_LE(m.SheetHeight, c.PageHeight + kTolerance);
    // Multiplied by the computed cell, not the expected one, so the rounding of the literal is not
    // magnified by the number of cells.
    EXPECT_NEAR(m.MarginLeft, c.LeftCells * m.Cell, kTolerance);
    EXPECT_NEAR(m.MarginRight, c.RightCells * m.Cell, kTolerance);
    EXPECT_NEAR(m.MarginTop, c.TopCells * m.Cell, kTolerance);
    EXPECT_NEAR(m.MarginBottom, c.BottomCells * m.Cell, kTolerance);
    // Border and origin shift do not depend on the shape: they are 4 and 2 cells in all rows.
    EXPECT_NEAR(m.SheetBorder, 4 * m.Cell, kTolerance);
    EXPECT_NEAR(m.OriginShift, 2 * m.Cell, kTolerance);
  }
}

// A board length becomes a print length by cell / board cell, and a position also loses the origin
// shift. Two board cells are 30, scaled 228.57, less the shift of 228.57 leaves 0.
TEST(PrintMetrics, BoardLengthsScaleByTheCellsAndTheSheetCornerPrintsAtTheOrigin) {
  const sheets::PrintSheetMetrics m = sheets::PrintMetricsFor(6800, 4800, PrintedSheetShape::Landscape);
  // one board cell at 96 dpi is one print cell
  EXPECT_NEAR(sheets::ScaleLength(15, m.Cell, kBoardCell), m.Cell, kTolerance);
  // the sheet's corner lies at (2, 2) board cells
  EXPECT_NEAR(sheets::ScaleLength(2 * kBoardCell, m.Cell, kBoardCell) - m.OriginShift, 0, kTolerance);
  // the frame's top left corner on the board (2 and 4 cells into the sheet)
  EXPECT_NEAR(sheets::ScaleLength(4 * kBoardCell, m.Cell, kBoardCell) - m.OriginShift, m.MarginLeft,
              kTolerance);
  // Six cells less the shift of two are four, the top margin of a landscape sheet.
  EXPECT_NEAR(sheets::ScaleLength(6 * kBoardCell, m.Cell, kBoardCell) - m.OriginShift, m.MarginTop,
              kTolerance);
  // a board cell that is not known scales nothing
  EXPECT_EQ(sheets::ScaleLength(15, m.Cell, 0), 0);
}

// Only a page longer in the wrong direction is refused; the square 5000 × 5000 rows pin the
// boundary, where both orientations fit.
TEST(PrintMetrics, APortraitSheetNeedsAPortraitPageAndALandscapeSheetALandscapePage) {
  struct Case {
    float Width, Height;
    int DocumentType;
    PageOrientation Expected;
  };
  const Case cases[] = {
      {6800, 4800, D::A4Landscape, PageOrientation::Fits},
      {4800, 6800, D::A4Landscape, PageOrientation::NotLandscape},
      {4800, 6800, D::A3LandscapeBlank, PageOrientation::NotLandscape},
      {4800, 6800, D::A4Portrait, PageOrientation::Fits},
      {6800, 4800, D::A4Portrait, PageOrientation::NotPortrait},
      {6800, 4800, D::A4PortraitThreeView, PageOrientation::NotPortrait},
      {5000, 5000, D::A4Portrait, PageOrientation::Fits},
      {5000, 5000, D::A4LandscapeThreeView, PageOrientation::Fits},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sheets::CheckPageOrientation(c.Width, c.Height, c.DocumentType), c.Expected)
        << c.Width << " x " << c.Height << ", document type " << c.DocumentType;
  }
}

// Sizes are rounded to whole points after scaling: 8 × 7.619 is 60.95 and gives 61, 5 × 7.619 is
// 38.1 and gives 38.
TEST(PrintMetrics, ThePrintFontsAreTheBoardSizesScaledToThePrintCell) {
  const float cell = 114.2857F; // 7.619 board cells
  const auto fonts = sheets::PrintFontsFor(cell, kBoardCell);
  struct Expected {
    int Number;
    const char *Family;
    double Points;
    int Flags;
  };
  const Expected expected[] = {
      {shell::FontNumbers::ComicSans12Bold, "Comic Sans MS", 76, 0x100}, // 10 × 7.619
      {shell::FontNumbers::CourierNew7, "Courier New", 61, 0},           // 8 × 7.619
      {shell::FontNumbers::Verdana6, "Verdana", 38, 0},                  // 5 × 7.619
      {shell::FontNumbers::ArcDegreeLabel, "Courier New", 46, 0},        // 6 × 7.619
  };
  // The loop indexes both lists together, so a differing length must stop the test first. The
  // order of the fonts is part of the expectation.
  ASSERT_EQ(fonts.size(), std::size(expected));
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    EXPECT_EQ(fonts[i].Number, expected[i].Number);
    EXPECT_STREQ(fonts[i].Family, expected[i].Family);
    EXPECT_EQ(fonts[i].Points, expected[i].Points) << expected[i].Family;
    EXPECT_EQ(fonts[i].Flags, expected[i].Flags);
  }
}

} // namespace

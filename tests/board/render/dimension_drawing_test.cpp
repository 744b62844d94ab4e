// The records of a dimension on the board: end marks by the terminator setting, arrows
// outside on short lines, the number placed by the reading method, hiding and highlight.
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

// These values go into the global DimensionEndStyle, which picks the end marks when a dimension
// line is rendered.
constexpr std::uint8_t kArrow = 0;
constexpr std::uint8_t kSlash = 1;
constexpr std::uint8_t kDot = 2;

TEST_F(BoardTest, ArrowsStandOutsideLinesShorterThanThreeCells) {
  // c = 15: a 40-pixel dimension is short (< 45), a 45-pixel one is not.
  shell::Globals.DimensionEndStyle = kArrow;
  struct Case {
    float Length;
    bool Outside;
  };
  // The limit is three cells of 15 pixels, so exactly 45 already counts as long, and a line of no
  // length still gets its outside heads.
  for (const Case c : {Case{40, true}, Case{45, false}, Case{0, true}}) {
    shell::EmptyAllObjectLists();
    Add(K::HorizontalDimensionLine, 200, 300, 200 + c.Length, 300);
    Render();
    // A head outside the left end lies left of x 200; inside it lies right of it.
    EXPECT_EQ(Inked(190, 300), c.Outside) << c.Length;
    // One pixel off the axis tells a filled head from a bare stroke. With the proportions the
    // dimension mark tests expect, a head is 15 pixels long and 3 to each side, so 10 pixels from
    // its tip it reaches 2 pixels off the axis.
    EXPECT_EQ(Inked(190, 299), c.Outside) << c.Length << " filled";
    if (!c.Outside) {
      EXPECT_TRUE(Inked(210, 299)) << c.Length << " filled inside";
    }
  }
}

TEST_F(BoardTest, VerticalDimensionArrowsPointAlongY) {
  shell::Globals.DimensionEndStyle = kArrow;
  Add(K::VerticalDimensionLine, 300, 200, 300, 300);
  Render();
  // The line itself inks x 300 from y 200 to 300, so the probes stand one pixel beside it, where
  // only a head can leave ink.
  EXPECT_TRUE(Inked(299, 210)) << "the head at the top, inside";
  EXPECT_TRUE(Inked(301, 290)) << "the head at the bottom, inside";
  EXPECT_FALSE(Inked(300, 190));
}

TEST_F(BoardTest, DotEndsAreRingsOfThreePixelsAtEveryZoom) {
  for (const int level : {5, 20}) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::Squared, level});
    shell::EmptyAllObjectLists();
    shell::Globals.DimensionEndStyle = kDot;
    Add(K::HorizontalDimensionLine, 100, 100, 150, 100);
    Render();
    const int x = At(100);
    const int y = At(100);
    // The offset of 3 is in canvas pixels and is not scaled with the level; only the centre goes
    // through At.
    EXPECT_TRUE(Inked(x, y - 3)) << level;
    EXPECT_FALSE(Inked(x, y - 2)) << level << ": outline only";
    EXPECT_FALSE(Inked(x, y - 4)) << level;
  }
}

TEST_F(BoardTest, SlashesRunFromLowerLeftToUpperRight) {
  shell::Globals.DimensionEndStyle = kSlash;
  Add(K::HorizontalDimensionLine, 200, 300, 300, 300);
  Add(K::VerticalDimensionLine, 400, 200, 400, 300);
  Render();
  for (const QPoint end : {QPoint(200, 300), QPoint(300, 300), QPoint(400, 200), QPoint(400, 300)}) {
    // Y grows downwards, so this is the lower left end of the stroke, two millimetres of 3 pixels
    // away each way. The upper left probe below rules out a cross or a mirrored slash.
    EXPECT_TRUE(Inked(end.x() - 6, end.y() + 6)) << end.x() << "," << end.y();
    EXPECT_TRUE(Inked(end.x() + 6, end.y() - 6)) << end.x() << "," << end.y();
    EXPECT_FALSE(Inked(end.x() - 6, end.y() - 6)) << end.x() << "," << end.y();
  }
}

TEST_F(BoardTest, TheNumberIsPlacedByTheReadingMethod) {
  DrawingObject &number = Add(K::DimensionNumber, 200, 250, 400, 350);
  number.Text = QStringLiteral("88");
  number.Y4 = 10;
  // Scans a 16 by 12 window because the exact glyph pixels depend on the font; pure white is not
  // counted, so a white backing alone would not pass as a number.
  const auto inkedIn = [](int left, int top) {
    for (int y = top; y < top + 12; ++y) {
      for (int x = left; x < left + 16; ++x) {
        if (Pixel(x, y) != boardtest::kPaper && Pixel(x, y) != qRgb(255, 255, 255)) {
          return true;
        }
      }
    }
    return false;
  };
  shell::Globals.DimensionNumberOnWhite = 0;
  Check(Items::ReadingMethod1);
  Render();
  EXPECT_TRUE(inkedIn(200, 250));
  EXPECT_FALSE(inkedIn(400, 350));
  // The record carries both places, X1/Y1 and X2/Y2; unchecking the item moves the same number to
  // the second.
  Check(Items::ReadingMethod1, false);
  Render();
  EXPECT_FALSE(inkedIn(200, 250));
  EXPECT_TRUE(inkedIn(400, 350));
}

TEST_F(BoardTest, DimensionsHideWithGradeAndHighlightInTheirDeleteMode) {
  shell::Globals.DimensionEndStyle = kDot;
  Add(K::DimensionExtensionLine, 200, 200, 200, 300);
  Check(Items::HideDimensionLines);
  runtime::SetControlState(shell::ControlNumbers::GradeCombo, 0);
  Render();
  EXPECT_TRUE(Inked(200, 250)) << "the lowest grade hides no dimension";
  runtime::SetControlState(shell::ControlNumbers::GradeCombo, 1);
  Render();
  EXPECT_FALSE(Inked(200, 250));
  // The combo stays past its first entry, so the item must be unchecked or the line would remain
  // hidden with nothing to highlight.
  Check(Items::HideDimensionLines, false);
  shell::Globals.WorkMode = 27;
  Render();
  EXPECT_EQ(Pixel(200, 250), boardtest::kMagentaRgb);
}

} // namespace

// The arithmetic of the canvas drags: the page rulers' readings, the smallest box of a
// resize and the grid snap of a placed box.
#include "board/drags/drag_geometry.h"
#include "shell/codes.h"

#include <gtest/gtest.h>

namespace {

namespace D = shell::DocumentTypeCodes;
using board::SheetFrame;

// One cell 15 pixels (3 pixels per millimetre), half border 20.
SheetFrame Sheet(int type) {
  // Designated initialisers must follow the order in which SheetFrame declares its fields, so a
  // field moved there has to move here too. The four margins differ, so a ruler that took the
  // wrong one would give another reading. At 3 pixels per millimetre a cell of 15 pixels is 5 mm.
  return {.DocumentType = type,
          .Cell = 15,
          .HalfBorder = 20,
          .Border = 40,
          .Width = 1200,
          .Height = 800,
          .MarginLeft = 40,
          .MarginRight = 25,
          .MarginTop = 35,
          .MarginBottom = 45,
          .AxisX = 400,
          .AxisY = 300};
}

struct RulerCase {
  const char *What;
  int Type;
  bool Vertical;
  float At;
  bool Moves;
  // Two values are marks, not texts: "0" asks for ShowsZero without a Reading, and "-" leaves the
  // display unchecked and tests Moves alone. A reading that rounds to nothing is written "0.0".
  const char *Shown; // the spin's text; nullptr: the spin is not written
};

TEST(PageRulerReading, ByDocumentTypeAndPosition) {
  // The first rows put the zero line at x 70 (40 + 30). At 115 the ruler is 45 pixels to its
  // right, 45 / 3 = 15.0; at 60 it is 10 to its left, shown as 3.3. The limit is 60, half border
  // plus left margin, so 59 gives nothing.
  const RulerCase cases[] = {
      // "LinealS" on A4 portrait: the distance from the margin line, one decimal always.
      {"portrait 15 mm", D::A4Portrait, true, 40 + 30 + 45, true, "15.0"},
      {"portrait left of the zero line", D::A4Portrait, true, 60, true, "3.3"},
      {"left of the sheet's margin", D::A4Portrait, true, 59, false, nullptr},
      {"beyond the sheet", D::A4Portrait, true, 1201, false, nullptr},
      // Three-view A4 landscape: inside the band around the axis the ruler stays and reads 0.
      {"on the axis", D::A4LandscapeThreeView, true, 400, false, "0"},
      {"band's left end", D::A4LandscapeThreeView, true, 372, false, "0"},
      {"just left of the band", D::A4LandscapeThreeView, true, 371, true, "0.3"},
      {"left of the axis", D::A4LandscapeThreeView, true, 340, true, "10.0"},
      {"right of the band", D::A4LandscapeThreeView, true, 429, true, "0.0"},
      {"too near the margin", D::A4LandscapeThreeView, true, 20 + 40 + 101, false, nullptr},
      {"A3 three-view has no margin stop", D::A3LandscapeThreeView, true, 161, true, "-"},
      {"A4 portrait three-view moves in the band", D::A4PortraitThreeView, true, 400, true, "0"},
      {"A3 blank left of its margin line", D::A3LandscapeBlank, true, 60, false, "0"},
      {"script pages never move", D::Script, true, 500, false, nullptr},
      // "LinealW".
      {"landscape 10 mm", D::A4Landscape, false, 35 + 30 + 30, true, "10.0"},
      {"landscape above the margin line", D::A4Landscape, false, 60, true, "0"},
      {"landscape beyond the sheet", D::A4Landscape, false, 801, false, nullptr},
      {"portrait stops 39 mm early", D::A4Portrait, false, 20 + 800 - 117 + 1, false, nullptr},
      {"three-view band", D::A4LandscapeThreeView, false, 300, true, "0"},
      {"three-view above the axis", D::A4LandscapeThreeView, false, 271, true, "0.0"},
      {"portrait three-view bottom strip", D::A4PortraitThreeView, false, 800 - 90 + 1, false, nullptr},
      {"script pages never move", D::Script, false, 500, false, nullptr},
  };
  for (const RulerCase &c : cases) {
    SCOPED_TRACE(c.What);
    // At is an x for the vertical ruler and a y for the horizontal one.
    const board::RulerStep step = c.Vertical ? board::VerticalPageRulerStep(Sheet(c.Type), c.At)
                                             : board::HorizontalPageRulerStep(Sheet(c.Type), c.At);
    EXPECT_EQ(step.Moves, c.Moves);
    // The null test has to come first: QString makes an empty string of a null pointer, which
    // would fall through to the last branch and demand a reading.
    if (c.Shown == nullptr) {
      EXPECT_FALSE(step.Reading.has_value() || step.ShowsZero);
    } else if (QString(c.Shown) == "0") {
      EXPECT_TRUE(step.ShowsZero);
      EXPECT_FALSE(step.Reading.has_value());
    } else if (QString(c.Shown) != "-") {
      // Stops the test here, because the next line dereferences the optional.
      ASSERT_TRUE(step.Reading.has_value());
      EXPECT_EQ(board::RulerReadingText(*step.Reading), c.Shown);
    }
  }
}

TEST(PageRulerReading, LeftOfTheAxisTheTextLosesItsSign) {
  const board::RulerStep step = board::VerticalPageRulerStep(Sheet(D::A4LandscapeThreeView), 340);
  ASSERT_TRUE(step.Reading.has_value());
  EXPECT_FLOAT_EQ(*step.Reading, -10.0F);
  EXPECT_EQ(board::RulerReadingText(*step.Reading), "10.0");
}

TEST(BoxResize, NeverNarrowerOrLowerThanTwoCells) {
  struct Case {
    float MouseX, MouseY;
    float Width, Height;
  };
  // The box at (100, 200), 90 x 60, cell 15.
  const Case cases[] = {
      {130, 230, 30, 30},                                          // exactly two cells
      {129, 229, 90, 60},                                          // one pixel short on both axes: unchanged
      {129, 300, 90, 100}, {250, 229, 150, 60}, {50, 100, 90, 60}, // left of and above the box
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.MouseX << ", " << c.MouseY);
    // Each axis is judged alone, by the mouse position less the box's corner. Mouse (129, 300)
    // gives 29 x 100: the width is under 30 and stays 90, the height becomes 100. A mouse left of
    // or above the corner gives a negative size, which is refused the same way.
    const board::BoxSize size = board::ResizedBox(100, 200, {90, 60}, c.MouseX, c.MouseY, 15);
    EXPECT_FLOAT_EQ(size.Width, c.Width);
    EXPECT_FLOAT_EQ(size.Height, c.Height);
  }
}

TEST(BoxSnap, ToTheNearestCellLineAndAFifthAbove) {
  struct Case {
    float X, Y, Cell, SnappedX, SnappedY;
  };
  // X goes to the nearest multiple of the cell, Y to the nearest multiple less a fifth of the
  // cell, here 3 pixels. So 47 becomes 45 in X but 42 in Y, and 7.4 falls to 0 while 7.6 rises to
  // 15 and ends at 12.
  const Case cases[] = {
      {47, 47, 15, 45, 42},
      {52.6F, 53, 15, 60, 57},
      {7.4F, 7.6F, 15, 0, 12},
  };
  for (const Case &c : cases) {
    const board::SnappedAnchor snapped = board::SnapBoxAnchor(c.X, c.Y, c.Cell);
    EXPECT_FLOAT_EQ(snapped.X, c.SnappedX) << c.X;
    EXPECT_FLOAT_EQ(snapped.Y, c.SnappedY) << c.Y;
  }
}

} // namespace

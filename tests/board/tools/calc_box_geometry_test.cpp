// The calculation box's marker on the grid and the box's size in cells.
#include "board/tools/calc_box_geometry.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The marker's top lies a fifth of a cell above a grid line, its left edge on one, at the
// zoom levels' cells.
TEST(CalcBoxGeometry, TheMarkerSnapsAFifthOfACellAboveAGridLine) {
  struct Case {
    float X, Y, Cell;
    float SnappedX, SnappedY;
  };
  const Case cases[] = {
      {103.7F, 61.2F, 20, 100, 56}, {111, 71, 20, 120, 76},   {130, 95, 40, 120, 72},
      {150, 95, 80, 160, 64},       {0, 0, 18.9F, 0, -3.78F},
  };
  for (const Case &c : cases) {
    const board::CalcBoxMarkerPlace place = board::SnapCalcBoxMarker(c.X, c.Y, c.Cell);
    EXPECT_FLOAT_EQ(place.X, c.SnappedX) << c.X << " " << c.Cell;
    EXPECT_NEAR(place.Y, c.SnappedY, 1e-4) << c.Y << " " << c.Cell;
    const float line = (place.Y + c.Cell / 5) / c.Cell;
    EXPECT_NEAR(line, std::round(line), 1e-4) << "the first text line starts on a grid line";
  }
  const board::CalcBoxMarkerPlace home = board::CalcBoxAnchorFromHome(30, 20, 2, 20);
  EXPECT_FLOAT_EQ(home.X, 60);
  EXPECT_FLOAT_EQ(home.Y, 36);
}

TEST(CalcBoxGeometry, TheBoxIsAsWideAsTheLongestLineOfAnyTextAndAsHighAsTheMostLines) {
  struct Case {
    const char *Name;
    std::array<QString, 3> Texts;
    int Width, Height;
  };
  const Case cases[] = {
      {"nothing typed", {}, 0, 1},
      {"three lines", {QStringLiteral("1\r22\r333")}, 3, 3},
      {"a longer layer", {QStringLiteral("12"), QString(), QStringLiteral("abcdefgh")}, 8, 1},
      {"two layer lines", {QString(), QStringLiteral("a\rb")}, 1, 2},
  };
  for (const Case &c : cases) {
    const board::CalcBoxCells cells = board::MeasureCalcBox(c.Texts);
    EXPECT_EQ(cells.Width, c.Width) << c.Name;
    EXPECT_EQ(cells.Height, c.Height) << c.Name;
  }
}

} // namespace

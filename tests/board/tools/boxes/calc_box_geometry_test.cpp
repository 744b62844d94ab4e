// The calculation box's marker on the grid and the box's size in cells.
#include "board/tools/boxes/calc_box_geometry.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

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

// A box that would start at the rulers' corner, under the rulers or over the title strip
// starts at the first grid place of the drawing area; a place inside the area stays.
TEST(CalcBoxGeometry, ANewBoxStartsInTheDrawingArea) {
  constexpr float kCell = 15;
  struct Case {
    const char *Name;
    QRectF Area;
    board::CalcBoxMarkerPlace Start;
    board::CalcBoxMarkerPlace Placed;
  };
  // A landscape drawing area right of the title strip, a portrait one above the title block.
  const QRectF landscape(188.5, 60, 680, 540);
  const QRectF portrait(90, 60, 510, 690);
  const Case cases[] = {
      {"landscape, the rulers' corner", landscape, {0, -3}, {195, 57}},
      {"landscape, over the title strip", landscape, {45, 87}, {195, 57}},
      {"landscape, below the frame", landscape, {300, 627}, {195, 57}},
      {"landscape, a place in the area stays", landscape, {300, 297}, {300, 297}},
      {"portrait, the rulers' corner", portrait, {0, -3}, {90, 57}},
      {"portrait, over the title block", portrait, {150, 747}, {90, 57}},
      {"portrait, a place in the area stays", portrait, {150, 417}, {150, 417}},
      {"no sheet: the place stays", QRectF(), {0, -3}, {0, -3}},
  };
  for (const Case &c : cases) {
    const board::CalcBoxMarkerPlace placed = board::CalcBoxStartOnSheet(c.Area, kCell, c.Start);
    EXPECT_NEAR(placed.X, c.Placed.X, 1e-3) << c.Name;
    EXPECT_NEAR(placed.Y, c.Placed.Y, 1e-3) << c.Name;
  }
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

// A new box starts at its marker where that place is in view and a cell clear of the other
// boxes; else at the first such grid place in view, rows from the top, each from the left, in
// the box's own size; where the view has none, at the first one of the drawing area.
TEST(CalcBoxGeometry, ANewBoxStartsInViewClearOfTheOtherBoxes) {
  constexpr float kCell = 15;
  const QRectF area(90, 60, 510, 690);
  const QRectF wholeSheet(0, 0, 660, 921);
  const QRectF firstBox(90, 57, 45, 15);
  const QRectF secondBox(210, 57, 45, 15);
  struct Case {
    const char *Name;
    QRectF Shown;
    QSizeF Size;
    std::vector<QRectF> Boxes;
    board::CalcBoxMarkerPlace Marker;
    board::CalcBoxMarkerPlace Start;
  };
  const Case cases[] = {
      {"the marker free and in view", wholeSheet, {kCell, kCell}, {firstBox}, {150, 117}, {150, 117}},
      {"the marker on a box: beside it, a cell apart",
       wholeSheet,
       {kCell, kCell},
       {firstBox},
       {90, 57},
       {150, 57}},
      {"the marker a cell from a box is clear", wholeSheet, {kCell, kCell}, {firstBox}, {150, 87}, {150, 87}},
      {"the marker out of view: the first place in view",
       QRectF(0, 300, 660, 329),
       {kCell, kCell},
       {firstBox},
       {150, 117},
       {90, 312}},
      {"a gap too narrow for the box is passed over",
       wholeSheet,
       {4 * kCell, kCell},
       {firstBox, secondBox},
       {90, 57},
       {270, 57}},
      {"nothing free in view: the first place of the area",
       firstBox,
       {kCell, kCell},
       {firstBox},
       {90, 57},
       {150, 57}},
      {"no view known: the whole area counts as shown",
       QRectF(),
       {kCell, kCell},
       {firstBox},
       {90, 57},
       {150, 57}},
  };
  for (const Case &c : cases) {
    const board::CalcBoxMarkerPlace start =
        board::FreeCalcBoxStart(area, c.Shown, kCell, c.Size, c.Boxes, c.Marker);
    EXPECT_NEAR(start.X, c.Start.X, 1e-3) << c.Name;
    EXPECT_NEAR(start.Y, c.Start.Y, 1e-3) << c.Name;
  }
}

} // namespace

// The arithmetic of taking up a found result box: its item size and its snap onto the grid.
#include "board/tools/boxes/result_box_item_geometry.h"

#include <gtest/gtest.h>

namespace {

constexpr float kCell = 15;

TEST(ResultBoxItemGeometry, TheResultBoxItemIsOneCellPerCharacterOfTheBoxTextAndOneCellHigh) {
  struct Case {
    int Length;
    QSize Size;
  };
  // An 11-character result with its CR: 12 cells.
  for (const Case &c : {Case{12, {180, 15}}, Case{1, {15, 15}}, Case{0, {15, 15}}}) {
    SCOPED_TRACE(c.Length);
    EXPECT_EQ(board::ResultBoxItemSize(c.Length, kCell), c.Size);
  }
}

TEST(ResultBoxItemGeometry, TheResultBoxItemSnapsToTheNearestCellWithItsCharactersAFifthBelow) {
  struct Case {
    float X, Y;
    float SnappedX, SnappedY;
  };
  for (const Case &c :
       {Case{0, 0, 0, -3}, Case{22, 38, 15, 42}, Case{23, 37.4F, 30, 27}, Case{150, 150, 150, 147}}) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    const board::ItemPlace snapped = board::SnapResultBoxItem(c.X, c.Y, kCell);
    EXPECT_FLOAT_EQ(snapped.X, c.SnappedX);
    EXPECT_FLOAT_EQ(snapped.Y, c.SnappedY);
  }
}

} // namespace

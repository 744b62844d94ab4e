/*
 * Checks the fixed tables that tie object kinds to view menu items, script documents and line
 * styles, and the conversion of colour values. The tests for menu items and script documents run
 * through the numbers 0 to 255, so a kind wrongly added to a table shows up as well as one that is
 * missing. The tests change no shared state, so they need no reset and no order.
 */
#include "shell/data_model.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ObjectKinds, ViewMenuGroupsMapEveryKindToItsItem) {
  const struct {
    int Item;
    std::set<int> Kinds;
    const char *Label;
  } expected[] = {
      {5, {0, 5, 20, 28, 33}, "Hilfslinien ausblenden"},
      {8, {1, 4, 6, 7, 8, 14, 21, 22, 23, 29}, "Objektlinien ausblenden"},
      {85, {30, 31, 32}, "dicke Linien ausblenden"},
      {44, {25}, "alle Gradzahlen einblenden"},
      {11, {9, 10, 11, 12, 13}, "Bemaßungslinien ausblenden"},
      {45, {27}, "Textbox-Felder ausblenden"},
      {214, {34, 39, 44, 45, 46, 47}, "Aufgabenbox-Felder ausblenden"},
      {215, {36}, "Ergebnissbox-Felder ausblenden"},
      {217, {38}, "Actionboxfelder ausblenden"},
      {260, {60}, "Bilder ausblenden"},
  };
  for (int kind = 0; kind < 256; ++kind) {
    // 0 stands for "in no group" and meets the 0 used when FindViewFilterGroup returns null, so
    // kinds outside the table are checked too.
    int expectedItem = 0;
    for (const auto &group : expected) {
      if (group.Kinds.contains(kind)) {
        expectedItem = group.Item;
      }
    }
    const shell::ViewFilterGroup *group = shell::FindViewFilterGroup(kind);
    EXPECT_EQ(group ? group->MenuItem : 0, expectedItem) << "kind " << kind;
  }
  for (const auto &e : expected) {
    const auto found = std::ranges::find(shell::ViewFilterGroups, e.Item, &shell::ViewFilterGroup::MenuItem);
    ASSERT_NE(found, shell::ViewFilterGroups.end());
    EXPECT_STREQ(found->Label, e.Label);
  }
}

TEST(ObjectKinds, AScriptDocumentShowsOnlyBoxesPicturesAndScriptElements) {
  const std::set<int> shown{34, 39, 44, 45, 46, 47, 60, 100, 101, 102, 103, 104, 105, 107};
  for (int kind = 0; kind < 256; ++kind) {
    EXPECT_EQ(shell::IsKindShownInScript(kind), shown.contains(kind)) << "kind " << kind;
  }
}

TEST(ObjectKinds, LineStylesMakeTheirKindsAndBack) {
  const struct {
    int Style;
    int Orientation;
    // Orientation matters only for style 6, where 0, 1 and 2 give kinds 30, 31 and 32; on the way
    // back all three give style 6 again.
    int Kind;
  } cases[] = {{0, 2, 33}, {1, 2, 7},  {2, 2, 1},  {3, 2, 21}, {4, 2, 22},
               {5, 2, 23}, {6, 0, 30}, {6, 1, 31}, {6, 2, 32}};
  for (const auto &c : cases) {
    EXPECT_EQ(shell::KindForLineStyle(c.Style, c.Orientation), c.Kind) << c.Style << "/" << c.Orientation;
    EXPECT_EQ(shell::LineStyleForKind(c.Kind), c.Style) << c.Kind;
  }
  // Numbers outside the styles, on either side, give -1 and not a neighbouring kind.
  EXPECT_EQ(shell::KindForLineStyle(7, 0), -1);
  EXPECT_EQ(shell::KindForLineStyle(-1, 0), -1);
  EXPECT_EQ(shell::LineStyleForKind(shell::ObjectKindCodes::LineSeriesSegment), -1);
}

TEST(ObjectKinds, ColourZeroFromAFileIsOpaqueBlack) {
  EXPECT_EQ(shell::LoadedColour(0), -16777216); // 0xFF000000 as the file writes it
  EXPECT_EQ(shell::LoadedColour(0xC0C0C0), 0xC0C0C0);
  EXPECT_EQ(shell::LoadedColour(shell::kOpaqueBlack), shell::kOpaqueBlack);
  EXPECT_EQ(shell::MakeColour(0xFF, 0, 0), static_cast<std::int32_t>(0xFF0000FFu)); // red in the low byte
  // The fourth argument lands in the top byte. 0x53FF00FF still fits a signed 32-bit number, so
  // unlike 0xFF0000FF it needs no cast.
  EXPECT_EQ(shell::MakeColour(0xFF, 0, 0xFF, 0x53), 0x53FF00FF);
}

} // namespace

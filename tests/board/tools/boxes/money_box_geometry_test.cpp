// The money box's arithmetic: the thirty pictures by code, the change of every piece, the
// size a picture shows at each zoom, where the pieces of a change are laid, and the picture a
// stored piece names.
#include "board/tools/boxes/money_box_geometry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using board::FloatPoint;

// Calls the money box's calculations directly, with no board or picture files, and compares them
// with tables written out by hand. A piece is a code from 1 to 15, ordered by value, and its back
// is the same code plus this offset; the tables are therefore read at code - 1. The code leads to
// a picture, to the smaller pieces it changes into and to its other side, while the remaining
// tests cover sizes, places and stored file names.
constexpr int kGeometryBackSide = 100;

// The order is the code: entry 0 is code 1. Moving a name would give a piece another's picture.
const char *const kMoneyFrontNames[] = {"Muenze Cent 1.png",  "Muenze Cent 2.png",  "Muenze Cent 5.png",
                                        "Muenze Cent 10.png", "Muenze Cent 20.png", "Muenze Cent 50.png",
                                        "Muenze Euro 1.png",  "Muenze Euro 2.png",  "Euro5.png",
                                        "Euro10.png",         "Euro20.png",         "Euro50.png",
                                        "Euro100.png",        "Euro200.png",        "Euro500.png"};
// Must keep the order of the fronts, as both tables are read with the same index.
const char *const kMoneyBackNames[] = {
    "Muenze Cent 1 hinten.png",  "Muenze Cent 2 hinten.png",  "Muenze Cent 5 hinten.png",
    "Muenze Cent 10 hinten.png", "Muenze Cent 20 hinten.png", "Muenze Cent 50 hinten.png",
    "Muenze Euro 1 hinten.png",  "Muenze Euro 2 hinten.png",  "Euro5 hinten.png",
    "Euro10 hinten.png",         "Euro20 hinten.png",         "Euro50 hinten.png",
    "Euro100 hinten.png",        "Euro200 hinten.png",        "Euro500 hinten.png"};

TEST(MoneyBoxGeometry, EachCodeHasItsPictureInTheMoneyFolderAndOtherCodesHaveNone) {
  for (int code = 1; code <= 15; ++code) {
    SCOPED_TRACE(code);
    const QString folder = QStringLiteral("Gfx/Geldscheine/");
    EXPECT_EQ(board::MoneyPictureFile(code), folder + QString::fromUtf8(kMoneyFrontNames[code - 1]));
    EXPECT_EQ(board::MoneyPictureFile(code + kGeometryBackSide),
              folder + QString::fromUtf8(kMoneyBackNames[code - 1]));
  }
  // The neighbours of both ranges, 0 and 16 for the fronts, 100 and 116 for the backs, then
  // negative and far codes. None may reach into the tables.
  for (const int code : {0, 16, 100, 116, -1, -101, 1000}) {
    EXPECT_EQ(board::MoneyPictureFile(code), std::nullopt) << code;
  }
}

TEST(MoneyBoxGeometry, EveryPieceChangesIntoTheNextLowerPiecesOfTheSameValue) {
  // The value of each code in cents.
  const int cents[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  // Entry code - 1 lists the codes of the change, larger pieces first. Code 9, worth 500 cents,
  // gives 8, 8, 7: 200 + 200 + 100.
  const std::vector<std::vector<int>> changes = {{},        {1, 1},       {2, 2, 1}, {3, 3},    {4, 4},
                                                 {5, 5, 4}, {6, 6},       {7, 7},    {8, 8, 7}, {9, 9},
                                                 {10, 10},  {11, 11, 10}, {12, 12},  {13, 13},  {14, 14, 13}};
  for (int code = 1; code <= 15; ++code) {
    SCOPED_TRACE(code);
    const std::span<const int> change = board::MoneyChange(code);
    EXPECT_EQ(std::vector<int>(change.begin(), change.end()), changes[code - 1]);
    // Code 1 is the smallest piece and has no change, so there is no sum to compare with its
    // value.
    if (!change.empty()) {
      int sum = 0;
      for (const int piece : change) {
        sum += cents[piece - 1];
      }
      EXPECT_EQ(sum, cents[code - 1]);
    }
  }
  // 108 is the back of code 8 and has no change of its own: a caller has to bring a value to its
  // front code first.
  for (const int code : {0, 16, 108}) {
    EXPECT_TRUE(board::MoneyChange(code).empty()) << code;
  }
}

TEST(MoneyBoxGeometry, APieceKnowsItsCodeOnEitherSideAndTurnsToTheOther) {
  struct Case {
    float Value;
    int Front;
    float Turned;
  };
  // 100 is the border case: it is not the back of a piece, so the front code leaves it at 100, yet
  // turning takes the offset off and gives 0.
  const Case cases[] = {{8, 8, 108}, {108, 8, 8}, {1, 1, 101}, {115, 15, 15}, {100, 100, 0}, {6.0F, 6, 106}};
  for (const Case &c : cases) {
    EXPECT_EQ(board::MoneyFrontCode(c.Value), c.Front) << c.Value;
    EXPECT_FLOAT_EQ(board::TurnedMoneyValue(c.Value), c.Turned) << c.Value;
  }
}

// Zoom factors 1, 2 and 4 are zoom levels 5, 10 and 20: a quarter, half and the whole
// picture, cut to whole pixels.
TEST(MoneyBoxGeometry, APictureShowsAtAQuarterHalfAndFullSizeCutToWholePixels) {
  struct Case {
    QSize Picture;
    float Zoom;
    QSize Shown;
  };
  // The odd sizes show that fractions are dropped, not rounded: 279 / 4 = 69.75 gives 69, and 745
  // / 2 = 372.5 gives 372.
  const Case cases[] = {
      {{400, 200}, 2, {200, 100}},  {{1920, 984}, 1, {480, 246}}, {{1920, 984}, 4, {1920, 984}},
      {{279, 279}, 1, {69, 69}},    {{279, 279}, 2, {139, 139}},  {{195, 195}, 4, {195, 195}},
      {{1441, 745}, 2, {720, 372}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::MoneyShownSize(c.Picture, c.Zoom), c.Shown)
        << c.Picture.width() << "x" << c.Picture.height() << " at " << c.Zoom;
  }
}

TEST(MoneyBoxGeometry, TheChangeIsLaidTwoCellsApartFromWhereThePieceWasPickedUp) {
  struct Case {
    const char *Name;
    FloatPoint Origin;
    float Cell;
    int Count;
    std::vector<FloatPoint> Places;
  };
  // The first place is 2 * cell - 30 from the origin and each further one 2 * cell on. With
  // 60-pixel cells that is 90, then 210 and 330, so x runs 490, 610, 730 from 400.
  const Case cases[] = {
      // Zoom level 5: the first exactly at the old place, then 30 and 60 pixels on.
      {"zoom 5", {200, 120}, 15, 3, {{200, 120}, {230, 150}, {260, 180}}},
      {"zoom 10", {200, 120}, 30, 2, {{230, 150}, {290, 210}}},
      {"zoom 20", {400, 300}, 60, 3, {{490, 390}, {610, 510}, {730, 630}}},
      {"no change", {200, 120}, 15, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<FloatPoint> places = board::MoneyChangePlaces(c.Origin, c.Cell, c.Count);
    ASSERT_EQ(places.size(), c.Places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_FLOAT_EQ(places[i].X, c.Places[i].X) << i;
      EXPECT_FLOAT_EQ(places[i].Y, c.Places[i].Y) << i;
    }
  }
}

TEST(MoneyBoxGeometry, AStoredPieceIsLookedUpByItsFileNameInTheMoneyFolderOnly) {
  struct Case {
    const char *Text;
    std::optional<QString> Picture;
  };
  const QString euro5 = QStringLiteral("Gfx/Geldscheine/Euro5.png");
  // Just the part behind the last slash or backslash counts, and it must be a known picture name.
  // Whatever folder the text names, the result lies in the money folder; an empty last part or
  // \"..\" gives nothing.
  const Case cases[] = {
      {"Gfx/Geldscheine/Euro5.png", euro5},
      {"Gfx\\Geldscheine\\Euro5.png", euro5},
      {"Euro5.png", euro5},
      {"C:\\Programme\\Brettolo\\Gfx\\Geldscheine\\Euro5.png", euro5},
      {"../../etc/Euro5.png", euro5},
      {"Gfx/Geldscheine/Muenze Euro 2 hinten.png",
       QStringLiteral("Gfx/Geldscheine/Muenze Euro 2 hinten.png")},
      {"", std::nullopt},
      {"Gfx/Geldscheine/", std::nullopt},
      {"Gfx\\..", std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::MoneyPictureOfStoredText(QString::fromUtf8(c.Text)), c.Picture) << c.Text;
  }
}

} // namespace

// The board sprite list: adding after the current record, picking through transparent
// pixels and at the corner square, and stowing the tool sprites by the sprite in use.
#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/tool_sprites.h"
#include "runtime/core/list.h"
#include "runtime/core/numbered.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/data_model.h"
#include "shell/global_state.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using shell::BoardSprite;
using shell::BoardSpriteList;
namespace Names = shell::BoardItemNames;

// Checks the list of sprites lying on the board, where list order is stacking order and the last
// record is on top. The picking tests build small local lists from plain pictures, and a pick
// answers through its result, the corner flag, the global grab offsets, the order of the list and
// its current record. The stowing tests work on the global list instead: the fixture fills it with
// named records without pictures, a test sets the sprite in use and the keep flag, and
// StowToolSprites then parks sprites or saves their homes.
constexpr runtime::Colour kOpaque = 0xFF336699u;
constexpr runtime::Colour kClear = 0x00FFFFFFu;

// A 32-bit picture of w x h in `colour` whose left half is transparent when `halfClear`.
int Picture(int w, int h, runtime::Colour colour, bool halfClear = false,
            int depth = runtime::kImageDepth32) {
  // The caller gets the image number and hands it to a sprite record.
  const int image = runtime::MakeImage(runtime::kAnyNumber, w, h, depth);
  runtime::BeginDrawing(runtime::GetImageDrawTarget(image));
  // All channels are written as they are. Blending would leave the opaque pixels in place under
  // the transparent box below.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, w, h, colour);
  if (halfClear) {
    // For a width of 20 this clears columns 0 to 9. A 24-bit picture has no alpha to clear and
    // merely turns white there.
    runtime::DrawBox(0, 0, w / 2, h, kClear);
  }
  runtime::EndDrawing();
  return image;
}

// Gives the names from the bottom sprite to the top one. The walk leaves the current record alone,
// which checks made after it rely on.
QStringList NamesOf(const BoardSpriteList &list) {
  QStringList names;
  for (const BoardSprite &s : list) {
    names << s.Name;
  }
  return names;
}

TEST(BoardSpriteList, AddingInsertsAfterTheCurrentRecordWithThePicturesSize) {
  BoardSpriteList list;
  board::AddBoardSprite(list, u"A", 1, 2, Picture(7, 5, kOpaque), 1);
  board::AddBoardSprite(list, u"C", 0, 0, Picture(1, 1, kOpaque), 1);
  // Steps back to A, so that B has to go between A and C and not to the end.
  runtime::StepToFirstElement(list);
  const BoardSprite *added = board::AddBoardSprite(list, u"B", 3, 4, Picture(2, 9, kOpaque), 0);
  EXPECT_EQ(NamesOf(list), QStringList({"A", "B", "C"}));
  EXPECT_EQ(runtime::CurrentElement(list), added);
  EXPECT_EQ(list.items().front().Width, 7.0f);
  EXPECT_EQ(added->Height, 9.0f);
  EXPECT_EQ(added->X, 3.0f);
  // The place passed in is not taken as the home, which starts at 0.
  EXPECT_EQ(added->HomeX, 0.0f);
}

// Two sprites lying over one another, "Low" below "High"; each 20 x 20 at (10, 10).
struct PickCase {
  const char *What;
  bool LowHalfClear, HighHalfClear;
  int HighDepth;
  int HighAlphaTest;
  int X, Y;
  bool UseCorner;
  std::optional<QString> Picked; // none: nothing picked
  // The expected flag: 1 for a pick by the corner square, 0 for a pick by the body and for a miss.
  int Corner;
  // Where the sprite was grabbed: for a body pick the distance from its upper left corner, for a
  // corner pick the distance from its lower right corner. At (25, 12) on a sprite at (10, 10) that
  // is 15 and 2.
  int GrabX, GrabY;
};

class PickSpriteAt : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickSpriteAt, PicksTheTopmostSpriteThatIsNotTransparentThere) {
  const PickCase &c = GetParam();
  BoardSpriteList list;
  board::AddBoardSprite(list, u"Low", 10, 10, Picture(20, 20, kOpaque, c.LowHalfClear), 1);
  board::AddBoardSprite(list, u"High", 10, 10, Picture(20, 20, kOpaque, c.HighHalfClear, c.HighDepth),
                        c.HighAlphaTest);
  // Values no case expects, here and in the corner flag, show whether the pick really wrote its
  // results. The flag has to become 0 even on a miss.
  board::SpriteGrabOffsetX = board::SpriteGrabOffsetY = -99;
  int corner = 7;
  const bool picked = board::PickSpriteAt(list, c.X, c.Y, c.UseCorner ? &corner : nullptr);
  EXPECT_EQ(picked, c.Picked.has_value()) << c.What;
  if (c.UseCorner) {
    EXPECT_EQ(corner, c.Corner) << c.What;
  }
  if (c.Picked) {
    EXPECT_EQ(list.items().back().Name, *c.Picked) << c.What;
    EXPECT_EQ(board::SpriteGrabOffsetX, c.GrabX) << c.What;
    EXPECT_EQ(board::SpriteGrabOffsetY, c.GrabY) << c.What;
  }
}

// Both sprites cover 10 to 29 in x and y, and their corner squares begin at 30. A clear half spans
// x 10 to 19, so a point at x = 12 tests transparency and one at x = 25 does not. At x = 36 the
// square is already over, so its last column is 35.
INSTANTIATE_TEST_SUITE_P(
    BoardSpriteList, PickSpriteAt,
    ::testing::Values(
        PickCase{"both opaque: the upper", false, false, 32, 1, 25, 12, true, "High", 0, 15, 2},
        PickCase{"upper transparent there: the lower", false, true, 32, 1, 12, 12, true, "Low", 0, 2, 2},
        PickCase{"both transparent: none", true, true, 32, 1, 12, 12, true, std::nullopt, 0, 0, 0},
        PickCase{"24-bit picture with the alpha test: hit", false, true, 24, 1, 12, 12, true, "High", 0, 2,
                 2},
        PickCase{"alpha test off: hit", false, true, 32, 0, 12, 12, true, "High", 0, 2, 2},
        PickCase{"right edge [X + W] is outside the box, in the corner", false, false, 32, 1, 30, 30, true,
                 "High", 1, 0, 0},
        PickCase{"corner square ends at [X + W + 6]", false, false, 32, 1, 36, 30, true, std::nullopt, 0, 0,
                 0},
        PickCase{"no corner flag: the corner square does not pick", false, false, 32, 1, 30, 30, false,
                 std::nullopt, 0, 0, 0},
        PickCase{"outside everything", false, false, 32, 1, 5, 5, true, std::nullopt, 0, 0, 0}));

// Moving the picked sprite to the end puts it on top of the others, so the order changes from Low,
// Mid, High to Mid, High, Low.
TEST(BoardSpriteList, APickMovesTheSpriteToTheEndAndMakesItCurrent) {
  BoardSpriteList list;
  board::AddBoardSprite(list, u"Low", 0, 0, Picture(10, 10, kOpaque), 1);
  board::AddBoardSprite(list, u"Mid", 100, 0, Picture(10, 10, kOpaque), 1);
  board::AddBoardSprite(list, u"High", 200, 0, Picture(10, 10, kOpaque), 1);
  ASSERT_TRUE(board::PickSpriteAt(list, 3, 3));
  EXPECT_EQ(NamesOf(list), QStringList({"Mid", "High", "Low"}));
  EXPECT_EQ(runtime::CurrentElement(list)->Name, "Low");
  // A miss keeps the record that was current: the box being typed stays the box.
  runtime::StepToLastElement(list);
  ASSERT_FALSE(board::PickSpriteAt(list, 500, 500));
  EXPECT_EQ(runtime::CurrentElement(list)->Name, "Low");
  // Rewinding stands before the first record, so two steps reach High in the middle. A miss that
  // left the walk at the end of the list would pass the check above but not this one.
  runtime::RewindList(list);
  runtime::StepToNextElement(list);
  runtime::StepToNextElement(list);
  ASSERT_FALSE(board::PickSpriteAt(list, 500, 500));
  EXPECT_EQ(runtime::CurrentElement(list)->Name, "High");
  BoardSpriteList empty;
  int corner = 5;
  EXPECT_FALSE(board::PickSpriteAt(empty, 0, 0, &corner));
  // The flag is cleared even when there is no sprite to look at.
  EXPECT_EQ(corner, 0);
}

TEST(BoardSpriteList, AFlagAndOffsetsAlwaysDescribeTheSpritePickedLast) {
  // "Upper" ends at (20, 20), so (22, 22) is in its corner square and inside "Lower".
  BoardSpriteList list;
  board::AddBoardSprite(list, u"Lower", 0, 0, Picture(40, 40, kOpaque), 1);
  board::AddBoardSprite(list, u"Upper", 10, 10, Picture(10, 10, kOpaque), 1);
  int corner = 0;
  // The corner square of the upper sprite is only a provisional hit. A body hit on a sprite
  // further down replaces it, and the flag must then go back to 0.
  ASSERT_TRUE(board::PickSpriteAt(list, 22, 22, &corner));
  EXPECT_EQ(corner, 0);
  EXPECT_EQ(list.items().back().Name, "Lower");
  EXPECT_EQ(runtime::CurrentElement(list)->Name, "Lower");
  // Counted from the corner of Lower at 0. An offset left over from the corner square of Upper
  // would be 2.
  EXPECT_EQ(board::SpriteGrabOffsetX, 22);

  // Two corner squares over one another: the upper one keeps the corner pick.
  BoardSpriteList corners;
  board::AddBoardSprite(corners, u"A", 0, 0, Picture(10, 10, kOpaque), 1);
  board::AddBoardSprite(corners, u"B", 2, 2, Picture(8, 8, kOpaque), 1);
  // Both sprites end at (10, 10), so the point (11, 11) is outside both bodies and in both
  // squares.
  ASSERT_TRUE(board::PickSpriteAt(corners, 11, 11, &corner));
  EXPECT_EQ(corner, 1);
  EXPECT_EQ(corners.items().back().Name, "B");
  EXPECT_EQ(board::SpriteGrabOffsetX, 1);
}

// Stowing, on a list of one sprite of each kind the table names.
class StowToolSprites : public ::testing::Test {
protected:
  static constexpr float kAt = 40; // every sprite stands at (40, 40)
  // Unlike the saved home of 20 and the parking place of 600, so a home left alone can be told
  // from a changed one.
  static constexpr float kOldHome = 3;
  static constexpr int kFourPointCurve = 4;

  // The tool tests before may leave a tool's stowing rule and curve behind.
  void SetUp() override {
    // Some tests call SetUp again between cases, so it has to rebuild all they change: the
    // globals, the keep flag and the list.
    shell::ResetDataModel();
    board::KeepSpriteOnStow = 0;
    board::CurvePointCount = kFourPointCurve;
    auto &g = shell::Globals;
    g.ZoomFactor = 2;
    g.SheetWidth = 100;
    g.SheetHeight = 50;
    g.WorkMode = shell::WorkModeCodes::Idle;
    shell::BoardSprites = BoardSpriteList();
    for (const QStringView name : {Names::TextBox, Names::PictureBox, Names::CalcBox, Names::Compass,
                                   Names::ActionBox, Names::SegmentStartMarker, Names::SegmentEndMarker,
                                   Names::TopTapeMeasure, Names::HorizontalGuideRuler, Names::CurveHandleA,
                                   Names::CurveHandleB, Names::CurveHandleC, Names::CurveHandleD}) {
      // Insertion goes after the current record, so stepping to the last one first keeps the
      // records in the order of the names.
      runtime::StepToLastElement(shell::BoardSprites);
      BoardSprite *s = runtime::AddElementAfterCurrent(shell::BoardSprites);
      s->Name = name.toString();
      s->X = s->Y = kAt;
      s->HomeX = s->HomeY = kOldHome;
    }
  }
  void TearDown() override { board::KeepSpriteOnStow = 0; }

  static BoardSprite &Sprite(QStringView name) {
    return *shell::SelectBoardSprite(shell::BoardSprites, name);
  }
  // The parking place is four times the sum of sheet width and height, here 600, far outside the
  // sheet of 100 x 50.
  static bool Parked(QStringView name) { return Sprite(name).X == (100 + 50) * 4; }
  // Homes are kept in pixels of zoom factor 1, so at zoom 2 a sprite standing at 40 gets the home
  // 20.
  static bool HomeSaved(QStringView name) { return Sprite(name).HomeX == kAt / 2; }
};

TEST_F(StowToolSprites, FollowTheTableOfTheSpriteInUse) {
  struct Case {
    QStringView Active;
    int Keep;
    bool HomeSaved, Parked;
  };
  // A kept sprite stays where it is and saves that place as its home. One that is not kept is
  // parked; the compass, the calculation box and the action box still save their home, while the
  // text box and the picture box leave the old one. A guide ruler is not touched.
  const Case cases[] = {
      {Names::TextBox, 1, true, false},
      {Names::TextBox, 0, false, true},
      {Names::PictureBox, 0, false, true},
      {Names::Compass, 1, true, false},
      {Names::Compass, 0, true, true},
      {Names::CalcBox, 0, true, true},
      {Names::ActionBox, 1, true, false},
      {Names::ActionBox, 0, true, true},
      {Names::HorizontalGuideRuler, 0, false, false},
  };
  for (const Case &c : cases) {
    // The stowing before has moved sprites and homes, so each case starts from a new list.
    SetUp();
    shell::Globals.ActiveSpriteName = c.Active.toString();
    board::KeepSpriteOnStow = static_cast<std::uint8_t>(c.Keep);
    board::StowToolSprites();
    const QString what = c.Active.toString() + (c.Keep ? " kept" : " left");
    EXPECT_EQ(HomeSaved(c.Active), c.HomeSaved) << what.toStdString();
    EXPECT_EQ(Parked(c.Active), c.Parked) << what.toStdString();
    // The compass stands for the sprites not in use: it may be parked only in its own cases.
    EXPECT_FALSE(Parked(Names::Compass) && c.Active != Names::Compass) << what.toStdString();
  }
}

TEST_F(StowToolSprites, TheActionBoxHandsItsPlaceToTheCalculationBoxAsHome) {
  // Moves the action box away from the shared place, so the home 30 can only come from its x of
  // 60; the calculation box's own place would give 20.
  Sprite(Names::ActionBox).X = 60;
  shell::Globals.ActiveSpriteName = Names::ActionBox.toString();
  board::StowToolSprites();
  EXPECT_EQ(Sprite(Names::CalcBox).HomeX, 30);
  EXPECT_EQ(Sprite(Names::CalcBox).HomeY, kAt / 2);
}

// Only the start marker is named as in use, yet the end marker must follow it. With the keep flag
// set, neither is parked and neither saves a home, unlike the kept sprites of the table above.
TEST_F(StowToolSprites, EitherMarkerInUseStowsBothMarkers) {
  for (const int keep : {0, 1}) {
    SetUp();
    shell::Globals.ActiveSpriteName = Names::SegmentStartMarker.toString();
    board::KeepSpriteOnStow = static_cast<std::uint8_t>(keep);
    board::StowToolSprites();
    for (const QStringView marker : {Names::SegmentStartMarker, Names::SegmentEndMarker}) {
      EXPECT_EQ(Parked(marker), keep == 0) << keep;
      EXPECT_EQ(HomeSaved(marker), keep == 0) << keep;
    }
  }
}

// The hidden B of a three-point curve takes the point it shares with C, wherever its own
// point was left.
TEST_F(StowToolSprites, CurveHandlesAreParkedOrKeepTheirHomeAndBTakesThePointOfCOfAThreePointCurve) {
  // With the keep flag at 0, one handle in use parks all four, and their homes stay at the old
  // value.
  shell::Globals.ActiveSpriteName = Names::CurveHandleC.toString();
  board::StowToolSprites();
  for (const QStringView handle :
       {Names::CurveHandleA, Names::CurveHandleB, Names::CurveHandleC, Names::CurveHandleD}) {
    EXPECT_TRUE(Parked(handle));
    EXPECT_EQ(Sprite(handle).HomeX, kOldHome);
  }
  SetUp();
  shell::Globals.ActiveSpriteName = Names::CurveHandleA.toString();
  board::KeepSpriteOnStow = 1;
  board::CurvePointCount = 3;
  // B gets a point of its own that differs from the point of C. At zoom 2 its home must be (40,
  // 45), half of (80, 90); its own point would give (30, 35).
  board::CurveHandlePoints[1] = {60, 70};
  board::CurveHandlePoints[2] = {80, 90};
  board::StowToolSprites();
  // The count is global and TearDown does not reset it, so it is put back here for tests that
  // follow.
  board::CurvePointCount = kFourPointCurve;
  EXPECT_TRUE(HomeSaved(Names::CurveHandleA));
  EXPECT_FALSE(Parked(Names::CurveHandleA));
  EXPECT_EQ(Sprite(Names::CurveHandleB).HomeX, 40);
  EXPECT_EQ(Sprite(Names::CurveHandleB).HomeY, 45);
}

TEST_F(StowToolSprites, TapesGoToZoomOneUnitsAndTheGuideRulerModeTouchesNothing) {
  board::StowToolSprites();
  // A tape has its place itself divided by the zoom factor, not just its home, and this happens
  // without any sprite in use.
  EXPECT_EQ(Sprite(Names::TopTapeMeasure).X, kAt / 2);
  EXPECT_EQ(Sprite(Names::TopTapeMeasure).HomeX, kAt / 2);
  EXPECT_EQ(Sprite(Names::TextBox).X, kAt); // nothing in use: no tool sprite moves

  SetUp();
  shell::Globals.WorkMode = shell::WorkModeCodes::GuideRulers;
  // In another mode this compass would be parked, as the keep flag is 0, and the tape would be
  // rescaled. Here the mode has to win over both.
  shell::Globals.ActiveSpriteName = Names::Compass.toString();
  board::StowToolSprites();
  for (const BoardSprite &s : shell::BoardSprites) {
    EXPECT_EQ(s.X, kAt) << s.Name.toStdString();
    EXPECT_EQ(s.HomeX, kOldHome) << s.Name.toStdString();
  }
}

} // namespace

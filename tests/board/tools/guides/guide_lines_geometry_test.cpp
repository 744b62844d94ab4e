// The page rulers' arithmetic: where the switch and the spin steps put "LinealW" and
// "LinealS" on every kind of sheet, and the full-page guide line at their mark.
#include "board/tools/guides/guide_lines_geometry.h"
#include "shell/codes.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using board::PageRuler;
namespace Types = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

constexpr auto kRulerVertical = PageRuler::Vertical;
constexpr auto kRulerHorizontal = PageRuler::Horizontal;
constexpr float kZoom5 = 0.3F;  // RulerZoomCorrection at zoom level 5
constexpr float kZoom10 = 0.2F; // ... and at 10

// Zoom 5, one cell 15 pixels (3 per millimetre), b 30; landscape margins 2 cells left,
// right and bottom, 4 on top; portrait 4 left, 2 elsewhere; axes of the three-view sheets
// at x 450 and y 300.
board::PageRulerSheet Sheet(int type) {
  const bool portrait = type == Types::A4Portrait || type == Types::A4PortraitThreeView;
  const bool a3 = type == Types::A3LandscapeBlank || type == Types::A3LandscapeThreeView;
  board::PageRulerSheet s{type, 30, 15, 30, 30, 60, 30, 891, 630, 450, 300};
  if (portrait) {
    s = {type, 30, 15, 60, 30, 30, 30, 630, 891, 450, 300};
  } else if (a3) {
    s.SheetWidth = 1260;
    s.SheetHeight = 891;
  }
  return s;
}

struct StepCase {
  std::string What;
  int Type;
  PageRuler Ruler;
  float Current; // the ruler's place before the step
  float Reading; // the spin's new reading
  std::optional<float> Place;
};

class RulerSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RulerSteps, TheReadingPutsTheRulerOnItsMarkOrLeavesIt) {
  const StepCase &c = GetParam();
  const auto place = board::SteppedRulerPlace(c.Ruler, Sheet(c.Type), c.Current, c.Reading, kZoom5);
  ASSERT_EQ(place.has_value(), c.Place.has_value()) << c.What;
  if (place) {
    EXPECT_NEAR(*place, *c.Place, 1e-3) << c.What;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EverySheetType, RulerSteps,
    ::testing::Values(
        // y = 60 + 30 + (20.0 - 0.3) x 3
        StepCase{"landscape example", Types::A4Landscape, kRulerHorizontal, 150, 20.0F, 149.1F},
        // Right after the switch the first step lands 0.2 mm before the zero line and still moves.
        StepCase{"first step after the switch", Types::A4Landscape, kRulerHorizontal, 90, 0.1F, 89.4F},
        StepCase{"second step", Types::A4Landscape, kRulerHorizontal, 89.4F, 0.2F, 89.7F},
        // The rulers stay one millimetre inside the sheet's frame: "LinealW" short of 627.
        StepCase{"landscape at the frame", Types::A4Landscape, kRulerHorizontal, 600, 179.3F, std::nullopt},
        StepCase{"landscape short of the frame", Types::A4Landscape, kRulerHorizontal, 600, 179.2F, 626.7F},
        // Portrait: "LinealW" stops 34 mm above that (786).
        StepCase{"portrait inside", Types::A4Portrait, kRulerHorizontal, 700, 242.2F, 785.7F},
        StepCase{"portrait beyond the title strip", Types::A4Portrait, kRulerHorizontal, 700, 242.3F,
                 std::nullopt},
        StepCase{"A3 blank", Types::A3LandscapeBlank, kRulerHorizontal, 90, 10.0F, 119.1F},
        // "LinealS" counts with the correction added and stays short of the right frame line.
        StepCase{"landscape vertical", Types::A4Landscape, kRulerVertical, 60, 10.0F, 90.9F},
        StepCase{"landscape vertical short of the frame", Types::A4Landscape, kRulerVertical, 800, 275.6F,
                 887.7F},
        StepCase{"landscape vertical at the frame", Types::A4Landscape, kRulerVertical, 800, 275.7F,
                 std::nullopt},
        StepCase{"portrait vertical short of the frame", Types::A4Portrait, kRulerVertical, 500, 178.6F,
                 626.7F},
        StepCase{"portrait vertical at the frame", Types::A4Portrait, kRulerVertical, 500, 178.7F,
                 std::nullopt},
        // The A3 ruler switched in 34 mm beyond its zero line counts on from there.
        StepCase{"A3 vertical from 34", Types::A3LandscapeBlank, kRulerVertical, 162, 34.1F, 163.2F},
        // Three-view sheets: before the axis the reading runs towards the edge, after it away.
        StepCase{"three-view above the axis", Types::A4LandscapeThreeView, kRulerHorizontal, 270, 10.0F,
                 240.9F},
        StepCase{"three-view above, short of the frame", Types::A4LandscapeThreeView, kRulerHorizontal, 270,
                 59.2F, 93.3F},
        StepCase{"three-view above, at the frame", Types::A4LandscapeThreeView, kRulerHorizontal, 270, 59.3F,
                 std::nullopt},
        StepCase{"three-view below the axis", Types::A3LandscapeThreeView, kRulerHorizontal, 330, 10.0F,
                 359.1F},
        StepCase{"three-view left of the axis", Types::A4PortraitThreeView, kRulerVertical, 420, 10.0F,
                 391.1F},
        StepCase{"three-view right of the axis", Types::A4PortraitThreeView, kRulerVertical, 480, 10.0F,
                 509.1F},
        // Sheets without page rulers never move one.
        StepCase{"script page", Types::Script, kRulerHorizontal, 90, 1.0F, std::nullopt},
        StepCase{"start screen", Types::NoSheet, kRulerVertical, 90, 1.0F, std::nullopt}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(RulerSteps, FromTheZeroLineEveryReadingUpToTheFarBoundIsTaken) {
  // Reading 0.0 to 179.2 on the landscape sheet, stepped one tenth at a time.
  float current = 90;
  float reading = 0;
  for (int step = 1; step <= 1792; ++step) {
    reading = board::SteppedRulerReading(reading, true);
    const auto place =
        board::SteppedRulerPlace(kRulerHorizontal, Sheet(Types::A4Landscape), current, reading, kZoom5);
    ASSERT_TRUE(place.has_value()) << "step " << step;
    ASSERT_NEAR(*place, 89.1F + reading * 3, 1e-2) << "step " << step;
    current = *place;
  }
  EXPECT_NEAR(reading, 179.2F, 1e-4);
  EXPECT_FALSE(board::SteppedRulerPlace(kRulerHorizontal, Sheet(Types::A4Landscape), current,
                                        board::SteppedRulerReading(reading, true), kZoom5))
      << "the next step would reach the frame";
}

TEST(RulerSteps, AtZoomTenTheCorrectionIsTwoTenths) {
  board::PageRulerSheet s = Sheet(Types::A4Landscape);
  s.Cell = 30;
  s.MarginTop = 120;
  s.SheetHeight = 1260;
  // 120 + 60 + (20.0 - 0.2) x 6
  EXPECT_NEAR(*board::SteppedRulerPlace(kRulerHorizontal, s, 300, 20.0F, kZoom10), 298.8F, 1e-3);
}

struct ReadingCase {
  float Reading;
  bool Down;
  float Next;
};

TEST(RulerSteps, TheDownArrowAddsATenthAndTheReadingNeverDropsBelowZero) {
  constexpr ReadingCase kCases[] = {
      {0, true, 0.1F}, {19.9F, true, 20.0F}, {0.1F, false, 0}, {0, false, 0}, {12.3F, false, 12.2F},
  };
  for (const ReadingCase &c : kCases) {
    EXPECT_FLOAT_EQ(board::SteppedRulerReading(c.Reading, c.Down), c.Next) << c.Reading << ' ' << c.Down;
  }
}

TEST(RulerSteps, TheCorrectionFollowsTheZoomLevel) {
  EXPECT_FLOAT_EQ(board::RulerZoomCorrectionAt(5, 0), 0.3F);
  EXPECT_FLOAT_EQ(board::RulerZoomCorrectionAt(10, 0), 0.2F);
  EXPECT_FLOAT_EQ(board::RulerZoomCorrectionAt(20, 0), 0.1F);
  EXPECT_FLOAT_EQ(board::RulerZoomCorrectionAt(7, 0.2F), 0.2F); // any other level keeps it
}

struct SwitchCase {
  int Type;
  std::optional<float> Horizontal, Vertical; // the places the switch gives
  const char *HorizontalText;
  float VerticalReading;
};

TEST(RulerSwitch, EachSheetTypePutsItsRulersOnTheirZeroLines) {
  const SwitchCase kCases[] = {
      {Types::A4Landscape, 90, 60, "0", 0},
      {Types::A4Portrait, 60, 90, "0", 0},
      {Types::A4LandscapeThreeView, 270, 420, "0.0", 0},
      // The A3 vertical ruler stands 34 mm beyond its zero line and reads 34 there.
      {Types::A3LandscapeBlank, 90, 162, "0", 34},
      {Types::A3LandscapeThreeView, 270, 420, "0.0", 0},
      {Types::A4PortraitThreeView, 270, 420, "0.0", 0},
      {Types::Script, std::nullopt, std::nullopt, "0.0", 0},
      {Types::NoSheet, std::nullopt, std::nullopt, "0.0", 0},
  };
  for (const SwitchCase &c : kCases) {
    const board::PageRulerSheet s = Sheet(c.Type);
    EXPECT_EQ(board::SwitchedRulerPlace(kRulerHorizontal, s), c.Horizontal) << c.Type;
    EXPECT_EQ(board::SwitchedRulerPlace(kRulerVertical, s), c.Vertical) << c.Type;
    EXPECT_STREQ(board::SwitchedSpinText(kRulerHorizontal, c.Type), c.HorizontalText) << c.Type;
    EXPECT_STREQ(board::SwitchedSpinText(kRulerVertical, c.Type), "0.0") << c.Type;
    EXPECT_FLOAT_EQ(board::SwitchedRulerReading(kRulerVertical, s), c.VerticalReading) << c.Type;
    EXPECT_FLOAT_EQ(board::SwitchedRulerReading(kRulerHorizontal, s), 0) << c.Type;
  }
}

struct LineCase {
  std::string What;
  int Type;
  bool Vertical;
  int PaperStyle;
  float Zoom;
  board::GuideLineEnds Ends;
};

TEST(GuideLineEnds, TheLineSpansTheDrawingAreaAtTheRulersMark) {
  constexpr float kRuler = 150;
  const LineCase kCases[] = {
      {"landscape, left to right margin", Types::A4Landscape, false, Paper::Squared, 1, {60, 150, 891, 1}},
      {"three-view starts 34 mm right",
       Types::A4LandscapeThreeView,
       false,
       Paper::Squared,
       1,
       {162, 150, 891, 1}},
      {"stored units at zoom 10", Types::A4Landscape, false, Paper::Squared, 2, {30, 75, 445.5F, 1}},
      {"script page has no ends", Types::Script, false, Paper::Squared, 1, {0, 150, 0, 1}},
      {"portrait millimetre paper stops above the title block",
       Types::A4Portrait,
       true,
       Paper::Millimetre,
       1,
       {150, 60, 1, 789}},
      {"portrait squared paper runs to the margin",
       Types::A4Portrait,
       true,
       Paper::Squared,
       1,
       {150, 60, 1, 891}},
      {"portrait three-view also stops above",
       Types::A4PortraitThreeView,
       true,
       Paper::Plain,
       1,
       {150, 60, 1, 789}},
      {"landscape vertical to the margin", Types::A4Landscape, true, Paper::Millimetre, 1, {150, 90, 1, 630}},
  };
  for (const LineCase &c : kCases) {
    const board::PageRulerSheet s = Sheet(c.Type);
    const board::GuideLineEnds e = c.Vertical ? board::VerticalGuideLine(s, kRuler, c.Zoom, c.PaperStyle,
                                                                         shell::RulingClassCodes::NormalPaper)
                                              : board::HorizontalGuideLine(s, kRuler, c.Zoom);
    const float y2 = c.Vertical ? c.Ends.Y2 : 1.0F;
    EXPECT_FLOAT_EQ(e.X1, c.Ends.X1) << c.What;
    EXPECT_FLOAT_EQ(e.Y1, c.Ends.Y1) << c.What;
    EXPECT_FLOAT_EQ(e.X2, c.Ends.X2) << c.What;
    EXPECT_FLOAT_EQ(e.Y2, y2) << c.What;
  }
  // Only the normal ruling class draws the title block.
  EXPECT_FLOAT_EQ(board::VerticalGuideLine(Sheet(Types::A4Portrait), kRuler, 1, Paper::Millimetre,
                                           shell::RulingClassCodes::Class1)
                      .Y2,
                  891);
}

} // namespace

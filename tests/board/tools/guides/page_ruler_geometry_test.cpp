#include "board/tools/guides/page_ruler_geometry.h"
#include "shell/codes.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using board::PageRuler;
namespace Types = shell::DocumentTypeCodes;

// b 15, one cell 15 pixels (3 per millimetre), the margins 4 and 2 cells, the axes in the
// middle of the sheet.
board::PageRulerSheet Sheet(int type) {
  return {type, 15, 15, 60, 30, 60, 30, 1200, 840, 600, 420};
}

struct ReadingCase {
  int Type;
  PageRuler Ruler;
  float Place;
  std::optional<int> Reading; // none: the ruler may not stand there
};

class PageRulerReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PageRulerReadings, EachPlaceHasItsStretchAndReading) {
  const ReadingCase &c = GetParam();
  const board::PageRulerSheet sheet = Sheet(c.Type);
  const auto span = board::PageRulerSpanAt(c.Ruler, sheet, c.Place);
  ASSERT_EQ(span.has_value(), c.Reading.has_value());
  if (!span) {
    return;
  }
  EXPECT_EQ(board::PageRulerReading(*span, c.Place, sheet.Cell), *c.Reading);
}

constexpr auto kPageRulerVertical = PageRuler::Vertical;
constexpr auto kPageRulerHorizontal = PageRuler::Horizontal;

INSTANTIATE_TEST_SUITE_P(
    EveryRulerAndSheet, PageRulerReadings,
    ::testing::Values(
        // Plain sheets count from the left margin + 2 cells; every ruler stays a millimetre
        // inside the sheet's frame (x 1182, y 822 here), where its guide line shows.
        ReadingCase{Types::A4Landscape, kPageRulerVertical, 90, 0},
        ReadingCase{Types::A4Landscape, kPageRulerVertical, 89, std::nullopt},
        ReadingCase{Types::A4Landscape, kPageRulerVertical, 150, 20},
        ReadingCase{Types::A4Landscape, kPageRulerVertical, 1181, 364},
        ReadingCase{Types::A4Landscape, kPageRulerVertical, 1182, std::nullopt},
        ReadingCase{Types::A4Portrait, kPageRulerVertical, 1181, 364},
        ReadingCase{Types::A4Portrait, kPageRulerVertical, 1182, std::nullopt},
        // The A3 sheet's ruler is switched in 34 mm further in; it still reads from the margin.
        ReadingCase{Types::A3LandscapeBlank, kPageRulerVertical, 192, 34},
        ReadingCase{Types::A3LandscapeBlank, kPageRulerVertical, 1181, 364},
        // Three-view sheets: before the axis (title strip excluded, up to the zero line) the
        // reading runs towards the edge, after it away; the strip around the axis is closed.
        ReadingCase{Types::A4LandscapeThreeView, kPageRulerVertical, 177, std::nullopt},
        ReadingCase{Types::A4LandscapeThreeView, kPageRulerVertical, 178, -131},
        ReadingCase{Types::A4LandscapeThreeView, kPageRulerVertical, 570, 0},
        ReadingCase{Types::A3LandscapeThreeView, kPageRulerVertical, 571, std::nullopt},
        ReadingCase{Types::A3LandscapeThreeView, kPageRulerVertical, 629, std::nullopt},
        ReadingCase{Types::A4PortraitThreeView, kPageRulerVertical, 630, 0},
        ReadingCase{Types::A4PortraitThreeView, kPageRulerVertical, 660, 10},
        ReadingCase{Types::A4PortraitThreeView, kPageRulerVertical, 1215, std::nullopt},
        // The horizontal ruler reads from the top margin + 2 cells; A4 portrait ends above the
        // title block.
        ReadingCase{Types::A4Landscape, kPageRulerHorizontal, 90, 0},
        ReadingCase{Types::A4Landscape, kPageRulerHorizontal, 89, std::nullopt},
        ReadingCase{Types::A3LandscapeBlank, kPageRulerHorizontal, 821, 244},
        ReadingCase{Types::A4Landscape, kPageRulerHorizontal, 822, std::nullopt},
        ReadingCase{Types::A4Portrait, kPageRulerHorizontal, 719, 210},
        ReadingCase{Types::A4Portrait, kPageRulerHorizontal, 720, std::nullopt},
        ReadingCase{Types::A4PortraitThreeView, kPageRulerHorizontal, 78, std::nullopt},
        ReadingCase{Types::A4PortraitThreeView, kPageRulerHorizontal, 79, -104},
        ReadingCase{Types::A4LandscapeThreeView, kPageRulerHorizontal, 390, 0},
        ReadingCase{Types::A4LandscapeThreeView, kPageRulerHorizontal, 391, std::nullopt},
        ReadingCase{Types::A3LandscapeThreeView, kPageRulerHorizontal, 450, 0},
        ReadingCase{Types::A3LandscapeThreeView, kPageRulerHorizontal, 821, 124},
        ReadingCase{Types::A3LandscapeThreeView, kPageRulerHorizontal, 822, std::nullopt},
        // No page rulers on the start screen and on script pages.
        ReadingCase{Types::NoSheet, kPageRulerVertical, 300, std::nullopt},
        ReadingCase{Types::Script, kPageRulerHorizontal, 300, std::nullopt}));

// The spins place a ruler by its reading; the place they choose reads back the same number
// and lies in the stretch it was computed for, on both sides of a three-view axis.
TEST(PageRulerGeometry, ThePlaceOfAReadingReadsBackTheSame) {
  for (const int type : {Types::A4Landscape, Types::A4Portrait, Types::A4LandscapeThreeView,
                         Types::A3LandscapeBlank, Types::A3LandscapeThreeView, Types::A4PortraitThreeView}) {
    const board::PageRulerSheet sheet = Sheet(type);
    for (const PageRuler ruler : {kPageRulerVertical, kPageRulerHorizontal}) {
      for (const float start : {200.0F, 700.0F}) {
        const auto span = board::PageRulerSpanAt(ruler, sheet, start);
        ASSERT_TRUE(span) << type;
        const int reading = board::PageRulerReading(*span, start, sheet.Cell);
        const float place = board::PageRulerPlace(*span, static_cast<float>(reading), sheet.Cell);
        EXPECT_TRUE(span->Holds(place)) << type << " " << start;
        EXPECT_EQ(board::PageRulerReading(*span, place, sheet.Cell), reading) << type << " " << start;
      }
    }
  }
}

TEST(PageRulerGeometry, TheFieldShowsTheDistanceWithoutItsSign) {
  EXPECT_EQ(board::PageRulerFieldText(QStringLiteral("-131")), QStringLiteral("131"));
  EXPECT_EQ(board::PageRulerFieldText(QStringLiteral("20")), QStringLiteral("20"));
}

} // namespace

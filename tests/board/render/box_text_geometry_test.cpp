// Where a text box's lines stand: the first one inset from the editor's corner (2 mm inside
// the frame), each next one a pitch further across the text, both turned with the box; and
// the font size the stored size gives at a zoom.
#include "board/render/box_text_geometry.h"

#include <gtest/gtest.h>

namespace {

struct TextBoxLineCase {
  const char *Name;
  int Rotation;
  int Line;
  int TextX, TextY;
};

constexpr int kX0 = 100;
constexpr int kY0 = 200;
constexpr board::TextBoxLineSpacing kSpacing{.Inset = 5, .Pitch = 13};
constexpr double kMillimetre = 3; // the editor stands 6 pixels inside the frame

class TextBoxLines : public ::testing::TestWithParam<TextBoxLineCase> {};

TEST_P(TextBoxLines, StandOnePitchFurtherPerLineAcrossTheTurnedBox) {
  const TextBoxLineCase &c = GetParam();
  const board::TextBoxLinePlace place =
      board::TextBoxLinePosition(kX0, kY0, kSpacing, c.Rotation, c.Line, kMillimetre);
  EXPECT_EQ(place.TextX, c.TextX) << c.Name;
  EXPECT_EQ(place.TextY, c.TextY) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    BoxTextGeometry, TextBoxLines,
    ::testing::Values(TextBoxLineCase{"upright: the first line at the editor's text corner", 0, 1, 111, 211},
                      TextBoxLineCase{"upright: the third line two pitches down", 0, 3, 111, 237},
                      TextBoxLineCase{"a quarter turn: reading up, the lines go right", 90, 2, 124, 201},
                      TextBoxLineCase{"three quarter turns: reading down, the lines go left", 270, 2, 88,
                                      211},
                      TextBoxLineCase{"half a turn: reading left, the lines go up", 180, 1, 101, 201},
                      // along (0.7071, -0.7071) × 5 and across (0.7071, 0.7071) × 5
                      TextBoxLineCase{"45 degrees: the corner straight right", 45, 1, 113, 206}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(BoxTextGeometry, TheFontSizeFollowsTheZoomAndNeverFallsBelowOnePoint) {
  struct Case {
    float Stored;
    float Zoom;
    int Points;
  };
  for (const Case c : {Case{8, 1, 8}, Case{8, 2, 16}, Case{2.6f, 4, 10},
                       // a 1-point font chosen at zoom 20 shows at zoom 5 as 0.25
                       Case{0.25f, 1, 1}, Case{0.25f, 4, 1}, Case{0, 2, 1}}) {
    EXPECT_EQ(board::TextBoxFontPoints(c.Stored, c.Zoom), c.Points) << c.Stored << " at " << c.Zoom;
  }
}

} // namespace

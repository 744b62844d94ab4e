// Where a text box's lines stand: one pitch further per line across the line direction,
// turned with the box, moved 2 mm right and down; and the pitch and font size the stored
// size gives at a zoom.
#include "board/render/box_text_geometry.h"

#include <gtest/gtest.h>

namespace {

struct TextBoxLineCase {
  const char *Name;
  int Rotation;
  int Line;
  double CornerX, CornerY;
  int TextX, TextY;
};

constexpr int kX0 = 100;
constexpr int kY0 = 200;
constexpr int kPitch = 10;
constexpr double kMillimetre = 3;

class TextBoxLines : public ::testing::TestWithParam<TextBoxLineCase> {};

TEST_P(TextBoxLines, StandOnePitchFurtherPerLineAcrossTheTurnedBox) {
  const TextBoxLineCase &c = GetParam();
  const board::TextBoxLinePlace place =
      board::TextBoxLinePosition(kX0, kY0, kPitch, c.Rotation, c.Line, kMillimetre);
  EXPECT_NEAR(place.CornerX, c.CornerX, 1e-9) << c.Name;
  EXPECT_NEAR(place.CornerY, c.CornerY, 1e-9) << c.Name;
  EXPECT_EQ(place.TextX, c.TextX) << c.Name;
  EXPECT_EQ(place.TextY, c.TextY) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    BoxTextGeometry, TextBoxLines,
    ::testing::Values(TextBoxLineCase{"upright: the first line one pitch down", 0, 1, 100, 210, 106, 216},
                      TextBoxLineCase{"upright: the third line three pitches down", 0, 3, 100, 230, 106, 236},
                      TextBoxLineCase{"a quarter turn: the lines go right", 90, 2, 120, 200, 126, 206},
                      TextBoxLineCase{"three quarter turns: the lines go left", 270, 2, 80, 200, 86, 206},
                      TextBoxLineCase{"half a turn: the lines go up", 180, 1, 100, 190, 106, 196},
                      TextBoxLineCase{"45 degrees: down and right", 45, 1, 100 + 10 * 0.7071067811865476,
                                      200 + 10 * 0.7071067811865476, 113, 213}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(BoxTextGeometry, PitchAndFontSizeFollowTheZoomAndTheFontNeverFallsBelowOnePoint) {
  struct Case {
    float Stored;
    float Zoom;
    int Pitch;
    int Points;
  };
  for (const Case c : {Case{8, 1, 8, 8}, Case{8, 2, 16, 16}, Case{2.6f, 4, 10, 10},
                       // a 1-point font chosen at zoom 20 shows at zoom 5 as 0.25
                       Case{0.25f, 1, 0, 1}, Case{0.25f, 4, 1, 1}, Case{0, 2, 0, 1}}) {
    EXPECT_EQ(board::TextBoxPitch(c.Stored, c.Zoom), c.Pitch) << c.Stored << " at " << c.Zoom;
    EXPECT_EQ(board::TextBoxFontPoints(c.Stored, c.Zoom), c.Points) << c.Stored << " at " << c.Zoom;
  }
}

} // namespace

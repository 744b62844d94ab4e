// Where the degree label of an angle goes, by the rays' ends around the vertex.
#include "board/render/angle_labels.h"

#include <gtest/gtest.h>

namespace {

// The vertex is fixed at (100, 100) in the test; the two points are the ends of the rays. Y grows
// downwards, so an end at 80 lies above the vertex and one at 120 below it.
struct LabelCase {
  const char *Name;
  float X3, Y3, X4, Y4;
  const char *Text;
  QPoint Expected;
};

constexpr float kM = 3;
constexpr float kC = 15;
// The position handed in comes back unchanged when no case holds. It lies far from the other
// expected points, so the fallback cannot pass for a calculated place.
const QPoint kPrevious(7, 9);

class AngleLabelPlacement : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AngleLabelPlacement, FollowsTheFirstCaseThatHolds) {
  const LabelCase &c = GetParam();
  EXPECT_EQ(
      board::PlaceAngleLabel(100, 100, c.X3, c.Y3, c.X4, c.Y4, QString::fromUtf8(c.Text), kM, kC, kPrevious),
      c.Expected)
      << c.Name;
}

// The first two rows differ only in the text: 30 degrees puts the label at y 67, 20 degrees at y
// 88. The text "abc" lands where 20 does, as a narrow angle. Tests are named by index because the
// case names hold spaces and commas, which GoogleTest does not accept in test names; the case name
// appears in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    AngleLabels, AngleLabelPlacement,
    ::testing::Values(
        LabelCase{"right and above, wide", 150, 80, 160, 60, "30", {118, 67}},
        LabelCase{"right and above, narrow", 150, 80, 160, 60, "20", {118, 88}},
        LabelCase{"left and above, wide", 50, 80, 60, 60, "30", {69, 67}},
        LabelCase{"left and below, narrow", 50, 120, 60, 140, "10", {59, 103}},
        LabelCase{"right and below, wide: half the spread", 150, 120, 160, 140, "45", {138, 101}},
        LabelCase{"straddling below", 50, 120, 150, 130, "90", {100, 109}},
        LabelCase{"first below, second above, right", 150, 120, 160, 80, "90", {118, 93}},
        LabelCase{"non-numeric text counts as 0", 150, 80, 160, 60, "abc", {118, 88}},
        LabelCase{"first left-above, second right-above: no case", 50, 80, 150, 80, "30", kPrevious}),
    [](const auto &info) { return std::to_string(info.index); });

} // namespace

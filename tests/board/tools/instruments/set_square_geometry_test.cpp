// The set square's arithmetic: line direction, angle mark and label for each zero side and
// "+180°", the stored points, and the mark angles worked out again from a stored line.
#include "board/tools/instruments/set_square_geometry.h"
#include "shell/object_kinds.h"
#include "tests/support/set_square_lines.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using board::AngleMark;
using board::SetSquareSettings;
namespace K = shell::ObjectKindCodes;

struct MarkCase {
  const char *Name;
  SetSquareSettings Settings;
  int Direction;
  float Start, End;
  int Label;
};

const MarkCase kMarks[] = {
    {"right side, 30", {0, 30, 150, false, false}, 30, 0, 30, 30},
    {"left side, 485 at 30", {0, 150, 30, true, false}, 150, 150, 180, 30},
    {"turned 200, +180, right side, 20", {200, 20, 160, false, true}, 220, 20, 220, 200},
    {"turned 200, +180, left side, 20", {200, 160, 20, true, true}, 360, 360, 200, 200},
    {"turned 45, right side, 90", {45, 90, 90, false, false}, 135, 45, 135, 90},
};

TEST(SetSquareGeometry, DirectionAndMarkFollowTheZeroSideAndTheHalfTurn) {
  for (const MarkCase &c : kMarks) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(board::SetSquareLineDirection(c.Settings), c.Direction);
    const AngleMark mark = board::SetSquareAngleMark(c.Settings);
    EXPECT_EQ(mark.Start, c.Start);
    EXPECT_EQ(mark.End, c.End);
    EXPECT_EQ(mark.Label, c.Label);
    // The mark always spans its label.
    EXPECT_EQ(std::fmod(mark.End - mark.Start + 720.0F, 360.0F),
              std::fmod(static_cast<float>(c.Label), 360.0F));
  }
}

TEST(SetSquareGeometry, LengthIsWholePixelsRoundedHalfToEven) {
  EXPECT_EQ(board::SetSquareLengthPixels(100, 15), 300); // zoom 5
  EXPECT_EQ(board::SetSquareLengthPixels(1, 2.5F), 0);   // 0.5 goes to the even 0
  EXPECT_EQ(board::SetSquareLengthPixels(3, 2.5F), 2);   // 1.5 goes to 2
  EXPECT_EQ(board::SetSquareLengthPixels(0, 15), 0);
}

TEST(SetSquareGeometry, StoredLineRunsFromTheCentreInBoardUnits) {
  // Zoom 10: 30 pixels a cell, factor 2; 100 mm are 600 pixels, 300 units.
  const AngleMark mark{0, 30, 30};
  const board::SetSquareLinePoints p = board::MakeSetSquareLinePoints(400, 300, 600, 30, mark, 30, 2);
  EXPECT_FLOAT_EQ(p.X1, 200);
  EXPECT_FLOAT_EQ(p.Y1, 150);
  EXPECT_NEAR(p.X2 - p.X1, 259.8076F, 0.001F);
  EXPECT_NEAR(p.Y1 - p.Y2, 150.0F, 0.001F);
  // The mark three cells (45 units) away, rounded to whole units.
  EXPECT_EQ(p.X3, 245);
  EXPECT_EQ(p.Y3, 150);
  EXPECT_EQ(p.X4, 239); // 200 + 38.97
  EXPECT_EQ(p.Y4, 128); // 150 - 22.5 rounds to the even 128
}

// A set-square line as AddSetSquareLine stores it, at zoom 5, with the label in Text.
shell::DrawingObject StoredLine(const SetSquareSettings &s, std::uint8_t kind, int lengthMm = 100) {
  shell::DrawingObject r = testsupport::SetSquareLineRecord(s, 401, 333, lengthMm);
  r.Kind = kind;
  return r;
}

float Turn(float degrees) {
  const float d = std::fmod(degrees, 360.0F);
  return d < 0 ? d + 360.0F : d;
}

TEST(SetSquareGeometry, MarkAnglesComeBackFromTheStoredPoints) {
  const std::uint8_t kinds[] = {K::WideSolidLine,  K::SetSquareGuideLine, K::ThinLine,
                                K::WideDashedLine, K::WideDashDotLine,    K::WideDashDoubleDotLine};
  // Every zero side and half turn, at turns that put the mark ends on odd roundings.
  for (const int rotation : {0, 17, 133, 200, 289, 359}) {
    for (const int right : {0, 1, 30, 89, 179, 180}) {
      for (const bool left : {false, true}) {
        for (const bool half : {false, true}) {
          const SetSquareSettings s{rotation, right, 180 - right, left, half};
          const AngleMark mark = board::SetSquareAngleMark(s);
          shell::DrawingObject r = StoredLine(s, kinds[(rotation + right) % 6]);
          board::DeriveSetSquareMarkAngles(r);
          SCOPED_TRACE(testing::Message()
                       << "turn " << rotation << " right " << right << " left " << left << " +180 " << half);
          EXPECT_EQ(Turn(r.LabelX), Turn(mark.Start));
          EXPECT_EQ(Turn(r.LabelY), Turn(mark.End));
          EXPECT_EQ(r.LabelY - r.LabelX, static_cast<float>(mark.Label)); // a 360 mark stays whole
        }
      }
    }
  }
}

TEST(SetSquareGeometry, DerivationLeavesOtherRecordsAndPointlessMarksAlone) {
  shell::DrawingObject arc = StoredLine({0, 30, 150, false, false}, K::ThinArc);
  board::DeriveSetSquareMarkAngles(arc);
  EXPECT_EQ(arc.LabelX, 0);
  EXPECT_EQ(arc.LabelY, 0);
  shell::DrawingObject line;
  line.Kind = K::WideSolidLine;
  line.X1 = 10;
  line.X2 = 50;
  line.Text = QStringLiteral("30");
  board::DeriveSetSquareMarkAngles(line);
  EXPECT_EQ(line.LabelY, 0);
  // A line of length 0 takes the mark point's direction to the nearest degree.
  shell::DrawingObject dot = StoredLine({90, 30, 150, false, false}, K::ThinLine, 0);
  board::DeriveSetSquareMarkAngles(dot);
  EXPECT_EQ(dot.LabelX, 90);
  EXPECT_EQ(dot.LabelY, 120);
}

} // namespace

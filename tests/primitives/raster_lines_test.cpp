// The board's stamped lines, arcs and curves: exact stamps, dash periods in walk steps,
// the clip rule, arc wrapping and mirroring.
#include "primitives/primitive_globals.h"
#include "primitives/raster_lines.h"
#include "runtime/raster_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <QRandomGenerator>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using runtime::Colour;
using testsupport::InkPoints;
using testsupport::PictureOnTarget;

constexpr Colour kBlack = 0xFF000000u;
// Just under 15, so the lengths depend on rounding: 14.999999 / 15 * 5 must round to a dash of 5,
// where cutting off the fraction could give 4.
constexpr float kCellAt96Dpi = 14.999999f; // the cell at zoom level 5 on a 96-dpi screen

// Keeps the global the primitives read and restores it.
class RasterLinesTest : public ::testing::Test {
protected:
  // The keep flag is a global that outlives a test. Starting from 0 means DrawThickLine removes
  // the clip unless a test asks otherwise.
  void SetUp() override {
    savedKeep_ = board::KeepDrawingClip;
    board::KeepDrawingClip = 0;
  }
  // Runs after a failed ASSERT too, so a test that set the flag to 1 and stopped early does not
  // pass it on to the next one.
  void TearDown() override { board::KeepDrawingClip = savedKeep_; }
  std::uint8_t savedKeep_ = 0;
};

// The solid and the patterned lines under one signature (the solid line takes no cell).
using LineDraw = void (*)(int, int, int, int, int, Colour, float);
void SolidLine(int x1, int y1, int x2, int y2, int width, Colour colour, float) {
  board::DrawThickLine(x1, y1, x2, y2, width, colour);
}

// A bare braced list would be split at its commas as a macro argument; inside the parentheses of
// this call it stays one argument.
std::vector<QPoint> Points(std::initializer_list<QPoint> points) {
  return points;
}

// True when a pixel at or next to (x, y) is black: a chord's pixels may lie one pixel off
// the exact circle.
bool InkNear(const PictureOnTarget &picture, int x, int y) {
  // The tolerance also works against the negative checks: a place counts as empty only if its
  // eight neighbours are free of ink as well, so probes must keep more than a pixel away from
  // drawn parts.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (picture.at(x + dx, y + dy) == kBlack) {
        return true;
      }
    }
  }
  return false;
}

// The inked columns of row y as "#" and ".".
QString Row(const PictureOnTarget &picture, int y) {
  return testsupport::InkRows(picture.image(), PictureOnTarget::kWhite).at(y);
}

TEST_F(RasterLinesTest, ThinLinesStampTheWalksPixels) {
  struct Case {
    QPoint From, To;
    std::vector<QPoint> Stamps;
  };
  // Stamps are listed row by row, not in walking order. From (0,0) to (4,1) the error starts at 2
  // * 1 - 4 = -2, reaches 0 after the first step, and the second step therefore moves down to
  // (2,1). Walked from (4,1) the same tie falls at x = 2 again but moves up, which gives (2,0).
  // Swapping the ends is thus allowed to change pixels.
  const Case cases[] = {
      {{0, 0}, {4, 1}, Points({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}})},
      {{4, 1}, {0, 0}, Points({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}})}, // walked from the other end
      {{0, 0}, {3, 3}, Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}})},
      {{1, 0}, {0, 3}, Points({{1, 0}, {1, 1}, {0, 2}, {0, 3}})},
      {{2, 2}, {2, 2}, Points({{2, 2}})},
  };
  for (const Case &c : cases) {
    PictureOnTarget picture(6, 5);
    board::DrawThickLine(c.From.x(), c.From.y(), c.To.x(), c.To.y(), 1, kBlack);
    EXPECT_EQ(InkPoints(picture.image(), PictureOnTarget::kWhite), c.Stamps)
        << c.From.x() << "," << c.From.y();
  }
}

TEST_F(RasterLinesTest, WidthSetsTheStampRadius) {
  struct Case {
    int Width;
    QStringList Rows;
  };
  // The radius is half the width in whole numbers: 0 gives 0, 2 and 3 both give 1, 4 gives 2.
  // Width 0 still draws a line one pixel thick.
  const Case cases[] = {
      {0, {".......", ".......", "..###..", ".......", "......."}},
      {2, {".......", "..###..", ".#####.", "..###..", "......."}},
      {3, {".......", "..###..", ".#####.", "..###..", "......."}},
      {4, {"..###..", ".#####.", "#######", ".#####.", "..###.."}},
  };
  for (const Case &c : cases) {
    PictureOnTarget picture(7, 5);
    board::DrawThickLine(2, 2, 4, 2, c.Width, kBlack);
    EXPECT_EQ(picture.ink(), c.Rows) << c.Width;
  }
}

TEST_F(RasterLinesTest, PatternsCountWalkStepsAtFifteenPixelsPerCell) {
  struct Case {
    const char *Name;
    LineDraw Draw;
    const char *Row;
  };
  // The start is stamped outside the count, so the first dash is one pixel longer than the later
  // ones. The dashed line has dash 5 and gap 2, a period of 7. The dotted patterns have dash 6 and
  // unit 3: dots fall on counts 10 and 11, for two dots also on 16 and 17, and the count starts
  // again after 15 or 21.
  const Case cases[] = {
      {"solid", SolidLine, "###############################"},
      {"dashed", board::DrawDashedThickLine, "######..#####..#####..#####..##"},
      {"dash-dot", board::DrawDashDotThickLine, "#######...##....######...##...."},
      {"dash-dot-dot", board::DrawDashDotDotThickLine, "#######...##....##....######..."},
  };
  for (const Case &c : cases) {
    // The vertical run takes the branch that steps along y, which has to count in the same way as
    // the one along x.
    for (const bool vertical : {false, true}) {
      PictureOnTarget picture(31, 31);
      if (vertical) {
        c.Draw(3, 0, 3, 30, 1, kBlack, kCellAt96Dpi);
      } else {
        c.Draw(0, 3, 30, 3, 1, kBlack, kCellAt96Dpi);
      }
      QString inked;
      for (int i = 0; i <= 30; ++i) {
        inked += picture.at(vertical ? 3 : i, vertical ? i : 3) == kBlack ? '#' : '.';
      }
      EXPECT_EQ(inked, QString::fromLatin1(c.Row)) << c.Name << (vertical ? " vertical" : "");
    }
  }
}

TEST_F(RasterLinesTest, PatternLengthsFollowTheCellHandedIn) {
  PictureOnTarget picture(40, 3);
  board::DrawDashedThickLine(0, 1, 39, 1, 1, kBlack, 30); // zoom level 10: dash 10, gap 5
  EXPECT_EQ(Row(picture, 1), "###########.....##########.....#########");
  // Tiny cells: dash 1 without a gap, so the counter never returns and only the start
  // and the first step are stamped.
  PictureOnTarget tiny(8, 1);
  // 4 / 15 * 5 = 1.33 rounds to a dash of 1, and half of that in whole numbers is a gap of 0. The
  // counter would return at 1, but that test comes only after a count of 1 has already been
  // accepted as part of the dash.
  board::DrawDashedThickLine(0, 0, 7, 0, 1, kBlack, 4);
  EXPECT_EQ(Row(tiny, 0), "##......");
}

// With equal ends the walk has no steps, so what remains is the stamp at the start, which does not
// depend on the pattern. Width 2 gives radius 1, the five-pixel cross.
TEST_F(RasterLinesTest, ZeroLengthPatternedLinesStampOneCircle) {
  for (auto draw :
       {board::DrawDashedThickLine, board::DrawDashDotThickLine, board::DrawDashDotDotThickLine}) {
    PictureOnTarget picture(5, 5);
    draw(2, 2, 2, 2, 2, kBlack, kCellAt96Dpi);
    EXPECT_EQ(picture.ink(), QStringList({".....", "..#..", ".###.", "..#..", "....."}));
  }
}

TEST_F(RasterLinesTest, OnlyTheSolidLineRemovesTheClipUnlessItIsKept) {
  PictureOnTarget picture(10, 10);
  // Columns 0 to 4 stay open: the probes at x = 8 lie outside the clip, the one at x = 4 on its
  // last column.
  runtime::ClipDrawing(0, 0, 5, 10);
  board::DrawDashedThickLine(0, 1, 9, 1, 1, kBlack, kCellAt96Dpi);
  board::DrawArc(5, 5, 8, 5, 0, 0, 1, 1, 1, 10, kBlack, 0, 90);
  board::DrawThickSegment(0, 0, 9, 0, 1, 1, 9, kBlack);
  EXPECT_TRUE(runtime::GetDrawingClip().has_value());
  // Without the clip this pixel would be inked, since step 8 begins the second dash. White here
  // therefore shows the clip at work and not a gap in the pattern.
  EXPECT_EQ(picture.at(8, 1), PictureOnTarget::kWhite);

  board::KeepDrawingClip = 1;
  board::DrawThickLine(0, 3, 9, 3, 1, kBlack);
  EXPECT_TRUE(runtime::GetDrawingClip().has_value());
  EXPECT_EQ(picture.at(8, 3), PictureOnTarget::kWhite);
  EXPECT_EQ(picture.at(4, 3), kBlack);

  board::KeepDrawingClip = 0;
  board::DrawThickLine(0, 5, 9, 5, 1, kBlack); // drawn within the clip, then the clip goes
  EXPECT_EQ(picture.at(8, 5), PictureOnTarget::kWhite);
  EXPECT_FALSE(runtime::GetDrawingClip().has_value());
  // The same kind of line now reaches x = 8, because the call before it took the clip away after
  // drawing.
  board::DrawThickLine(0, 7, 9, 7, 1, kBlack);
  EXPECT_EQ(picture.at(8, 7), kBlack);
}

TEST_F(RasterLinesTest, LinesFarOutsideAreCutOffAndStillExact) {
  PictureOnTarget picture(20, 20);
  // The distance between the ends is 4294967295, more than an int holds, and far too many steps to
  // take one by one. The line still has to pass exactly through the picture's diagonal, 20 pixels.
  board::DrawThickLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, kBlack);
  EXPECT_EQ(picture.at(7, 7), kBlack);
  EXPECT_EQ(InkPoints(picture.image(), PictureOnTarget::kWhite).size(), 20u);
  board::DrawDashDotDotThickLine(INT_MAX, 0, INT_MIN, 19, 3, kBlack, kCellAt96Dpi);
  board::DrawThickLine(-1000000000, -5, 1000000000, -5, 5, kBlack); // stamps reach no pixel
  // The diagonal has no pixel here, and the patterned line crosses the picture about halfway
  // between y = 0 and y = 19, so ink at the top would come from a wrongly cut line.
  EXPECT_EQ(picture.at(10, 0), PictureOnTarget::kWhite);
}

// The walk of the line primitives written out plainly: every step, every stamp through
// DrawCircle. The primitives skip invisible steps; both must give the same pixels.
void ReferenceLine(int x1, int y1, int x2, int y2, int width, Colour colour, int pattern, float cell) {
  const int radius = width / 2;
  const bool dashed = pattern == 1;
  // Lengths in steps, rounded to the nearest whole number. A cell of 15 gives a dash of 5 when
  // dashed and 6 for the dotted patterns; a cell of 30 gives 10 and 12.
  const int d = dashed ? static_cast<int>(std::nearbyint(cell / 15 * 5))
                       : static_cast<int>(std::nearbyint(cell / 5 * 2));
  // The dashed gap is half the dash rounded down, 5 / 2 = 2; the dotted patterns take a fifth of
  // the cell, 3 at a cell of 15.
  const int m = dashed ? d / 2 : static_cast<int>(std::nearbyint(cell / 5));
  int c = 0;
  auto stampHere = [&] {
    // Counts steps, not stamps, so gaps advance it as well and the pattern keeps its period when
    // steps are skipped.
    ++c;
    switch (pattern) {
    case 0:
      return true;
    case 1:
      if (c <= d) {
        return true;
      }
      // Reached on the last step of the gap. That step itself stays blank, and the next one counts
      // as 1 and opens a new dash.
      if (c == d + m) {
        c = 0;
      }
      return false;
    case 2:
      // Both bounds of the dot are strict, so it is one step shorter than the unit: with d = 6 and
      // m = 3 the counts 10 and 11 are drawn, and 12 to 15 are blank.
      if (c <= d || (c > d + m && c < d + 2 * m)) {
        return true;
      }
      if (c == d + 3 * m) {
        c = 0;
      }
      return false;
    default:
      // The second dot lies two units after the first: with d = 6 and m = 3 it takes the counts 16
      // and 17, and the period ends at 21.
      if (c <= d || (c > d + m && c < d + 2 * m) || (c > d + 3 * m && c < d + 4 * m)) {
        return true;
      }
      if (c == d + 5 * m) {
        c = 0;
      }
      return false;
    }
  };
  // Plain int arithmetic, so this walk suits only ends whose distance fits an int; the random test
  // stays within 3000 of zero.
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  int x = x1, y = y1;
  runtime::DrawCircle(x, y, radius, colour);
  // Equal distances go to the branch along y. There the error starts positive and x moves on every
  // step, which gives the exact diagonal.
  if (dx > dy) {
    int e = 2 * dy - dx;
    while (x != x2) {
      if (e >= 0) {
        // The error is tested before the step is added, and a tie of 0 already moves sideways.
        // Testing it after the step would shift the jumps and change the pixels.
        y += sy;
        e -= 2 * dx;
      }
      x += sx;
      e += 2 * dy;
      if (stampHere()) {
        runtime::DrawCircle(x, y, radius, colour);
      }
    }
  } else {
    int e = 2 * dx - dy;
    while (y != y2) {
      if (e >= 0) {
        x += sx;
        e -= 2 * dy;
      }
      y += sy;
      e += 2 * dx;
      if (stampHere()) {
        runtime::DrawCircle(x, y, radius, colour);
      }
    }
  }
}

// Draws the same random line with the plain walk and with the primitive, on pictures of their own
// under the same mode and clip, and demands equal images. For the patterned lines this also checks
// that the counter is carried correctly over the skipped steps.
TEST_F(RasterLinesTest, SkippingInvisibleStepsChangesNoPixel) {
  const LineDraw draws[] = {SolidLine, board::DrawDashedThickLine, board::DrawDashDotThickLine,
                            board::DrawDashDotDotThickLine};
  constexpr int kModes[] = {runtime::DrawingModeDefault, runtime::DrawingModeAlphaBlend,
                            runtime::DrawingModeOutlined, runtime::DrawingModeDefault,
                            runtime::DrawingModeAllChannels};
  // A fixed seed gives the same lines on each run, so a failing round can be repeated.
  QRandomGenerator random(20261214);
  // The plain walk leaves the clip alone, and with the flag at 1 the solid line does too.
  board::KeepDrawingClip = 1;
  for (int round = 0; round < 400; ++round) {
    // Pattern, mode and cell change with periods of 4, 5 and 3, which share no factor, so 60
    // rounds go through each combination of them.
    const int pattern = round % 4;
    const float cell = round % 3 == 0 ? 30.0f : kCellAt96Dpi;
    // Against a picture of 40 pixels, ends up to 3000 away leave long stretches outside, where the
    // primitive has many steps to skip.
    const int spread = round % 10 == 0 ? 3000 : 60;
    const int x1 = random.bounded(-spread, spread), y1 = random.bounded(-spread, spread);
    const int x2 = random.bounded(-spread, spread), y2 = random.bounded(-spread, spread);
    // The upper bound is excluded: widths 1 to 5, hence stamp radii 0, 1 and 2.
    const int width = random.bounded(1, 6);
    const QRect clip(random.bounded(0, 20), random.bounded(0, 20), random.bounded(1, 30),
                     random.bounded(1, 30));
    // Plain, blended (every stamp blends again where stamps overlap) and outlined stamps.
    const int mode = kModes[round % std::size(kModes)];
    const Colour colour = mode == runtime::DrawingModeAlphaBlend ? 0x60000000u : kBlack;
    PictureOnTarget expected(40, 40);
    runtime::SetDrawingMode(mode);
    runtime::ClipDrawing(clip.x(), clip.y(), clip.width(), clip.height());
    ReferenceLine(x1, y1, x2, y2, width, colour, pattern, cell);
    const QImage want = expected.image().copy();
    PictureOnTarget actual(40, 40);
    // Mode and clip are set again after the second picture is made, so that both drawings start
    // from the same state.
    runtime::SetDrawingMode(mode);
    runtime::ClipDrawing(clip.x(), clip.y(), clip.width(), clip.height());
    draws[pattern](x1, y1, x2, y2, width, colour, cell);
    ASSERT_EQ(actual.image(), want) << "pattern " << pattern << " mode " << mode << " (" << x1 << "," << y1
                                    << ")-(" << x2 << "," << y2 << ") width " << width;
  }
}

// DrawThickSegment and the arcs written out plainly, every stamp through DrawCircle.
int ReferenceRoundAway(float value) {
  // Halves go away from zero, 2.5 to 3 and -0.5 to -1, unlike nearbyint, which by default takes
  // halves to the even neighbour and is used here for the dash lengths.
  return static_cast<int>(std::lround(value));
}

void ReferenceSegment(float x1, float y1, float x2, float y2, float width, float scale, int mirrorY,
                      Colour colour) {
  // Scaling comes before rounding, and the mirror is applied to the rounded value. With scale 2
  // and mirror 7, a y of 1 becomes 7 - 2 = 5.
  const int X1 = ReferenceRoundAway(x1 * scale), X2 = ReferenceRoundAway(x2 * scale);
  const int Y1 = mirrorY - ReferenceRoundAway(y1 * scale), Y2 = mirrorY - ReferenceRoundAway(y2 * scale);
  // Width 2 at scale 1 gives 0.71 and so radius 1; width 1 gives 0.36 and a single pixel.
  const int r = ReferenceRoundAway(width * scale / 2.8f);
  const int ax = std::abs(X1 - X2), ay = std::abs(Y1 - Y2);
  float k = 0, b = 0;
  if (ax > 0) {
    k = static_cast<float>(Y2 - Y1) / static_cast<float>(X2 - X1);
    b = static_cast<float>(Y1) - k * static_cast<float>(X1);
  }
  // Walking along the longer extent puts a stamp in each column or row and leaves no holes. Going
  // from the smaller to the larger coordinate makes the stamping order independent of the order of
  // the ends, which matters where blended stamps overlap.
  if (ay < ax) {
    for (int x = std::min(X1, X2); x <= std::max(X1, X2); ++x) {
      runtime::DrawCircle(x, ReferenceRoundAway(k * static_cast<float>(x) + b), r, colour);
    }
  } else {
    for (int y = std::min(Y1, Y2); y <= std::max(Y1, Y2); ++y) {
      // A vertical segment has no slope and would divide by zero, so it keeps its column. In the
      // other cases of this branch the slope is at least 1 in size.
      runtime::DrawCircle(ax == 0 ? X1 : ReferenceRoundAway((static_cast<float>(y) - b) / k), y, r, colour);
    }
  }
}

void ReferenceArc(float cx, float cy, float px, float py, float width, float step, float scale, int mirrorY,
                  Colour colour, int start, int end, bool dashed) {
  // The point (px, py) supplies only the distance from the centre; where the arc begins comes from
  // the start angle.
  const float radius = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
  const int d = static_cast<int>(std::nearbyint(kCellAt96Dpi / 5 * 2));
  const int h = d / 2;
  int c = 0;
  auto at = [&](float angle) {
    const float radians = angle * 0.017453292f;
    return QPointF(cx + radius * std::cos(radians), cy + radius * std::sin(radians));
  };
  float a = static_cast<float>(start);
  // An end below the start means the arc runs through 360: a first pass goes up to 360 and a
  // second from 0 to the end.
  float limit = end < start ? 360.0f : static_cast<float>(end);
  QPointF p = at(a);
  for (int pass = 0; pass < (end < start ? 2 : 1); ++pass) {
    if (pass == 1) {
      // Only the angle goes back to 0. The last point and the chord count carry over, so the next
      // chord bridges the wrap and the dashes go on in step.
      a = 0;
      limit = static_cast<float>(end);
    }
    // The comparison is strict, so the end angle itself is not reached: from 0 to 40 in steps of 1
    // the last point lies at 39, and equal start and end draw nothing.
    while (limit > a + step) {
      a += step;
      const QPointF q = at(a);
      ++c;
      bool draw = true;
      // With d = 6 and h = 3 chords 1 to 6 are drawn and 7 to 9 skipped; the ninth sets the count
      // back.
      if (dashed && c > d) {
        draw = false;
        if (c == d + h) {
          c = 0;
        }
      }
      if (draw) {
        ReferenceSegment(static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(q.x()),
                         static_cast<float>(q.y()), width, scale, mirrorY, colour);
      }
      // The point moves on after a skipped chord too, otherwise the next drawn chord would span
      // the gap.
      p = q;
    }
  }
}

TEST_F(RasterLinesTest, SegmentsAndArcsMatchTheirPlainWalk) {
  constexpr int kModes[] = {runtime::DrawingModeDefault, runtime::DrawingModeAlphaBlend,
                            runtime::DrawingModeOutlined};
  QRandomGenerator random(4711);
  auto real = [&](double low, double high) {
    return static_cast<float>(low + random.generateDouble() * (high - low));
  };
  for (int round = 0; round < 90; ++round) {
    const int mode = kModes[round % std::size(kModes)];
    const Colour colour = mode == runtime::DrawingModeAlphaBlend ? 0x50000000u : kBlack;
    const float scale = round % 2 == 0 ? 1.0f : 2.0f;
    const float width = real(0.5, 6);
    const int kind = round % 3; // segment, arc, dashed arc
    const float cx = real(-5, 35), cy = real(-5, 35), px = cx + real(-30, 30), py = cy + real(-30, 30);
    // Twice the scaled height of the centre, so mirroring leaves the centre where it is, up to
    // rounding, and turns the arc about it.
    const int mirror = static_cast<int>(std::lround(2 * cy * scale));
    // The two angles are drawn independently, so some arcs have their end below their start and
    // take the way through 360.
    const int start = random.bounded(0, 360), end = random.bounded(0, 360);
    const float step = round % 4 == 0 ? 1.0f : 2.5f;
    auto draw = [&](bool reference) {
      if (kind == 0) {
        (reference ? ReferenceSegment : board::DrawThickSegment)(cx, cy, px, py, width, scale, mirror,
                                                                 colour);
      } else if (reference) {
        // For a solid arc the plain walk takes chords of 0.1 degrees whatever the round's step is.
        // The images can only match if DrawArc does not follow the step handed to it, while the
        // dashed arc does.
        ReferenceArc(cx, cy, px, py, width, kind == 1 ? 0.1f : step, scale, mirror, colour, start, end,
                     kind == 2);
      } else if (kind == 1) {
        board::DrawArc(cx, cy, px, py, 0, 0, width, step, scale, mirror, colour, start, end);
      } else {
        board::DrawDashedArc(cx, cy, px, py, 0, 0, width, step, scale, mirror, colour, start, end,
                             kCellAt96Dpi);
      }
    };
    PictureOnTarget expected(50, 50);
    runtime::SetDrawingMode(mode);
    runtime::ClipDrawing(3, 5, 40, 38);
    draw(true);
    const QImage want = expected.image().copy();
    PictureOnTarget actual(50, 50);
    runtime::SetDrawingMode(mode);
    runtime::ClipDrawing(3, 5, 40, 38);
    draw(false);
    ASSERT_EQ(actual.image(), want) << "round " << round << " kind " << kind << " mode " << mode;
  }
}

TEST_F(RasterLinesTest, SegmentsRoundHalvesAwayScaleAndMirror) {
  {
    PictureOnTarget picture(8, 3);
    board::DrawThickSegment(0.5f, 0, 4.5f, 0, 1, 1, 1, kBlack); // x 1 to 5 at y = 1 - 0
    EXPECT_EQ(Row(picture, 1), ".#####..");
  }
  {
    PictureOnTarget picture(8, 8);
    // Scale 2, width 0.5: radius round(0.5 x 2 / 2.8) = 0; mirrored about 0 all lies above.
    board::DrawThickSegment(1, 1, 3, 3, 0.5f, 2, 0, kBlack);
    EXPECT_TRUE(InkPoints(picture.image(), PictureOnTarget::kWhite).empty());
    board::DrawThickSegment(1, 1, 3, 3, 0.5f, 2, 7, kBlack); // (2, 5) to (6, 1)
    EXPECT_EQ(InkPoints(picture.image(), PictureOnTarget::kWhite),
              Points({{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}}));
  }
  {
    PictureOnTarget picture(5, 8);
    // Mirrored about 7, the heights 1 and 6 become rows 6 and 1, which leaves rows 0 and 7 blank.
    board::DrawThickSegment(2, 1, 2, 6, 1, 1, 7, kBlack); // vertical: one stamp per row
    EXPECT_EQ(picture.ink(),
              QStringList({".....", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "....."}));
  }
  struct RadiusCase {
    float Width;
    int InkedPixels; // of one stamp
  };
  // The widths divided by 2.8 round to radii 0, 1, 2 and 0, and stamps of these radii hold 1, 5,
  // 13 and 1 pixels. Equal ends still give one stamp.
  for (const RadiusCase c : {RadiusCase{1, 1}, RadiusCase{2, 5}, RadiusCase{5, 13}, RadiusCase{0, 1}}) {
    PictureOnTarget picture(9, 9);
    board::DrawThickSegment(4, 4, 4, 4, c.Width, 1, 8, kBlack);
    EXPECT_EQ(InkPoints(picture.image(), PictureOnTarget::kWhite).size(), static_cast<size_t>(c.InkedPixels))
        << c.Width;
  }
}

TEST_F(RasterLinesTest, SegmentWalksTheSameWayWhateverTheOrderOfItsEnds) {
  PictureOnTarget forward(30, 30);
  // Rounded and mirrored about 29, the ends are (1, 25) and (27, 17). The walk goes along x, so
  // both orders have to stamp columns 1 to 27 at the same heights.
  board::DrawThickSegment(1.2f, 3.7f, 27.4f, 12.1f, 2, 1, 29, kBlack);
  const QImage want = forward.image().copy();
  PictureOnTarget backward(30, 30);
  board::DrawThickSegment(27.4f, 12.1f, 1.2f, 3.7f, 2, 1, 29, kBlack);
  EXPECT_EQ(backward.image(), want);
}

TEST_F(RasterLinesTest, ArcsRunCounterClockwiseWithTheMirrorAndWrapPast360) {
  constexpr float kCx = 50, kCy = 50, kRadius = 40;
  // Mirroring about twice the centre's height keeps the centre at (50, 50) and makes growing
  // angles run upwards on the screen.
  const int mirror = static_cast<int>(2 * kCy);
  auto inkAt = [&](const PictureOnTarget &picture, float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    // On the screen angles run counter-clockwise: y goes up.
    const int x = static_cast<int>(std::lround(kCx + kRadius * std::cos(radians)));
    const int y = static_cast<int>(std::lround(kCy - kRadius * std::sin(radians)));
    return InkNear(picture, x, y);
  };
  {
    PictureOnTarget picture(101, 101);
    board::DrawArc(kCx, kCy, kCx + kRadius, kCy, 0, 0, 1, 0.1f, 1, mirror, kBlack, 80, 100);
    EXPECT_TRUE(inkAt(picture, 90)); // above the centre
    // The point straight below the centre, at 270 degrees. Ink here would mean that the arc was
    // not mirrored.
    EXPECT_EQ(picture.at(50, 90), PictureOnTarget::kWhite);
  }
  {
    PictureOnTarget picture(101, 101);
    // The radius point lies at 90 degrees, yet the arc has to run from 350 to 10: only its
    // distance from the centre counts.
    board::DrawArc(kCx, kCy, kCx, kCy + kRadius, 0, 0, 1, 5, 1, mirror, kBlack, 350, 10);
    for (const float degrees : {352.0f, 358.0f, 0.0f, 2.0f, 8.0f}) {
      EXPECT_TRUE(inkAt(picture, degrees)) << degrees;
    }
    // 340 and 20 degrees lie 10 degrees beyond the ends, about 7 pixels at radius 40 and so well
    // outside the tolerance of InkNear.
    for (const float degrees : {340.0f, 20.0f, 180.0f}) {
      EXPECT_FALSE(inkAt(picture, degrees)) << degrees;
    }
  }
  {
    PictureOnTarget picture(101, 101);
    // Equal angles are an empty arc, not a full turn; a whole circle has to be asked for as 0 to
    // 360.
    board::DrawArc(kCx, kCy, kCx + kRadius, kCy, 0, 0, 1, 1, 1, mirror, kBlack, 30, 30);
    EXPECT_TRUE(InkPoints(picture.image(), PictureOnTarget::kWhite).empty());
  }
  {
    PictureOnTarget picture(101, 101);
    // The walk stops just short of 360, but at radius 40 a chord of 0.1 degrees is only 0.07
    // pixels long, so the stamps still close the ring.
    board::DrawArc(kCx, kCy, kCx + kRadius, kCy, 0, 0, 2, 1, 1, mirror, kBlack, 0, 360);
    for (float degrees = 0; degrees < 360; degrees += 7.5f) {
      EXPECT_TRUE(inkAt(picture, degrees)) << degrees;
    }
    // The whole circle is one closed ring: filling the inside stops at it.
    runtime::FloodFillArea(50, 50, static_cast<qint64>(kBlack), 0xFF0000FFu);
    EXPECT_EQ(picture.at(0, 0), PictureOnTarget::kWhite);
  }
}

TEST_F(RasterLinesTest, DashedArcCountsChordsAcrossTheWrap) {
  // At radius 90 one degree is about 1.6 pixels. The probes sit inside their dash or gap, away
  // from its edges, because InkNear forgives one pixel.
  constexpr float kCx = 100, kCy = 100, kRadius = 90;
  auto inkAt = [&](const PictureOnTarget &picture, float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    const int x = static_cast<int>(std::lround(kCx + kRadius * std::cos(radians)));
    const int y = static_cast<int>(std::lround(kCy - kRadius * std::sin(radians)));
    return InkNear(picture, x, y);
  };
  {
    PictureOnTarget picture(201, 201);
    board::DrawDashedArc(kCx, kCy, kCx + kRadius, kCy, 0, 0, 1, 1, 1, 200, kBlack, 0, 40, kCellAt96Dpi);
    // Chords 1 to 6 (0 to 6 degrees) drawn, 7 to 9 skipped, 10 to 15 drawn, ...
    for (const float degrees : {0.5f, 3.5f, 5.5f, 9.5f, 14.5f, 18.5f}) {
      EXPECT_TRUE(inkAt(picture, degrees)) << degrees;
    }
    for (const float degrees : {7.5f, 16.5f, 25.5f}) {
      EXPECT_FALSE(inkAt(picture, degrees)) << degrees;
    }
  }
  {
    PictureOnTarget picture(201, 201);
    // 355 to 359 are chords 1 to 4, the chord across the wrap is 5, 1 to 2 is 6, and the
    // chords after it are skipped: the counter does not start again at 0 degrees.
    board::DrawDashedArc(kCx, kCy, kCx + kRadius, kCy, 0, 0, 1, 1, 1, 200, kBlack, 355, 10, kCellAt96Dpi);
    EXPECT_TRUE(inkAt(picture, 357.5f));
    EXPECT_TRUE(inkAt(picture, 0));
    EXPECT_TRUE(inkAt(picture, 1.5f));
    // This is chord 8, in the gap. Had the counter started again at 0 degrees it would be chord 4
    // and drawn.
    EXPECT_FALSE(inkAt(picture, 3.5f));
    EXPECT_TRUE(inkAt(picture, 6.5f));
  }
}

TEST_F(RasterLinesTest, BezierIsTwentyFiveChordsThroughItsEnds) {
  {
    PictureOnTarget picture(7, 7);
    const board::FloatPoint p{3, 3};
    // Four equal points make each chord a line of no length, and the curve shrinks to a single
    // stamp of radius 1.
    board::DrawCubicBezier(p, p, p, p, 3, kBlack);
    EXPECT_EQ(picture.ink(),
              QStringList({".......", ".......", "...#...", "..###..", "...#...", ".......", "......."}));
  }
  {
    PictureOnTarget picture(30, 5);
    // With the control points on one level the curve is a straight row. Exactly 30 pixels means
    // that the chords join without holes and do not run past the ends.
    board::DrawCubicBezier({0, 2}, {5, 2}, {20, 2}, {29, 2}, 1, kBlack);
    EXPECT_EQ(Row(picture, 2), QString(30, '#'));
    EXPECT_EQ(InkPoints(picture.image(), PictureOnTarget::kWhite).size(), 30u);
  }
  {
    PictureOnTarget picture(40, 40);
    board::DrawCubicBezier({2, 37}, {2, 2}, {37, 2}, {37, 37}, 1, kBlack);
    EXPECT_EQ(picture.at(2, 37), kBlack);
    EXPECT_EQ(picture.at(37, 37), kBlack);
    EXPECT_TRUE(InkNear(picture, 20, 11)); // the top of the curve at t = 1/2, (19.5, 10.75)
    EXPECT_FALSE(InkNear(picture, 20, 5));
    // Each chord is a solid line: the clip goes after the first one.
    runtime::ClipDrawing(0, 0, 1, 1);
    // The probe at (25, 20) lies far outside the one-pixel clip and can only be inked by a later
    // chord, with the keep flag at the 0 that SetUp gave it.
    board::DrawCubicBezier({2, 20}, {10, 20}, {20, 20}, {30, 20}, 1, kBlack);
    EXPECT_EQ(picture.at(25, 20), kBlack);
  }
}

TEST_F(RasterLinesTest, LineAngles) {
  struct Case {
    float X1, Y1, X2, Y2, Degrees;
  };
  // Here y grows upwards, so (1, -1) lies at 315 degrees and not at 45. Equal points have no
  // direction and give 0.
  const Case cases[] = {
      {0, 0, 1, 1, 45},   {0, 0, -1, 0, 180},           {0, 0, 1, -1, 315}, {0, 0, 1, 0, 0},
      {0, 0, 0, 5, 90},   {0, 0, 0, -5, 270},           {3, 3, 3, 3, 0},    {0, 0, -1, -1, 225},
      {0, 0, -1, 1, 135}, {10, 10, 13, 14, 53.130102f},
  };
  for (const Case &c : cases) {
    const float angle = board::GetLineAngleDegrees(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_NEAR(angle, c.Degrees, 1e-4) << c.X1 << "," << c.Y1 << " -> " << c.X2 << "," << c.Y2;
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
  }
  // The true angle is about 0.000006 degrees below 360, closer than a float can tell apart there,
  // so simply adding 360 to the small negative angle would round to 360 itself and leave the
  // range.
  EXPECT_LT(board::GetLineAngleDegrees(0, 0, 1, -1e-7f), 360); // just under a full turn
}

} // namespace

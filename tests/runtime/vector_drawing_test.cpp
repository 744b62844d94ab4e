// Anti-aliased vector paths on pictures and on the canvas: strokes, dashes in pixels,
// dots, fills and the raster drawing that follows.
#include "runtime/canvas_backing.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testsupport::PixelOf;

// The tests draw vector paths into a small 24-bit picture and read single pixels back to see where
// ink landed. The fixture opens the picture as the vector output with opaque black before each
// test; path calls then build up a current path, and a stroke or fill draws it and uses it up.
// Tests with several cases therefore refill the picture with white and build the path anew for
// each case. The canvas test moves the output to a canvas backing and goes on with raster drawing
// there.
constexpr int kPicture = 5301;
constexpr int kCanvas = 5324;
constexpr runtime::Colour kWhite = 0xFFFFFFFFu;

// The mask drops alpha, so only a change of colour counts. One step away from white is enough, so
// the faint edge of an anti-aliased stroke is inked too.
bool Inked(int picture, int x, int y) {
  return (PixelOf(picture, x, y) & 0x00FFFFFFu) != (kWhite & 0x00FFFFFFu);
}

class VectorDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    runtime::MakeImage(kPicture, 120, 40, runtime::kImageDepth24);
    runtime::GetImageHandle(kPicture)->fill(Qt::white);
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_TRUE(runtime::BeginVectorDrawing(runtime::GetImageVectorTarget(kPicture)));
    runtime::SetVectorColour(0, 0, 0, 255);
  }
  void TearDown() override {
    // The output ends before its picture is disposed of. Some tests have already ended it, and
    // most never made a canvas backing, so these calls must also work with nothing to end or
    // release.
    runtime::EndVectorDrawing();
    runtime::DisposeImage(kPicture);
    runtime::ReleaseCanvasBacking(kCanvas);
  }
  // The inked columns along row y, as "#" and ".".
  static QString Columns(int y, int from, int to) {
    QString row;
    // The range excludes `to`, so character i of the result stands for column from + i.
    for (int x = from; x < to; ++x) {
      row += Inked(kPicture, x, y) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return row;
  }
};

TEST_F(VectorDrawingTest, StrokeEndsFollowTheFlags) {
  struct Case {
    int Flags;
    // Square and round ends reach half the width past the start: 8 / 2 = 4, so 20 - 4 = 16. The
    // default end stops at 20 itself.
    int FirstInked; // of a line from x 20 to 40, width 8
  };
  for (const Case c :
       {Case{runtime::PathDefault, 20}, Case{runtime::PathSquareEnd, 16}, Case{runtime::PathRoundEnd, 16}}) {
    runtime::GetImageHandle(kPicture)->fill(Qt::white);
    runtime::MovePathPen(20, 20);
    runtime::AppendPathLine(40, 20);
    runtime::StrokeCurrentPath(8, c.Flags);
    EXPECT_FALSE(Inked(kPicture, c.FirstInked - 1, 20)) << c.Flags;
    EXPECT_TRUE(Inked(kPicture, c.FirstInked, 20)) << c.Flags;
    // Round ends leave the corners of the square end white.
    EXPECT_EQ(Inked(kPicture, 16, 16), c.Flags == runtime::PathSquareEnd) << c.Flags;
  }
}

TEST_F(VectorDrawingTest, DashPatternCountsPixelsWhateverTheWidth) {
  // A line at y 20.5 covers the whole of row 20 at both widths: rows 20 to 21 at width 1, 18.5 to
  // 22.5 at width 4. Qt counts dashes in pen widths, so a pattern passed on unscaled would give
  // dashes of 40 pixels at width 4.
  for (const double width : {1.0, 4.0}) {
    runtime::GetImageHandle(kPicture)->fill(Qt::white);
    runtime::MovePathPen(0, 20.5);
    runtime::AppendPathLine(60, 20.5);
    runtime::StrokePathDashed(width, {10, 5});
    EXPECT_EQ(Columns(20, 0, 45), "##########.....##########.....##########.....") << width;
  }
}

TEST_F(VectorDrawingTest, ZeroDashIsAVisibleDot) {
  runtime::MovePathPen(0, 20);
  runtime::AppendPathLine(100, 20);
  runtime::StrokePathDashed(2, {10, 5, 0, 5, 0, 5});
  // dash 0-9, dot at 15, dot at 20, next dash from 25
  const QString row = Columns(20, 0, 36);
  // A dot is as long as the line is wide and centred on its place, so the one at 15 fills columns
  // 14 and 15. Columns 10 and 24, next to the dash ends, are not compared.
  EXPECT_EQ(row.left(10), "##########");
  EXPECT_EQ(row.mid(11, 3), "...");
  EXPECT_EQ(row.mid(14, 2), "##");
  EXPECT_EQ(row.mid(16, 3), "...");
  EXPECT_EQ(row.mid(19, 2), "##");
  EXPECT_EQ(row.mid(21, 3), "...");
  EXPECT_EQ(row.mid(25, 10), "##########");
}

// Wide dashed lines are drawn by our own dash walk; each must look like Qt's stroke of
// the same dashes (flat ends, the pattern in pen widths) up to anti-aliasing: no pixel
// far off, and about as much ink in all.
TEST_F(VectorDrawingTest, WideDashedLinesMatchQtsStrokeUpToAntiAliasing) {
  struct Case {
    const char *Name;
    QLineF Line;
    double Width;
    std::vector<double> Pattern;
    // A dot is one pen width long and takes half a width from the gap on each side. For width 2,
    // {10, 5, 0, 5} becomes 10 / 2 = 5, 5 / 2 - 0.5 = 2, 1 and 2; a gap between two dots loses a
    // whole width.
    QList<qreal> QtDashes; // the same dashes for Qt, in pen widths
    // A dot at the very start is centred there, so half of it lies before the line. The offset of
    // 0.5 makes Qt begin in the middle of that dot.
    qreal QtOffset;
  };
  const Case cases[] = {
      {"horizontal", {3, 20, 117, 20}, 2, {10, 5}, {5, 2.5}, 0},
      {"vertical at a half pixel", {60.5, 2, 60.5, 38}, 3, {10, 5}, {10 / 3.0, 5 / 3.0}, 0},
      {"diagonal dash-dot", {5, 35, 110, 3}, 2, {10, 5, 0, 5}, {5, 2, 1, 2}, 0},
      {"shallow, fractional", {2.3, 10.7, 118.1, 17.2}, 2.5, {10, 5, 0, 5, 0, 5}, {4, 1.5, 1, 1, 1, 1.5}, 0},
      {"dot first", {10, 30, 100, 26}, 2, {0, 5, 10, 5}, {1, 2, 5, 2}, 0.5},
      {"partly outside the picture", {-40, -10, 160, 50}, 4, {10, 5}, {2.5, 1.25}, 0},
      {"wholly outside the picture", {-40, -10, -5, 70}, 2, {10, 5}, {5, 2.5}, 0},
  };
  constexpr int kMostChannelDifference = 32;
  // The share is taken of Qt's ink. The extra 1 in the check keeps the bound above zero for the
  // line wholly outside, where no ink is expected.
  constexpr double kInkTolerance = 0.02;
  const QImage &picture = *runtime::GetImageHandle(kPicture);
  for (const Case &c : cases) {
    runtime::GetImageHandle(kPicture)->fill(Qt::white);
    runtime::SetVectorColour(40, 20, 120, 255);
    runtime::MovePathPen(c.Line.x1(), c.Line.y1());
    runtime::AppendPathLine(c.Line.x2(), c.Line.y2());
    runtime::StrokePathDashed(c.Width, c.Pattern);
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      // The block ends the painter before the pixels of the expected image are read.
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing, true);
      QPen pen(QColor(40, 20, 120), c.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
      pen.setDashPattern(c.QtDashes);
      pen.setDashOffset(c.QtOffset);
      QPainterPath path(c.Line.p1());
      path.lineTo(c.Line.p2());
      painter.strokePath(path, pen);
    }
    int worst = 0;
    double ink = 0;
    double expectedInk = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb ours = picture.pixel(x, y);
        const QRgb theirs = expected.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(ours) - qRed(theirs)), std::abs(qGreen(ours) - qGreen(theirs)),
                          std::abs(qBlue(ours) - qBlue(theirs))});
        // Ink is measured on green alone: white adds 0 and a fully covered pixel 255 - 20 = 235,
        // so partly covered pixels count by their coverage.
        ink += 255 - qGreen(ours);
        expectedInk += 255 - qGreen(theirs);
      }
    }
    EXPECT_LE(worst, kMostChannelDifference) << c.Name;
    EXPECT_NEAR(ink, expectedInk, kInkTolerance * expectedInk + 1) << c.Name;
  }
}

TEST_F(VectorDrawingTest, PatternsWithoutLengthStrokeSolid) {
  // {10, -5} still adds up to 5, so a check of the total alone would let it through; the negative
  // entry itself has to lead to a solid line.
  for (const std::vector<double> &pattern :
       {std::vector<double>{0, 0}, std::vector<double>{10, -5}, std::vector<double>{}}) {
    runtime::GetImageHandle(kPicture)->fill(Qt::white);
    runtime::MovePathPen(0, 20.5);
    runtime::AppendPathLine(60, 20.5);
    runtime::StrokePathDashed(1, pattern);
    EXPECT_EQ(Columns(20, 0, 60), QString(60, '#')) << pattern.size();
  }
}

TEST_F(VectorDrawingTest, FillsRectanglesAndCirclesAndAStrokeUsesThePathUp) {
  runtime::SetVectorColour(255, 0, 0, 255);
  runtime::AppendPathRectangle(10, 10, 20, 10);
  runtime::FillCurrentPath();
  // Colours read back with red in the lowest byte and alpha in the highest, so opaque red is
  // 0xFF0000FF.
  EXPECT_EQ(PixelOf(kPicture, 15, 15), 0xFF0000FFu);
  runtime::AppendPathCircle(80, 20, 10);
  runtime::FillCurrentPath();
  EXPECT_EQ(PixelOf(kPicture, 80, 20), 0xFF0000FFu);
  EXPECT_FALSE(Inked(kPicture, 80, 5));
  runtime::StrokeCurrentPath(3); // the path is used up: nothing more
  EXPECT_FALSE(Inked(kPicture, 45, 20));
}

TEST_F(VectorDrawingTest, ArcRunsFromTheStartTowardsPositiveY) {
  runtime::AppendPathCircle(60, 20, 15, 0, 90); // from +x (75, 20) down to (60, 35)
  runtime::StrokeCurrentPath(2);
  // Half-way along the arc is 60 + 15 * 0.707 = 70.6 and 20 + 10.6 = 30.6. The two probes that
  // must stay white mirror this point upwards and to the left.
  EXPECT_TRUE(Inked(kPicture, 70, 31));
  EXPECT_FALSE(Inked(kPicture, 70, 9));
  EXPECT_FALSE(Inked(kPicture, 49, 31));
}

TEST_F(VectorDrawingTest, CurvesAndHalfPixelWidthsAreDrawn) {
  runtime::MovePathPen(10, 30);
  runtime::AppendPathCurve(30, 0, 50, 0, 70, 30);
  runtime::StrokeCurrentPath(0.5);
  // With (30, 0) and (50, 0) as control points the curve's middle is x (10 + 90 + 150 + 70) / 8 =
  // 40 and y (30 + 30) / 8 = 7.5, its highest point.
  EXPECT_TRUE(Inked(kPicture, 40, 8));
  // The end at y 30 lies on the border between rows 29 and 30, so its ink may fall in either.
  EXPECT_TRUE(Inked(kPicture, 10, 30) || Inked(kPicture, 10, 29));
}

TEST_F(VectorDrawingTest, CanvasContentStaysWhenRasterDrawingBeginsAgain) {
  runtime::ResizeCanvasBacking(kCanvas, QSize(50, 50));
  int repaints = 0;
  runtime::SetCanvasRepaintHandler(kCanvas, [&repaints] { ++repaints; });
  // The picture is still the open output here; this call moves the drawing to the canvas.
  ASSERT_TRUE(runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(kCanvas)));
  runtime::SetVectorColour(0, 0, 255, 255);
  runtime::MovePathPen(5, 10);
  runtime::AppendPathLine(45, 10);
  runtime::StrokeCurrentPath(4);
  runtime::EndVectorDrawing();
  EXPECT_EQ(repaints, 1);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kCanvas)));
  // Blue sits in the third byte, hence 0xFFFF0000. The pixel is read once after raster drawing
  // begins and again after a raster line on a distant row, so neither step may bring back the
  // canvas from before the stroke.
  EXPECT_EQ(runtime::Point(20, 10), 0xFFFF0000u);
  runtime::DrawLineBetween(5, 30, 45, 30, 0xFF0000FFu);
  EXPECT_EQ(runtime::Point(20, 10), 0xFFFF0000u);
  runtime::EndDrawing();
}

TEST_F(VectorDrawingTest, NothingHappensWithoutAVectorOutput) {
  runtime::EndVectorDrawing();
  runtime::MovePathPen(0, 0);
  runtime::AppendPathLine(100, 30);
  runtime::StrokeCurrentPath(5);
  runtime::FillCurrentPath();
  // (50, 15) is the middle of the line from (0, 0) to (100, 30), where a stroke would have left
  // ink.
  EXPECT_FALSE(Inked(kPicture, 50, 15));
}

} // namespace

// Anti-aliased strokes in the middle of a raster drawing: on the target the caller opened
// (and nowhere else), always opaque, dash patterns in pixels of the target, and raster
// drawing open on that target after.
#include "primitives/vector_strokes.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "runtime/windows.h"
#include "shell/line_types.h"
#include "shell/numbers.h"
#include "tests/runtime/drawing_fixture.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using runtime::Colour;

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
// QImage::pixel gives 0xAARRGGBB, so blank paper reads as white with its alpha byte full.
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr int kWindow = 77;

// Raster output is already open on a blank 120 x 60 canvas when a test body starts, as it is for a
// caller in the middle of a drawing; the picture serves as a second possible target.
class VectorStrokesTest : public ::testing::Test {
protected:
  void SetUp() override {
    runtime::ResizeCanvasBacking(kCanvas, QSize(120, 60));
    picture_ = runtime::MakeImage(runtime::kAnyNumber, 120, 60);
    // The caller draws on the canvas.
    runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kCanvas));
  }
  void TearDown() override {
    // A test may have ended its output itself or stopped halfway with a vector one open, so both
    // kinds are ended before the canvas and the picture go.
    runtime::EndDrawing();
    runtime::EndVectorDrawing();
    runtime::ReleaseCanvasBacking(kCanvas);
    runtime::DisposeImage(picture_);
  }
  static const QImage &Canvas() { return *runtime::CanvasBackingImage(kCanvas); }
  // Anything but exact white counts, so a faint anti-aliased pixel is ink too.
  static bool Inked(int x, int y) { return Canvas().pixel(x, y) != kWhite; }
  // Inked columns of row y.
  static QString Columns(int y, int from, int to) {
    // The range is half open: from 11 to 14 gives columns 11, 12 and 13.
    QString row;
    for (int x = from; x < to; ++x) {
      row += Inked(x, y) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return row;
  }
  // Rows inked in column x.
  static int InkedRows(int x) {
    int rows = 0;
    for (int y = 0; y < Canvas().height(); ++y) {
      rows += Canvas().pixel(x, y) == kWhite ? 0 : 1;
    }
    return rows;
  }
  int picture_ = 0;
};

TEST_F(VectorStrokesTest, StrokesLandOpaqueOnTheOpenTargetOnlyAndLeaveRasterDrawingOpenThere) {
  using Stroke = void (*)(int, int, int, int, int, Colour);
  QImage *canvas = runtime::CanvasBackingImage(kCanvas);
  QImage *picture = runtime::GetImageHandle(picture_);
  // Keeps a target together with the image behind it, so that a round can look for ink on the one
  // and for its absence on the other.
  struct Side {
    runtime::DrawTarget Target;
    QImage *Image;
  };
  const Side canvasSide{runtime::GetCanvasDrawTarget(kCanvas), canvas};
  const Side pictureSide{runtime::GetImageDrawTarget(picture_), picture};
  const std::pair<Side, Side> opened[] = {{canvasSide, pictureSide}, {pictureSide, canvasSide}};
  for (const Stroke stroke : {board::StrokeLineOnBoard, board::StrokeDashedLine, board::StrokeDashDotLine,
                              board::StrokeDashDotDotLine}) {
    for (const auto &[drawn, other] : opened) {
      canvas->fill(Qt::white);
      picture->fill(Qt::white);
      // The output of SetUp or of the previous round is still open here; the new one takes its
      // place without an EndDrawing between them.
      runtime::BeginDrawing(drawn.Target);
      // Colours are 0xAABBGGRR. Column 12 lies in the first ten-pixel dash, which starts at 10, so
      // it is inked under all four patterns.
      stroke(10, 20, 110, 20, 2, 0x00FF0000u); // blue with alpha 0
      EXPECT_EQ(drawn.Image->pixel(12, 20), qRgb(0, 0, 255));
      EXPECT_EQ(other.Image->pixel(12, 20), kWhite);
      EXPECT_EQ(runtime::CurrentDrawTarget(), drawn.Target);
      EXPECT_TRUE(runtime::IsDrawing());
      // Drawn without opening anything again: this fails if the stroke left raster drawing closed
      // or moved to another target. Row 50 is clear of the stroke at row 20.
      runtime::DrawLineBetween(0, 50, 5, 50, 0xFF0000FFu);
      EXPECT_EQ(drawn.Image->pixel(3, 50), qRgb(255, 0, 0));
    }
  }
  // With nothing open a stroke has no target: it draws nothing and opens nothing.
  runtime::EndDrawing();
  canvas->fill(Qt::white);
  picture->fill(Qt::white);
  board::StrokeLineOnBoard(10, 20, 110, 20, 2, 0xFF000000u);
  EXPECT_EQ(canvas->pixel(12, 20), kWhite);
  EXPECT_EQ(picture->pixel(12, 20), kWhite);
  EXPECT_FALSE(runtime::CurrentDrawTarget().isValid());
}

// The ends reach half the width past the points: 6 / 2 = 3, so ink runs from 20 - 3 = 17 up to 60
// + 3 = 63, with 62 as the last column.
TEST_F(VectorStrokesTest, SolidLinesHaveSquareEnds) {
  board::StrokeLineOnBoard(20, 20, 60, 20, 6, 0xFF000000u);
  EXPECT_TRUE(Inked(17, 20));
  EXPECT_FALSE(Inked(16, 20));
  EXPECT_TRUE(Inked(62, 20));
  EXPECT_EQ(InkedRows(40), 6);
}

// Dots are as wide as the line, two pixels around their centre: the one at 15 covers columns 14
// and 15. Columns 10 and 24 of a period, next to the dashes, are not checked.
TEST_F(VectorStrokesTest, DashDotDotRunsTenPixelDashesAndDotsInFivePixelGaps) {
  board::StrokeDashDotDotLine(0, 20, 100, 20, 2, 0xFF000000u);
  const QString row = Columns(20, 0, 60);
  // A period of 25 pixels: dash 0-9, dot at 15, dot at 20, dash from 25.
  for (const int start : {0, 25}) {
    EXPECT_EQ(row.mid(start, 10), "##########") << start;
    EXPECT_EQ(row.mid(start + 11, 3), "...") << start;
    EXPECT_EQ(row.mid(start + 14, 2), "##") << start;
    EXPECT_EQ(row.mid(start + 16, 3), "...") << start;
    EXPECT_EQ(row.mid(start + 19, 2), "##") << start;
    EXPECT_EQ(row.mid(start + 21, 3), "...") << start;
  }
  runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
  board::StrokeDashedLine(0, 30, 100, 30, 2, 0xFF000000u);
  EXPECT_EQ(Columns(30, 0, 30), "##########.....##########.....");
  // The dashed line lies on the same row 30, so its ink has to go before the next pattern is read
  // there.
  runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
  board::StrokeDashDotLine(0, 30, 100, 30, 2, 0xFF000000u);
  EXPECT_EQ(Columns(30, 0, 10), "##########");
  EXPECT_EQ(Columns(30, 11, 14), "...");
  EXPECT_EQ(Columns(30, 14, 16), "##");
  EXPECT_EQ(Columns(30, 16, 19), "...");
  EXPECT_EQ(Columns(30, 20, 30), "##########");
}

// The arguments are left, top, width and height: the box spans columns 20 to 60 and rows 10 to 40,
// which puts (40, 25) in its middle, where nothing may be inked.
TEST_F(VectorStrokesTest, BoxOutlineIsAHalfPixelLine) {
  board::StrokeBoxOutline(20, 10, 40, 30, 0xFF000000u);
  // The edge lies on the boundary between two pixels, so either neighbour may carry it.
  EXPECT_TRUE(Inked(20, 25) || Inked(19, 25));
  EXPECT_TRUE(Inked(40, 10) || Inked(40, 9));
  EXPECT_FALSE(Inked(40, 25));
  EXPECT_LE(InkedRows(40), 4);                      // the top and bottom edges only
  EXPECT_NE(Canvas().pixel(40, 10), qRgb(0, 0, 0)); // half covered: anti-aliased grey
}

TEST_F(VectorStrokesTest, LineStyleComboChoosesWidthAndPattern) {
  struct Case {
    int State;
    int Rows; // inked rows across a line stroked with width 6
    bool GapAt12;
  };
  // The width of 6 counts for the adjustable style alone; the other known styles stay at two rows.
  // States outside 0 to 6 draw nothing, so column 12 reads as a gap there too.
  const Case cases[] = {
      {shell::LineTypeStates::GuideLine, 2, false},
      {shell::LineTypeStates::ThinLine, 2, false},
      {shell::LineTypeStates::WideSolid, 2, false},
      {shell::LineTypeStates::WideDashed, 2, true},
      {shell::LineTypeStates::WideDashDot, 2, true},
      {shell::LineTypeStates::WideDashTwoDots, 2, true},
      {shell::LineTypeStates::Adjustable, 6, false},
      {7, 0, true},
      {-1, 0, true},
  };
  ASSERT_NE(runtime::OpenAppWindow(kWindow, 0, 0, 200, 100, "Linien", runtime::WindowHidden), 0);
  ASSERT_NE(runtime::CreateComboBoxControl(shell::ControlNumbers::LineStyleCombo, 0, 0, 100, 20), 0);
  // States 0 to 6 are chosen through the combo below, which needs an item for each.
  for (int item = 0; item < 7; ++item) {
    runtime::AddControlItem(shell::ControlNumbers::LineStyleCombo, -1, QString::number(item));
  }
  for (const Case &c : cases) {
    runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
    runtime::EndDrawing();
    ASSERT_TRUE(runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(kCanvas)));
    runtime::MovePathPen(0, 20);
    runtime::AppendPathLine(100, 20);
    // The colour is half transparent red, yet the axis pixel is expected to be opaque. Column 5
    // lies inside the first dash, so its rows give the width for broken lines too.
    board::StrokePathInStyle(c.State, 6, 0x800000FFu);
    EXPECT_EQ(InkedRows(5), c.Rows) << c.State;
    EXPECT_EQ(!Inked(12, 20), c.GapAt12) << c.State;
    // Lines of one pixel are half on two rows; the others are opaque red on the axis.
    if (c.Rows > 0 && c.State >= shell::LineTypeStates::WideSolid) {
      EXPECT_EQ(Canvas().pixel(5, 20), qRgb(255, 0, 0)) << c.State;
    }
    if (c.State >= 0 && c.State < 7) { // the same through the combo
      // Here the style comes from the combo's state instead of an argument, and the same number of
      // rows must result.
      runtime::SetControlState(shell::ControlNumbers::LineStyleCombo, c.State);
      runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
      runtime::MovePathPen(0, 20);
      runtime::AppendPathLine(100, 20);
      board::StrokePathInLineStyle(6, 0x800000FFu);
      EXPECT_EQ(InkedRows(5), c.Rows) << "combo " << c.State;
    }
    runtime::EndVectorDrawing();
  }
  runtime::CloseAppWindow(kWindow);
}

} // namespace

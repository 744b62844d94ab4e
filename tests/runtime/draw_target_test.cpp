// Draw targets: one current output, what a target keeps between drawings, the canvas
// backing picture and the printer page.
#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "runtime/vector_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <gtest/gtest.h>

namespace {

using runtime::DrawTarget;
using testsupport::PixelOf;

constexpr int kTargetPicture = 5101;
constexpr int kOtherTargetPicture = 5102;
constexpr int kTargetCanvas = 5124;
// Alpha is in the top byte and red in the lowest. A QImage pixel holds red and blue the other way
// round, so colours are converted before they are compared with one.
constexpr runtime::Colour kRed = 0xFF0000FFu;

// Gives each test two new 10 by 10 pictures. The canvas gets no picture here, so a test that needs
// one sizes it first.
class DrawTargetTest : public ::testing::Test {
protected:
  void SetUp() override {
    runtime::MakeImage(kTargetPicture, 10, 10, runtime::kImageDepth32);
    runtime::MakeImage(kOtherTargetPicture, 10, 10, runtime::kImageDepth32);
  }
  void TearDown() override {
    // Open drawings end before their pictures are released. This also runs when an ASSERT has left
    // a test early with a drawing still open.
    runtime::EndDrawing();
    runtime::EndVectorDrawing();
    runtime::DisposeImage(kTargetPicture);
    runtime::DisposeImage(kOtherTargetPicture);
    runtime::ReleaseCanvasBacking(kTargetCanvas);
  }
};

TEST_F(DrawTargetTest, BeginningAnotherDrawingEndsTheOpenOne) {
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  EXPECT_TRUE(runtime::IsDrawing());
  EXPECT_EQ(runtime::GetOutputWidth(), 10);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kOtherTargetPicture)));
  EXPECT_EQ(runtime::CurrentDrawTarget(), runtime::GetImageDrawTarget(kOtherTargetPicture));
  runtime::Plot(1, 1, kRed);
  EXPECT_EQ(PixelOf(kOtherTargetPicture, 1, 1), kRed);
  // The first picture keeps the opaque black it was made with, so the plot went to the second one
  // alone.
  EXPECT_EQ(PixelOf(kTargetPicture, 1, 1), 0xFF000000u);

  // Raster and vector output exclude each other: beginning either ends the other.
  ASSERT_TRUE(runtime::BeginVectorDrawing(runtime::GetImageVectorTarget(kTargetPicture)));
  EXPECT_FALSE(runtime::IsDrawing());
  EXPECT_TRUE(runtime::IsVectorDrawing());
  runtime::Plot(2, 2, kRed); // no raster output: nothing happens
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  EXPECT_FALSE(runtime::IsVectorDrawing());
  runtime::EndDrawing();
  EXPECT_FALSE(runtime::IsDrawing());
  // The plot made during the vector drawing was dropped, not held back for the next raster
  // drawing.
  EXPECT_EQ(PixelOf(kTargetPicture, 2, 2), 0xFF000000u);
}

TEST_F(DrawTargetTest, TargetsWithoutPictureGiveNoOutput) {
  EXPECT_FALSE(runtime::GetImageDrawTarget(9999).isValid());
  EXPECT_FALSE(runtime::BeginDrawing(runtime::GetImageDrawTarget(9999)));
  EXPECT_FALSE(runtime::IsDrawing());
  // A canvas that was never sized has no backing picture and therefore no valid target of either
  // kind.
  EXPECT_FALSE(runtime::GetCanvasDrawTarget(kTargetCanvas).isValid());
  EXPECT_FALSE(runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(kTargetCanvas)));
  // Operations without an output do nothing and read nothing.
  runtime::Plot(0, 0, kRed);
  runtime::DrawBox(0, 0, 5, 5, kRed);
  // Without an output the colour is 0, which differs from the 0xFF000000 of an opaque black pixel.
  EXPECT_EQ(runtime::Point(0, 0), 0u);
  EXPECT_EQ(runtime::GetDrawingMode(), 0);
}

TEST_F(DrawTargetTest, ModeFontAndClipSurviveOnOneTargetAndANewTargetStartsPlain) {
  const int font = runtime::MakeFont(runtime::kAnyNumber, "Arial", 30);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  // The height in the font a new target starts with, taken before any change as the measure for
  // the checks below.
  const int plainHeight = runtime::MeasureTextHeight("A");
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  runtime::ClipDrawing(2, 2, 3, 3);
  runtime::SetDrawingFont(runtime::GetFontHandle(font));
  const int bigHeight = runtime::MeasureTextHeight("A");
  EXPECT_GT(bigHeight, plainHeight);
  runtime::EndDrawing();

  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kOtherTargetPicture)));
  // Nothing set on the first picture carries over to the second: mode, clip and font are as on a
  // new target.
  EXPECT_EQ(runtime::GetDrawingMode(), 0);
  EXPECT_FALSE(runtime::GetDrawingClip().has_value());
  EXPECT_EQ(runtime::MeasureTextHeight("A"), plainHeight);

  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  // Ending the drawing did not discard the settings; they come back with the picture they were
  // made on.
  EXPECT_EQ(runtime::GetDrawingMode(), runtime::DrawingModeAlphaBlend);
  EXPECT_EQ(runtime::GetDrawingClip(), QRect(2, 2, 3, 3));
  EXPECT_EQ(runtime::MeasureTextHeight("A"), bigHeight);
  runtime::EndDrawing();

  // A picture made anew is a new target.
  runtime::MakeImage(kTargetPicture, 10, 10, runtime::kImageDepth32);
  // The settings belong to the picture, not to its number, so the new picture under the old number
  // starts plain.
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  EXPECT_EQ(runtime::GetDrawingMode(), 0);
  EXPECT_FALSE(runtime::GetDrawingClip().has_value());
  EXPECT_EQ(runtime::MeasureTextHeight("A"), plainHeight);
  runtime::DisposeFont(font);
}

TEST_F(DrawTargetTest, DisposingThePictureEndsTheDrawingOnIt) {
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  runtime::DisposeImage(kTargetPicture);
  // The drawing ends on its own here, without a call of EndDrawing, so no output is left pointing
  // at the released picture.
  EXPECT_FALSE(runtime::IsDrawing());
  runtime::DrawBox(0, 0, 10, 10, kRed); // must not touch the freed picture
}

TEST_F(DrawTargetTest, ClipWithNegativeSizesExtendsLeftAndUp) {
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kTargetPicture)));
  runtime::ClipDrawing(6, 5, -3, -2);
  // The given point becomes the far corner and is itself outside: 6 - 3 and 5 - 2 put the corner
  // at 3, 3, and the clip covers columns 3 to 5 and rows 3 to 4.
  EXPECT_EQ(runtime::GetDrawingClip(), QRect(3, 3, 3, 2));
  runtime::UnclipDrawing();
  EXPECT_FALSE(runtime::GetDrawingClip().has_value());
}

TEST_F(DrawTargetTest, CanvasBackingIsAWhiteOpaquePictureThatKeepsItsContentOnResize) {
  // Sized twice before anything looks at it: one picture, of the last size.
  runtime::ResizeCanvasBacking(kTargetCanvas, QSize(50, 40));
  runtime::ResizeCanvasBacking(kTargetCanvas, QSize(20, 10));
  const QImage *image = runtime::CanvasBackingImage(kTargetCanvas);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(20, 10));
  EXPECT_EQ(image->format(), QImage::Format_RGB32);
  EXPECT_EQ(image->pixel(19, 9), 0xFFFFFFFFu);

  int repaints = 0;
  runtime::SetCanvasRepaintHandler(kTargetCanvas, [&repaints] { ++repaints; });
  // Taken as a starting value, so the later check does not depend on what the sizing above
  // counted.
  const quint64 changes = runtime::GetCanvasChangeCount(kTargetCanvas);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kTargetCanvas)));
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  runtime::Plot(3, 4, kRed);
  EXPECT_EQ(runtime::Point(3, 4), kRed);
  // A plot can be read back at once, but the repaint waits for EndDrawing, so a whole drawing
  // costs one repaint and one change.
  EXPECT_EQ(repaints, 0);
  runtime::EndDrawing();
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(runtime::GetCanvasChangeCount(kTargetCanvas), changes + 1);

  // A resize while drawing: the drawing ends, the content and the canvas state stay.
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kTargetCanvas)));
  runtime::ResizeCanvasBacking(kTargetCanvas, QSize(30, 12));
  EXPECT_FALSE(runtime::IsDrawing());
  // Fetched again because the pointer from before the resize may no longer be valid.
  image = runtime::CanvasBackingImage(kTargetCanvas);
  EXPECT_EQ(image->size(), QSize(30, 12));
  EXPECT_EQ(image->pixel(3, 4), runtime::ColourToQRgb(kRed));
  // The area gained by growing from 20 by 10 to 30 by 12 is filled with opaque white.
  EXPECT_EQ(image->pixel(29, 11), 0xFFFFFFFFu);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kTargetCanvas)));
  // A resized canvas keeps its mode, whereas a picture made anew under its number loses it.
  EXPECT_EQ(runtime::GetDrawingMode(), runtime::DrawingModeOutlined);
  runtime::EndDrawing();

  // An empty size removes the backing picture, and the canvas is back in its state before the
  // first sizing.
  runtime::ResizeCanvasBacking(kTargetCanvas, QSize(0, 0));
  EXPECT_EQ(runtime::CanvasBackingImage(kTargetCanvas), nullptr);
  EXPECT_FALSE(runtime::GetCanvasDrawTarget(kTargetCanvas).isValid());
}

TEST_F(DrawTargetTest, PrinterPageIsATargetWhileItIsHandedOver) {
  EXPECT_FALSE(runtime::GetPrinterDrawTarget().isValid());
  QImage page(40, 30, QImage::Format_RGB32);
  page.fill(Qt::white);
  // The runtime draws straight into this image, which the test owns, so the image has to live
  // until it is taken back below.
  runtime::SetPrinterPageImage(&page);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetPrinterDrawTarget()));
  EXPECT_EQ(runtime::GetOutputWidth(), 40);
  runtime::DrawBox(0, 0, 40, 30, 0x00000000u);
  runtime::DrawBox(10, 10, 5, 5, kRed);
  // The fill spreads from the corner over the connected black area and stops at the red box, which
  // covers 10 to 14 both ways; so pixel 12, 12 stays red.
  runtime::FloodFillArea(0, 0, -1, 0xFF00FF00u);
  EXPECT_EQ(page.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(page.pixel(12, 12), qRgb(255, 0, 0));
  runtime::SetPrinterPageImage(nullptr); // ends the drawing on the page
  EXPECT_FALSE(runtime::IsDrawing());
  EXPECT_FALSE(runtime::GetPrinterDrawTarget().isValid());
}

} // namespace

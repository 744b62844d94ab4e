// Pictures drawn onto pictures: placement, stretching, constant opacity and the clip.
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <gtest/gtest.h>

namespace {

using runtime::Colour;
using testsupport::PictureOnTarget;

constexpr Colour kRed = 0xFF0000FFu;

class PictureDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    source_ = runtime::MakeImage(runtime::kAnyNumber, 2, 2, runtime::kImageDepth24);
    runtime::GetImageHandle(source_)->fill(runtime::ColourToQRgb(kRed));
  }
  void TearDown() override { runtime::DisposeImage(source_); }
  const QImage *source() const { return runtime::GetImageHandle(source_); }
  int source_ = 0;
};

TEST_F(PictureDrawingTest, DrawsAtItsPlaceAndStretchesToTheGivenSize) {
  PictureOnTarget picture(8, 6);
  runtime::DrawImageAt(source(), 1, 1);
  runtime::DrawImageAt(source(), 4, 0, 4, 6);
  EXPECT_EQ(picture.ink(),
            QStringList({"....####", ".##.####", ".##.####", "....####", "....####", "....####"}));
  runtime::DrawImageAt(source(), 0, 0, 0, 3); // no width: nothing
  runtime::DrawImageAt(nullptr, 0, 0);
  EXPECT_EQ(picture.at(0, 0), PictureOnTarget::kWhite);
}

TEST_F(PictureDrawingTest, PicturesHonourTheClipAndTheEdges) {
  PictureOnTarget picture(4, 4);
  runtime::ClipDrawing(0, 0, 3, 3);
  runtime::DrawImageAt(source(), 2, 2);
  runtime::DrawImageAt(source(), -1, -1);
  EXPECT_EQ(picture.ink(), QStringList({"#...", "....", "..#.", "...."}));
}

TEST_F(PictureDrawingTest, BlendedWithAConstantOpacity) {
  struct Case {
    int Opacity;
    int Green; // of white under red
  };
  for (const Case c : {Case{0, 255}, Case{255, 0}, Case{128, 127}, Case{-5, 255}, Case{999, 0}}) {
    PictureOnTarget picture(3, 3, runtime::kImageDepth32);
    runtime::DrawImageBlended(source(), 0, 0, c.Opacity);
    EXPECT_NEAR(runtime::GetGreenPart(picture.at(1, 1)), c.Green, 1) << c.Opacity;
    EXPECT_EQ(runtime::GetRedPart(picture.at(1, 1)), 255) << c.Opacity;
    EXPECT_EQ(runtime::GetAlphaPart(picture.at(1, 1)), 255) << c.Opacity; // target alpha kept
    EXPECT_EQ(picture.at(2, 2), PictureOnTarget::kWhite);
  }
}

TEST_F(PictureDrawingTest, APictureDrawnOntoItselfIsCopiedFirst) {
  PictureOnTarget picture(4, 1);
  runtime::Plot(0, 0, kRed);
  runtime::DrawImageAt(&picture.image(), 1, 0);
  EXPECT_EQ(picture.ink(), QStringList({"##.."}));
}

} // namespace

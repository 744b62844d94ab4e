// Pictures drawn onto pictures: placement, stretching, constant opacity and the clip.
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <gtest/gtest.h>
#include <iterator>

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

// Every source alpha over targets of every kind of channel value, by the picture's own
// alpha alone and with a constant opacity: each colour channel is exactly the rounded mix
// (source x weight + target x (255 - weight) + 127) / 255, the target's alpha stays.
TEST_F(PictureDrawingTest, BlendingByThePicturesAlphaMixesEveryChannelExactly) {
  const QRgb sources[] = {0x00FF8000u, 0x01FF8000u, 0x7F00FF80u, 0x80FFFFFFu,
                          0xB312C4E7u, 0xFE000000u, 0xFF3366CCu, 0x40FF00FFu};
  const QRgb targets[] = {0x80FFFFFFu, 0xFF000000u, 0x00808080u, 0xFF01FE7Fu, 0xC0E0C0A0u};
  const int count = static_cast<int>(std::size(sources));
  const int source = runtime::MakeImage(runtime::kAnyNumber, count, 1, runtime::kImageDepth32);
  for (int x = 0; x < count; ++x) {
    runtime::GetImageHandle(source)->setPixel(x, 0, sources[x]);
  }
  for (const int opacity : {255, 254, 128, 1}) {
    for (const QRgb target : targets) {
      PictureOnTarget picture(count, 1, runtime::kImageDepth32, runtime::ColourFromQRgb(target));
      if (opacity == 255) {
        runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
        runtime::DrawImageAt(runtime::GetImageHandle(source), 0, 0);
      } else {
        runtime::DrawImageBlended(runtime::GetImageHandle(source), 0, 0, opacity);
      }
      for (int x = 0; x < count; ++x) {
        const QRgb s = sources[x];
        const int weight = (qAlpha(s) * opacity + 127) / 255;
        const auto mix = [weight](int under, int over) {
          return (over * weight + under * (255 - weight) + 127) / 255;
        };
        const QRgb expected = qRgba(mix(qRed(target), qRed(s)), mix(qGreen(target), qGreen(s)),
                                    mix(qBlue(target), qBlue(s)), qAlpha(target));
        EXPECT_EQ(picture.image().pixel(x, 0), expected)
            << std::hex << "source " << s << " over " << target << std::dec << " at opacity " << opacity;
      }
    }
  }
  runtime::DisposeImage(source);
}

TEST_F(PictureDrawingTest, APictureDrawnOntoItselfIsCopiedFirst) {
  PictureOnTarget picture(4, 1);
  runtime::Plot(0, 0, kRed);
  runtime::DrawImageAt(&picture.image(), 1, 0);
  EXPECT_EQ(picture.ink(), QStringList({"##.."}));
}

} // namespace

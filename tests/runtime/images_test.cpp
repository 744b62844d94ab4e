// Numbered pictures: making, replacing, copying, scaling and reading them.
#include "runtime/images.h"
#include "tests/runtime/drawing_fixture.h"
#include "tests/support/unknown_numbers.h"

#include <gtest/gtest.h>

namespace {

using runtime::Colour;
using testsupport::PixelOf;

// Black reads the same with red in the low or the high byte, so this value can be compared without
// thinking about byte order.
constexpr int kPicture = 4711;
constexpr int kOther = 4712;
constexpr Colour kOpaqueBlack = 0xFF000000u;

class ImagesTest : public ::testing::Test {
protected:
  // Pictures live in the runtime under their numbers, outside the fixture. Both numbers are
  // disposed of after each test, including tests that made only one of them or already disposed of
  // it.
  void TearDown() override {
    runtime::DisposeImage(kPicture);
    runtime::DisposeImage(kOther);
  }
};

TEST_F(ImagesTest, NewPicturesAreOpaqueBlackInEitherDepth) {
  // The second pass makes its picture under a number still in use, so the fresh size, depth and
  // black pixels must also hold when a picture is replaced.
  for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
    ASSERT_NE(runtime::MakeImage(kPicture, 5, 3, depth), 0) << depth;
    EXPECT_EQ(runtime::GetImageWidth(kPicture), 5);
    EXPECT_EQ(runtime::GetImageHeight(kPicture), 3);
    EXPECT_EQ(runtime::GetImageDepth(kPicture), depth);
    EXPECT_EQ(PixelOf(kPicture, 0, 0), kOpaqueBlack);
    EXPECT_EQ(PixelOf(kPicture, 4, 2), kOpaqueBlack);
  }
  // After the loop the number holds the 32-bit picture, the last one made.
  EXPECT_EQ(runtime::GetImageHandle(kPicture)->format(), QImage::Format_ARGB32); // not premultiplied
}

TEST_F(ImagesTest, AnyNumberHandsOutFreeNumbersAndAFixedNumberIsReplaced) {
  const int first = runtime::MakeImage(runtime::kAnyNumber, 2, 2);
  const int second = runtime::MakeImage(runtime::kAnyNumber, 2, 2);
  EXPECT_GE(first, runtime::kFirstFreeNumber);
  EXPECT_NE(first, second);
  // TearDown knows only the two fixed numbers, so numbers handed out by the runtime must be given
  // back here.
  runtime::DisposeImage(first);
  runtime::DisposeImage(second);

  ASSERT_NE(runtime::MakeImage(kPicture, 2, 2), 0);
  ASSERT_NE(runtime::MakeImage(kPicture, 7, 9, runtime::kImageDepth32), 0);
  EXPECT_EQ(runtime::GetImageWidth(kPicture), 7);
  EXPECT_EQ(runtime::GetImageDepth(kPicture), 32);
  runtime::DisposeImage(kPicture);
  EXPECT_FALSE(runtime::IsImageValid(kPicture));
  EXPECT_EQ(runtime::GetImageHandle(kPicture), nullptr);
  // take() is compared as a whole list: one entry for each lookup that failed, in call order,
  // naming the function and the number.
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_EQ(runtime::GetImageWidth(kPicture), 0);
  EXPECT_EQ(runtime::GetImageDepth(kPicture), 0);
  EXPECT_EQ(unknown.take(), QStringList({"GetImageWidth picture 4711", "GetImageDepth picture 4711"}));
}

TEST_F(ImagesTest, RefusesSizesDepthsAndNumbersItCannotMake) {
  struct Case {
    int Number, Width, Height, Depth;
  };
  // Each case breaks one rule. 100000 x 5 has only 500,000 pixels, so its side length is what gets
  // refused; 30000 x 30000 at 4 bytes a pixel would need 3.6 billion bytes.
  const Case cases[] = {
      {kPicture, 0, 5, 24},      {kPicture, 5, -1, 24},        {kPicture, 5, 5, 16},
      {kPicture, 100000, 5, 32}, {kPicture, 30000, 30000, 32}, {-2, 5, 5, 24},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::MakeImage(c.Number, c.Width, c.Height, c.Depth), 0)
        << c.Number << " " << c.Width << "x" << c.Height << "x" << c.Depth;
    EXPECT_FALSE(runtime::IsImageValid(kPicture));
  }
}

TEST_F(ImagesTest, DuplicateAndRegionCopyKeepPixelsAndDepth) {
  ASSERT_NE(runtime::MakeImage(kPicture, 4, 4, runtime::kImageDepth32), 0);
  // The reference points into the picture held under kPicture, so it may be used only until that
  // number is replaced or disposed of.
  QImage &image = *runtime::GetImageHandle(kPicture);
  // setPixel expects a QRgb with blue in the low byte, hence the conversion: 0x80123456 is stored
  // as 0x80563412.
  image.setPixel(1, 2, runtime::ColourToQRgb(0x80123456u));
  image.setPixel(3, 3, runtime::ColourToQRgb(0x00ABCDEFu)); // alpha 0 keeps its colour

  ASSERT_NE(runtime::DuplicateImage(kPicture, kOther), 0);
  EXPECT_EQ(runtime::GetImageDepth(kOther), 32);
  EXPECT_EQ(PixelOf(kOther, 1, 2), 0x80123456u);
  EXPECT_EQ(PixelOf(kOther, 3, 3), 0x00ABCDEFu);

  // A region reaching past the right and bottom edges: the part outside is black.
  ASSERT_NE(runtime::CopyImageRegion(kPicture, kOther, 1, 2, 4, 3), 0);
  EXPECT_EQ(runtime::GetImageWidth(kOther), 4);
  EXPECT_EQ(runtime::GetImageHeight(kOther), 3);
  // The region starts at (1, 2), so source (1, 2) lands at (0, 0) and (3, 3) at (2, 1). Target
  // column 3 and row 2 would both come from source index 4, outside the 4 x 4 picture.
  EXPECT_EQ(PixelOf(kOther, 0, 0), 0x80123456u);
  EXPECT_EQ(PixelOf(kOther, 2, 1), 0x00ABCDEFu);
  EXPECT_EQ(PixelOf(kOther, 3, 0), kOpaqueBlack);
  EXPECT_EQ(PixelOf(kOther, 0, 2), kOpaqueBlack);

  // A region starting left of and above the picture.
  ASSERT_NE(runtime::CopyImageRegion(kPicture, kOther, -1, -1, 3, 4), 0);
  // Starting at -1 shifts everything right and down by one, so source (1, 2) lands at (2, 3).
  EXPECT_EQ(PixelOf(kOther, 2, 3), 0x80123456u);
  EXPECT_EQ(PixelOf(kOther, 0, 0), kOpaqueBlack);

  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_EQ(runtime::DuplicateImage(9999, kOther), 0);
  EXPECT_EQ(runtime::CopyImageRegion(9999, kOther, 0, 0, 1, 1), 0);
  EXPECT_EQ(unknown.take(), QStringList({"DuplicateImage picture 9999", "CopyImageRegion picture 9999"}));
}

TEST_F(ImagesTest, ScaleImageSmoothOrRaw) {
  ASSERT_NE(runtime::MakeImage(kPicture, 2, 1), 0);
  QImage &image = *runtime::GetImageHandle(kPicture);
  image.setPixel(0, 0, qRgb(0, 0, 0));
  image.setPixel(1, 0, qRgb(255, 255, 255));
  // ScaleImage changes the picture in place, so the unscaled copy has to be taken before the first
  // call.
  ASSERT_NE(runtime::DuplicateImage(kPicture, kOther), 0);

  ASSERT_TRUE(runtime::ScaleImage(kPicture, 8, 2, false));
  EXPECT_EQ(runtime::GetImageWidth(kPicture), 8);
  EXPECT_EQ(runtime::GetImageDepth(kPicture), 24);
  for (int x = 0; x < 8; ++x) {
    // Raw scaling from 2 to 8 columns repeats each source pixel four times: columns 0 to 3 are
    // black, 4 to 7 white.
    EXPECT_EQ(PixelOf(kPicture, x, 1), x < 4 ? 0xFF000000u : 0xFFFFFFFFu) << x;
  }

  ASSERT_TRUE(runtime::ScaleImage(kOther, 8, 2));
  bool between = false; // smooth scaling makes grey steps between black and white
  for (int x = 0; x < 8; ++x) {
    const int red = runtime::GetRedPart(PixelOf(kOther, x, 0));
    // One grey column is enough; the exact steps are left to the smoothing filter.
    between = between || (red > 0 && red < 255);
  }
  EXPECT_TRUE(between);
  EXPECT_FALSE(runtime::ScaleImage(kOther, 0, 2));
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_FALSE(runtime::ScaleImage(9999, 2, 2));
  EXPECT_EQ(unknown.take(), QStringList{"ScaleImage picture 9999"});
}

TEST_F(ImagesTest, ColourHelpersUseRedInTheLowByte) {
  constexpr Colour colour = runtime::MakeRgba(0x12, 0x34, 0x56, 0x78);
  static_assert(colour == 0x78563412u);
  static_assert(runtime::GetRedPart(colour) == 0x12 && runtime::GetGreenPart(colour) == 0x34);
  static_assert(runtime::GetBluePart(colour) == 0x56 && runtime::GetAlphaPart(colour) == 0x78);
  // Only red and blue change places: 0x78563412 becomes 0x78123456, while alpha and green stay
  // put.
  static_assert(runtime::ColourToQRgb(colour) == 0x78123456u);
  static_assert(runtime::ColourFromQRgb(runtime::ColourToQRgb(colour)) == colour);
  EXPECT_EQ(runtime::ColourToQColor(colour), QColor(0x12, 0x34, 0x56, 0x78));
}

} // namespace

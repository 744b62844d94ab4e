// Pictures drawn onto pictures: placement, stretching, constant opacity and the clip.
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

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

// A picture for the drawn runs: transparent pixels of several colours, runs of equal pixels
// longer and shorter than four and eight, every kind of alpha, and rows that are all transparent or all
// drawn.
QImage RunsPicture() {
  constexpr int kWidth = 23;
  constexpr int kHeight = 7;
  const QRgb pixels[] = {0x00FF8000u, 0x11FF0000u, 0x11FF0000u, 0x7F00FF80u, 0xFF3366CCu,
                         0x01FFFFFFu, 0x00000000u, 0xFE000000u, 0x40FF00FFu, 0xB312C4E7u};
  QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t run = static_cast<std::size_t>((x / (1 + y % 5) + 3 * y) % std::size(pixels));
      picture.setPixel(x, y, y == 2 ? 0x00123456u : y == 5 ? 0x11FF0000u : pixels[run]);
    }
  }
  return picture;
}

// What `draw` writes onto a target of `depth` with a varied page (colours and, on a 32-bit
// target, alphas), inside `clip` when it has one.
template <typename Draw> QImage DrawnOntoAPage(int depth, std::optional<QRect> clip, Draw draw) {
  constexpr int kWidth = 30;
  constexpr int kHeight = 12;
  PictureOnTarget target(kWidth, kHeight, depth, 0x80FFFFFFu);
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  for (int y = 0; y < kHeight; y += 3) {
    runtime::DrawLineBetween(0, y, kWidth - 1, y, 0xC0E0C0A0u + static_cast<Colour>(y));
  }
  for (int x = 0; x < kWidth; x += 4) {
    runtime::Plot(x, x % kHeight, 0xFF01FE7Fu);
  }
  if (clip) {
    runtime::ClipDrawing(clip->x(), clip->y(), clip->width(), clip->height());
  }
  draw();
  return target.image().copy();
}

// What blending `picture` at `at` writes onto the page: through its drawn runs, or as it is.
QImage BlendOnto(const QImage &picture, const runtime::DrawnRuns *runs, QPoint at, int depth,
                 std::optional<QRect> clip) {
  return DrawnOntoAPage(depth, clip, [&] {
    runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
    if (runs != nullptr) {
      runtime::DrawImageAt(&picture, *runs, at.x(), at.y(), picture.width(), picture.height());
    } else {
      runtime::DrawImageAt(&picture, at.x(), at.y());
    }
  });
}

// Blending the drawn runs writes, pixel for pixel, what blending the picture writes: at every
// place, partly off the target and inside a clip, on 24- and 32-bit targets.
TEST_F(PictureDrawingTest, BlendingThePicturesDrawnRunsWritesWhatBlendingThePictureWrites) {
  const QImage picture = RunsPicture();
  const runtime::DrawnRuns runs = runtime::MakeDrawnRuns(picture);
  ASSERT_TRUE(runtime::AreDrawnRunsOf(runs, picture));
  for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 2), QPoint(-5, -3), QPoint(20, 8), QPoint(-30, 0)}) {
      for (const std::optional<QRect> clip :
           {std::optional<QRect>(), std::optional<QRect>(QRect(6, 3, 9, 5))}) {
        EXPECT_EQ(BlendOnto(picture, &runs, at, depth, clip), BlendOnto(picture, nullptr, at, depth, clip))
            << "at " << at.x() << ", " << at.y() << " on depth " << depth << (clip ? " clipped" : "");
      }
    }
  }
}

// Runs made before the picture changed, or made from another picture, are never blended:
// the picture is blended as it is now.
TEST_F(PictureDrawingTest, RunsOfThePictureAsItWasAreNotBlended) {
  QImage picture = RunsPicture();
  const runtime::DrawnRuns before = runtime::MakeDrawnRuns(picture);
  const QImage other = RunsPicture();
  const runtime::DrawnRuns ofOther = runtime::MakeDrawnRuns(other);
  picture.setPixel(0, 2, 0xFF0000FFu); // drawn where the row was transparent
  picture.setPixel(7, 0, 0x00000000u); // cleared where it was drawn
  EXPECT_FALSE(runtime::AreDrawnRunsOf(before, picture));
  EXPECT_FALSE(runtime::AreDrawnRunsOf(ofOther, picture));
  const QImage expected = BlendOnto(picture, nullptr, QPoint(2, 1), runtime::kImageDepth24, std::nullopt);
  for (const runtime::DrawnRuns *stale : {&before, &ofOther}) {
    EXPECT_EQ(BlendOnto(picture, stale, QPoint(2, 1), runtime::kImageDepth24, std::nullopt), expected);
  }
  picture.fill(Qt::transparent);
  EXPECT_EQ(BlendOnto(picture, &before, QPoint(2, 1), runtime::kImageDepth24, std::nullopt),
            BlendOnto(picture, nullptr, QPoint(2, 1), runtime::kImageDepth24, std::nullopt));
}

// The runs stand only for a blend: another drawing mode, or another size, draws the picture.
TEST_F(PictureDrawingTest, DrawnRunsServeOnlyABlendAtThePicturesOwnSize) {
  const QImage picture = RunsPicture();
  const runtime::DrawnRuns runs = runtime::MakeDrawnRuns(picture);
  for (const int mode : {runtime::DrawingModeDefault, runtime::DrawingModeAllChannels,
                         runtime::DrawingModeAlphaChannel, runtime::DrawingModeAlphaBlend}) {
    for (const QSize size : {picture.size(), QSize(30, 5)}) {
      const auto draw = [&](const runtime::DrawnRuns *withRuns) {
        return DrawnOntoAPage(runtime::kImageDepth32, std::nullopt, [&] {
          runtime::SetDrawingMode(mode);
          if (withRuns != nullptr) {
            runtime::DrawImageAt(&picture, *withRuns, 1, 1, size.width(), size.height());
          } else {
            runtime::DrawImageAt(&picture, 1, 1, size.width(), size.height());
          }
        });
      };
      EXPECT_EQ(draw(&runs), draw(nullptr)) << "mode " << mode << " width " << size.width();
    }
  }
}

// A varied picture of 11 x 7 (rows of an odd width): 24-bit, or 32-bit with every kind of alpha.
QImage CopiedPicture(QImage::Format format) {
  constexpr int kWidth = 11;
  constexpr int kHeight = 7;
  const QRgb alphas[] = {0x00000000u, 0x01000000u, 0x7F000000u, 0xFE000000u, 0xFF000000u};
  QImage picture(kWidth, kHeight, format);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const QRgb colour = (static_cast<QRgb>(x * 23 + y) << 16) | (static_cast<QRgb>(y * 37) << 8) |
                          static_cast<QRgb>(x * y * 5 + 1);
      picture.setPixel(x, y, (colour & 0x00FFFFFFu) | alphas[(x + y) % std::size(alphas)]);
    }
  }
  return picture;
}

// True when the two pictures hold the same bytes, the unused alpha byte of a 24-bit picture
// too (QImage's comparison skips it; the board's canvas keeps it at 0xFF).
bool HaveTheSameBytes(const QImage &a, const QImage &b) {
  if (a.size() != b.size() || a.format() != b.format()) {
    return false;
  }
  const auto rowBytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) {
      return false;
    }
  }
  return true;
}

// What a copy in `mode` makes of target pixel `under` from source pixel `over` (as 32 bits).
QRgb CopiedPixel(int mode, QRgb under, QRgb over, bool targetAlpha) {
  constexpr QRgb kAlpha = 0xFF000000u;
  if (mode == runtime::DrawingModeAllChannels) {
    return targetAlpha ? over : over | kAlpha;
  }
  if (mode == runtime::DrawingModeAlphaChannel) {
    return targetAlpha ? (under & ~kAlpha) | (over & kAlpha) : under;
  }
  return (under & kAlpha) | (over & ~kAlpha);
}

// A picture copied without a blend writes exactly the copied pixels inside the target and the
// clip, and nothing else: at every place (inside, partly off each edge, fully off), with and
// without a clip, in each copying mode, from 24- and 32-bit pictures onto 24- and 32-bit
// targets. A 24-bit picture copies as its 32-bit conversion does.
TEST_F(PictureDrawingTest, CopiedPicturesWriteExactlyTheirPixelsInsideTheClip) {
  const QRect page(0, 0, 30, 12);
  const QPoint places[] = {QPoint(3, 2), QPoint(-4, 3),  QPoint(25, 3), QPoint(5, -3),
                           QPoint(5, 9), QPoint(-3, -2), QPoint(40, 0), QPoint(-20, -20)};
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
    const QImage picture = CopiedPicture(format);
    const QImage asDrawn = picture.convertToFormat(QImage::Format_ARGB32);
    for (const int mode :
         {runtime::DrawingModeDefault, runtime::DrawingModeAllChannels, runtime::DrawingModeAlphaChannel}) {
      for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
        for (const std::optional<QRect> clip :
             {std::optional<QRect>(), std::optional<QRect>(QRect(6, 3, 9, 5))}) {
          const QImage before = DrawnOntoAPage(depth, clip, [] {});
          const bool targetAlpha = before.format() == QImage::Format_ARGB32;
          for (const QPoint at : places) {
            const QImage drawn = DrawnOntoAPage(depth, clip, [&] {
              runtime::SetDrawingMode(mode);
              runtime::DrawImageAt(&picture, at.x(), at.y());
            });
            const QRect written = QRect(at, picture.size()) & page & clip.value_or(page);
            QImage expected = before;
            for (int y = written.top(); y <= written.bottom(); ++y) {
              for (int x = written.left(); x <= written.right(); ++x) {
                expected.setPixel(x, y,
                                  CopiedPixel(mode, before.pixel(x, y), asDrawn.pixel(x - at.x(), y - at.y()),
                                              targetAlpha));
              }
            }
            EXPECT_EQ(drawn, expected) << "format " << format << " mode " << mode << " depth " << depth
                                       << " at " << at.x() << ", " << at.y() << (clip ? " clipped" : "");
            EXPECT_TRUE(HaveTheSameBytes(drawn, expected))
                << "format " << format << " mode " << mode << " depth " << depth << " at " << at.x() << ", "
                << at.y() << (clip ? " clipped" : "");
          }
        }
      }
    }
  }
}

} // namespace

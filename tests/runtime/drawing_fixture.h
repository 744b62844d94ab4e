#pragma once
// Helpers of the drawing tests: small pictures opened for drawing and their pixels as
// text, one character per pixel, so an expected shape reads like a picture.
#include "runtime/colours.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The pixel at (x, y) of a picture as 0xAABBGGRR.
inline runtime::Colour PixelOf(int picture, int x, int y) {
  const QImage *image = runtime::GetImageHandle(picture);
  return image ? runtime::ColourFromQRgb(image->pixel(x, y)) : 0;
}

// The rows of a picture: '#' where the pixel's colour channels differ from `background`
// (its alpha ignored), '.' elsewhere.
inline QStringList InkRows(const QImage &image, runtime::Colour background) {
  QStringList rows;
  const QRgb paper = runtime::ColourToQRgb(background) & 0x00FFFFFFu;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    for (int x = 0; x < image.width(); ++x) {
      row += (image.pixel(x, y) & 0x00FFFFFFu) == paper ? QLatin1Char('.') : QLatin1Char('#');
    }
    rows << row;
  }
  return rows;
}

inline QStringList InkRows(int picture, runtime::Colour background) {
  const QImage *image = runtime::GetImageHandle(picture);
  return image ? InkRows(*image, background) : QStringList();
}

// The inked pixels of a picture as a set of points.
inline std::vector<QPoint> InkPoints(const QImage &image, runtime::Colour background) {
  std::vector<QPoint> points;
  const QRgb paper = runtime::ColourToQRgb(background) & 0x00FFFFFFu;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0x00FFFFFFu) != paper) {
        points.emplace_back(x, y);
      }
    }
  }
  return points;
}

// A picture of the given size filled with one colour (all four channels) and opened for
// raster drawing; the drawing ends and the picture goes with the fixture.
class PictureOnTarget {
public:
  static constexpr runtime::Colour kWhite = 0xFFFFFFFFu;

  PictureOnTarget(int width, int height, int depth = runtime::kImageDepth32, runtime::Colour fill = kWhite) {
    number_ = runtime::MakeImage(runtime::kAnyNumber, width, height, depth);
    runtime::GetImageHandle(number_)->fill(runtime::ColourToQRgb(fill));
    EXPECT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(number_)));
  }
  ~PictureOnTarget() {
    runtime::EndDrawing();
    runtime::DisposeImage(number_);
  }
  PictureOnTarget(const PictureOnTarget &) = delete;
  PictureOnTarget &operator=(const PictureOnTarget &) = delete;

  int number() const { return number_; }
  const QImage &image() const { return *runtime::GetImageHandle(number_); }
  runtime::Colour at(int x, int y) const { return PixelOf(number_, x, y); }
  QStringList ink(runtime::Colour background = kWhite) const { return InkRows(number_, background); }

private:
  int number_ = 0;
};

} // namespace testsupport

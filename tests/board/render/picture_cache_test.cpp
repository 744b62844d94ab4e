// The decoded-picture cache: a file is decoded once while its time and size stay, again
// when either changes or a writer forgets it; missing and damaged files give no picture;
// resampled copies are made once per size and look as the runtime's own resampling.
#include "board/render/picture_cache.h"
#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using board::PictureCacheWork;

constexpr QRgb kOpaqueRed = 0xFFFF0000u;
constexpr QRgb kOpaqueBlue = 0xFF0000FFu;
constexpr QRgb kHalfGreen = 0x8000FF00u;

// A picture file of one colour; a BMP file's size depends on the picture's size only.
QByteArray PictureFileOf(QSize size, QRgb fill, const char *format = "PNG") {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

// Sets the file's modification time, so that a test chooses whether a rewrite shows.
void SetModified(const QString &path, const QDateTime &when) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

class PictureCache : public ::testing::Test {
public:
  void SetUp() override { board::ClearPictureCache(); }
  void TearDown() override { board::ClearPictureCache(); }

  testsupport::TempFolder folder_;
  const QDateTime then_ = QDateTime::fromSecsSinceEpoch(1'700'000'000);
};

TEST_F(PictureCache, AFileIsDecodedOnceWhileItsTimeAndSizeStay) {
  const QString path = folder_.write("a.png", PictureFileOf({8, 6}, kOpaqueRed));
  const QImage first = board::CachedPicture(path);
  const QImage second = board::CachedPicture(path);
  ASSERT_EQ(first.size(), QSize(8, 6));
  EXPECT_EQ(first.pixel(3, 3), kOpaqueRed);
  EXPECT_EQ(second, first);
  EXPECT_EQ(board::PictureCacheWorkDone(), (PictureCacheWork{1, 0}));
}

TEST_F(PictureCache, AChangedFileIsDecodedAnew) {
  struct Case {
    const char *Name;
    QSize NewSize; // the rewritten picture
    bool KeepTime; // the rewrite keeps the old modification time
    bool Forget;   // the writer forgets the file
  };
  const Case cases[] = {
      {"another size of file", {9, 6}, true, false},
      {"another time, same size", {8, 6}, false, false},
      {"same time and size, forgotten by its writer", {8, 6}, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    board::ClearPictureCache();
    const QString path = folder_.write("b.bmp", PictureFileOf({8, 6}, kOpaqueRed, "BMP"));
    SetModified(path, then_);
    ASSERT_EQ(board::CachedPicture(path).pixel(0, 0), kOpaqueRed);
    folder_.write("b.bmp", PictureFileOf(c.NewSize, kOpaqueBlue, "BMP"));
    SetModified(path, c.KeepTime ? then_ : then_.addSecs(1));
    if (c.Forget) {
      board::ForgetCachedPicture(path);
    }
    const QImage now = board::CachedPicture(path);
    EXPECT_EQ(now.pixel(0, 0), kOpaqueBlue);
    EXPECT_EQ(board::PictureCacheWorkDone().Decodes, 2);
  }
}

TEST_F(PictureCache, MissingAndDamagedFilesGiveNoPictureAndAreNotDecodedOverAndOver) {
  const QString damaged = folder_.write("damaged.png", PictureFileOf({8, 6}, kOpaqueRed).left(40));
  const QString missing = folder_.file("missing.png");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(board::CachedPicture(damaged).isNull());
    EXPECT_TRUE(board::CachedScaledPicture(damaged, {4, 3}).isNull());
    EXPECT_TRUE(board::CachedPicture(missing).isNull());
    EXPECT_TRUE(board::CachedScaledPicture(missing, {4, 3}).isNull());
    EXPECT_TRUE(board::CachedPicture(folder_.path()).isNull()) << "a folder is no picture";
  }
  EXPECT_EQ(board::PictureCacheWorkDone(), (PictureCacheWork{1, 0}));
  // A missing file that appears later is found.
  folder_.write("missing.png", PictureFileOf({2, 2}, kOpaqueBlue));
  EXPECT_EQ(board::CachedPicture(missing).pixel(1, 1), kOpaqueBlue);
}

TEST_F(PictureCache, ResampledCopiesAreMadeOncePerSizeAndMatchTheRuntimesResampling) {
  // A picture with alpha stays 32-bit through the resampling, as the runtime's does.
  QImage source(40, 20, QImage::Format_ARGB32);
  source.fill(kHalfGreen);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      source.setPixel(x, y, kOpaqueRed);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  source.save(&buffer, "PNG");
  const QString path = folder_.write("c.png", bytes);

  const QSize sizes[] = {{10, 5}, {10, 5}, {17, 31}, {40, 20}, {10, 5}};
  for (const QSize size : sizes) {
    const QImage scaled = board::CachedScaledPicture(path, size);
    ASSERT_EQ(scaled.size(), size);
    const int expected = runtime::LoadImageFile(runtime::kAnyNumber, path);
    ASSERT_NE(expected, 0);
    ASSERT_TRUE(runtime::ScaleImage(expected, size.width(), size.height()));
    EXPECT_EQ(scaled, *runtime::GetImageHandle(expected)) << size.width() << " x " << size.height();
    runtime::DisposeImage(expected);
  }
  EXPECT_EQ(board::PictureCacheWorkDone(), (PictureCacheWork{1, 3}));
  EXPECT_TRUE(board::CachedScaledPicture(path, {0, 5}).isNull());
  EXPECT_TRUE(board::CachedScaledPicture(path, {5, -1}).isNull());
}

TEST_F(PictureCache, OnlyTheLastFewSizesOfAPictureAreKept) {
  const QString path = folder_.write("d.png", PictureFileOf({30, 30}, kOpaqueRed));
  for (int side = 1; side <= board::kScaledCopiesPerPicture + 1; ++side) {
    board::CachedScaledPicture(path, {side, side});
  }
  const int scales = board::kScaledCopiesPerPicture + 1;
  EXPECT_EQ(board::PictureCacheWorkDone().Scales, scales);
  board::CachedScaledPicture(path, {board::kScaledCopiesPerPicture + 1, board::kScaledCopiesPerPicture + 1});
  EXPECT_EQ(board::PictureCacheWorkDone().Scales, scales) << "the newest size is kept";
  board::CachedScaledPicture(path, {1, 1});
  EXPECT_EQ(board::PictureCacheWorkDone().Scales, scales + 1) << "the oldest size went";
  EXPECT_GT(board::PictureCacheBytesHeld(), 0);
  board::ClearPictureCache();
  EXPECT_EQ(board::PictureCacheBytesHeld(), 0);
}

// The bytes held follow every change: a decode, a copy, a copy pushed out by a newer size, a
// file decoded anew (its copies go), a file gone missing and a file forgotten. Each 32-bit
// pixel is four bytes.
TEST_F(PictureCache, TheBytesHeldAreThoseOfThePicturesAndCopiesKept) {
  const QString a = folder_.write("a.bmp", PictureFileOf({10, 10}, kOpaqueRed, "BMP"));
  const QString b = folder_.write("b.bmp", PictureFileOf({20, 10}, kOpaqueRed, "BMP"));
  SetModified(a, then_);
  board::CachedPicture(a);
  EXPECT_EQ(board::PictureCacheBytesHeld(), 400);
  board::CachedScaledPicture(a, {5, 4});
  EXPECT_EQ(board::PictureCacheBytesHeld(), 400 + 80);
  board::CachedScaledPicture(b, {2, 2});
  EXPECT_EQ(board::PictureCacheBytesHeld(), 480 + 800 + 16);
  folder_.write("a.bmp", PictureFileOf({6, 6}, kOpaqueBlue, "BMP"));
  SetModified(a, then_.addSecs(1));
  board::CachedPicture(a);
  EXPECT_EQ(board::PictureCacheBytesHeld(), 144 + 816) << "a's copy went with its old picture";
  for (int side = 3; side < 3 + board::kScaledCopiesPerPicture; ++side) {
    board::CachedScaledPicture(b, {side, side});
  }
  EXPECT_EQ(board::PictureCacheBytesHeld(), 144 + 800 + 36 + 64 + 100 + 144) << "b's oldest copy went";
  ASSERT_TRUE(QFile::remove(b));
  EXPECT_TRUE(board::CachedPicture(b).isNull());
  EXPECT_EQ(board::PictureCacheBytesHeld(), 144);
  board::ForgetCachedPicture(a);
  EXPECT_EQ(board::PictureCacheBytesHeld(), 0);
}

} // namespace

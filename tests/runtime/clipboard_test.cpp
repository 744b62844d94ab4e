/*
 * Sends a text and a picture through the clipboard and reads them back, then checks the answers of
 * an empty clipboard. The picture is drawn under one number, copied, and fetched under another
 * number or a free one, at the depth the fetch names. Clearing the clipboard comes last, because a
 * failed fetch must leave the picture already held under the target number alone.
 */
#include "runtime/clipboard.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSource = 704;
constexpr int kPasted = 408;

TEST(Clipboard, TextRoundTrip) {
  runtime::CopyTextToClipboard(QStringLiteral("∠ 45°"));
  EXPECT_EQ(runtime::GetClipboardText(), "∠ 45°");
  runtime::ClearClipboard();
  EXPECT_TRUE(runtime::GetClipboardText().isEmpty());
}

TEST(Clipboard, PictureRoundTripAtTheDepthAskedFor) {
  ASSERT_NE(runtime::MakeImage(kSource, 30, 20), 0);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kSource)));
  runtime::DrawBox(0, 0, 30, 20, 0xFFFFFFFFu);
  // A green patch on white, so that one pixel inside it and one outside show that content and
  // place survived.
  runtime::DrawBox(5, 5, 3, 3, 0xFF00FF00u);
  runtime::EndDrawing();
  ASSERT_TRUE(runtime::CopyImageToClipboard(kSource));
  EXPECT_TRUE(runtime::ClipboardHasImage());

  ASSERT_NE(runtime::GetClipboardImage(kPasted, runtime::kImageDepth32), 0);
  EXPECT_EQ(runtime::GetImageDepth(kPasted), runtime::kImageDepth32);
  const QImage *pasted = runtime::GetImageHandle(kPasted);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->size(), QSize(30, 20));
  EXPECT_EQ(pasted->pixel(6, 6), qRgb(0, 255, 0));
  EXPECT_EQ(pasted->pixel(20, 10), qRgb(255, 255, 255));
  // With no number given, the result is the number chosen instead of a plain success value.
  const int free = runtime::GetClipboardImage(runtime::kAnyNumber, runtime::kImageDepth24);
  EXPECT_GE(free, runtime::kFirstFreeNumber);
  EXPECT_EQ(runtime::GetImageDepth(free), runtime::kImageDepth24);

  runtime::ClearClipboard();
  EXPECT_FALSE(runtime::ClipboardHasImage());
  EXPECT_EQ(runtime::GetClipboardImage(kPasted, runtime::kImageDepth32), 0) << "no picture on the clipboard";
  EXPECT_TRUE(runtime::IsImageValid(kPasted)) << "and the old picture stays";
  EXPECT_FALSE(runtime::CopyImageToClipboard(9999)) << "no such picture";
  for (const int picture : {kSource, kPasted, free}) {
    runtime::DisposeImage(picture);
  }
}

} // namespace

/*
 * Checks the exact bytes of an encoded 2 by 2 picture, whose twelve channel values all differ so
 * that a swapped row, column or channel shows up.
 */
#include "iconextract/icon_bitmap.h"

#include <gtest/gtest.h>

namespace {

// A picture whose width needs row padding: 2 pixels give 6 bytes, padded to 8.
TEST(IconBitmap, RowsAreStoredBottomUpInBlueGreenRedWithPadding) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0x11, 0x22, 0x33));
  picture.setPixel(1, 0, qRgb(0x44, 0x55, 0x66));
  picture.setPixel(0, 1, qRgb(0x77, 0x88, 0x99));
  picture.setPixel(1, 1, qRgb(0xAA, 0xBB, 0xCC));

  const QByteArray bytes = iconextract::EncodeIconBitmap(picture);
  // A wrong size ends the test here, before the fixed offsets below are read.
  ASSERT_EQ(bytes.size(), iconextract::kBitmapHeaderSize + 2 * 8);
  // Low byte of the little-endian file size: 54 + 16 = 70 fits in one byte.
  EXPECT_EQ(static_cast<unsigned char>(bytes[2]), iconextract::kBitmapHeaderSize + 2 * 8);
  EXPECT_EQ(static_cast<unsigned char>(bytes[34]), 2 * 8);
  const QByteArray rows = bytes.mid(iconextract::kBitmapHeaderSize);
  // Pixel (0, 1), red 77, green 88, blue 99, comes first as 998877; two zero bytes fill each row
  // to 8.
  const QByteArray expected = QByteArray::fromHex("998877ccbbaa0000" // bottom row first
                                                  "332211665544"
                                                  "0000");
  EXPECT_EQ(rows.toHex(), expected.toHex());
}

} // namespace

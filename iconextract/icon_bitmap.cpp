/*
 * Turns a picture into the bytes of a bitmap file. EncodeIconBitmap brings the pixels to a known
 * layout and then appends headers and rows strictly in file order, with BitmapStride setting both
 * the size fields and the row padding. The integer helpers write the low byte first, so the result
 * does not depend on the byte order of the machine.
 */
#include "iconextract/icon_bitmap.h"

#include <cstdint>

namespace iconextract {

namespace {

constexpr int kInfoHeaderSize = 40;
constexpr int kBytesPerPixel = 3;
constexpr int kBitsPerPixel = 24;
constexpr int kRowAlignment = 4;
constexpr std::uint16_t kPlanes = 1;
constexpr std::uint32_t kNoCompression = 0;

void AppendUint16(QByteArray &out, std::uint16_t value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void AppendUint32(QByteArray &out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.append(static_cast<char>((value >> shift) & 0xFF));
  }
}

} // namespace

int BitmapStride(int width) {
  // Integer division rounds up to the next multiple: width 15 needs 45 bytes and gives 48 / 4 * 4
  // = 48, while width 16 needs 48 and stays at 48.
  return (kBytesPerPixel * width + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

QByteArray EncodeIconBitmap(const QImage &picture) {
  // The cast to QRgb below relies on this 32-bit format. A null picture has no rows and yields the
  // headers alone.
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const int width = pixels.width();
  const int height = pixels.height();
  const int stride = BitmapStride(width);
  const auto pixelBytes = static_cast<std::uint32_t>(stride * height);

  QByteArray out;
  out.reserve(kBitmapHeaderSize + static_cast<int>(pixelBytes));
  // File header.
  out.append("BM", 2);
  // Size of the whole file: 54 + 48 * 16 = 822 for a 16 x 16 picture.
  AppendUint32(out, kBitmapHeaderSize + pixelBytes);
  AppendUint16(out, 0);
  AppendUint16(out, 0);
  AppendUint32(out, kBitmapHeaderSize);
  // Information header; a positive height means the rows are stored bottom-up.
  AppendUint32(out, kInfoHeaderSize);
  AppendUint32(out, static_cast<std::uint32_t>(width));
  AppendUint32(out, static_cast<std::uint32_t>(height));
  AppendUint16(out, kPlanes);
  AppendUint16(out, kBitsPerPixel);
  AppendUint32(out, kNoCompression);
  AppendUint32(out, pixelBytes);
  AppendUint32(out, 0); // horizontal pixels per metre
  AppendUint32(out, 0); // vertical pixels per metre
  AppendUint32(out, 0); // colours used
  AppendUint32(out, 0); // important colours

  // Between 0 and 3 bytes: 48 - 45 = 3 for width 15.
  const int padding = stride - kBytesPerPixel * width;
  for (int y = height - 1; y >= 0; --y) {
    const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out.append(static_cast<char>(qBlue(row[x])));
      out.append(static_cast<char>(qGreen(row[x])));
      out.append(static_cast<char>(qRed(row[x])));
    }
    out.append(padding, '\0');
  }
  return out;
}

} // namespace iconextract

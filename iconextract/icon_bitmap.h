#pragma once
// The picture form of the saved icons: an uncompressed 24-bit Windows bitmap (kept under
// the ".ico" name the icon folder has always used), written byte by byte so that every
// header field is exactly what readers of the folder expect.
#include <QByteArray>
#include <QImage>

namespace iconextract {

// Width and height of every saved icon.
constexpr int kIconSize = 16;

// Size of the file header plus the information header; the pixel rows start here.
constexpr int kBitmapHeaderSize = 54;

// Bytes of one pixel row: 3 per pixel, padded to a multiple of 4.
int BitmapStride(int width);

// The complete bitmap file of a picture: the two headers, then the pixel rows bottom row
// first, each pixel blue, green, red. Alpha is dropped (the picture is expected to be
// opaque already). A 16 x 16 picture gives 822 bytes.
QByteArray EncodeIconBitmap(const QImage &picture);

} // namespace iconextract

#pragma once
// Picture files. PNG, JPEG and TIFF go through libpng, libjpeg and libtiff; BMP, ICO and
// TGA through Qt's image readers and writers, the TGA kinds Qt does not read (run-length
// encoded, grey, colour-mapped, 16-bit) through the stb image library. The kind of a file is
// recognised by its first bytes (TGA, which has none, by the name's extension).
//
// Files may come from anywhere: a damaged or hostile file gives result 0, never a crash,
// and no picture is allocated before its size has been checked (see images.h).
#include <QImage>
#include <QString>

namespace runtime {

// Formats of SaveImageFile.
enum ImageFileFormat : int {
  ImageFormatBmp = 0, // 24-bit Windows bitmap, no alpha
  ImageFormatJpeg = 1,
  ImageFormatPng = 2,
  ImageFormatIco = 3,
};
constexpr int kDefaultJpegQuality = 70; // 0 to 100

// Loads a picture file into picture `number` (-1 for a free number). Pictures with an
// alpha channel become 32-bit pictures, all others 24-bit. Results as MakeImage.
int LoadImageFile(int number, const QString &path);

// Saves picture `number`. PNG keeps the alpha of 32-bit pictures; JPEG is 8-bit RGB at
// the given quality; BMP is 24-bit. Returns false when nothing usable was written.
bool SaveImageFile(int number, const QString &path, int format, int quality = kDefaultJpegQuality);

// Saves a PNG whose rows are unfiltered, for the pictures the build writes into the program
// folder (screenshots, rendered icons and logo): with their large one-coloured areas they come
// out smaller than filtered and are read in about half the time.
bool SaveUnfilteredPng(const QImage &picture, const QString &path);

} // namespace runtime

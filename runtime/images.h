#pragma once
// Numbered pictures.
//
// A picture is addressed by a number the program chooses; the rules for numbers, free
// numbers and results are those of every numbered object (runtime/core/numbered.h). Pictures are 24-bit
// (QImage::Format_RGB32) or 32-bit (QImage::Format_ARGB32, not premultiplied: drawing in mode 0 keeps the
// alpha of every pixel, also of fully transparent ones).
#include "runtime/colours.h"
#include "runtime/core/numbered.h"

#include <QImage>
#include <QString>
#include <functional>

namespace runtime {

constexpr int kImageDepth24 = 24;
constexpr int kImageDepth32 = 32;
// No picture is made larger than this (each side, and all pixels together).
constexpr int kMaxImageSide = 32768;
constexpr qint64 kMaxImagePixels = 64LL * 1024 * 1024;

// Makes a picture of width x height pixels; depth 24 or 32. A 24-bit picture starts
// black, a 32-bit picture opaque black (0xFF000000).
int MakeImage(int number, int width, int height, int depth = kImageDepth24);
void DisposeImage(int number);
bool IsImageValid(int number);

// Copies picture `source` (contents and depth) into picture `number`.
int DuplicateImage(int source, int number);
// Copies the region (x, y, width, height) of picture `source` into a new picture
// `number` of the same depth; parts outside the source come out black.
int CopyImageRegion(int source, int number, int x, int y, int width, int height);
// Resamples a picture to width x height; smooth unless `smooth` is false (nearest pixel).
bool ScaleImage(int number, int width, int height, bool smooth = true);

int GetImageWidth(int number);  // 0 for no picture
int GetImageHeight(int number); // 0 for no picture
int GetImageDepth(int number);  // 24, 32, or 0 for no picture

// The picture itself, for drawing it, showing it in a control or saving it; null when
// the number holds no picture. The pointer stays valid until the picture is disposed or
// made again.
QImage *GetImageHandle(int number);

// Leaves picture `number` to be made by `make` when the program first names it; making or
// disposing of the picture otherwise first drops `make`.
void MakeImageOnFirstNeed(int number, std::function<void()> make);

// Puts a ready QImage under a number (converted to Format_RGB32 for depth 24 or to
// Format_ARGB32 for depth 32); used by the picture loaders. Same results as MakeImage.
int StoreImage(int number, QImage image, int depth);

// True when width x height is a size the runtime will allocate.
bool IsImageSizeAllowed(qint64 width, qint64 height);

// Test hook: the next `count` calls of MakeImage fail as if the memory ran out (result 0,
// nothing made); 0 ends the failures.
void FailNextImageAllocations(int count);

} // namespace runtime

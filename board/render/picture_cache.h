#pragma once
// Decoded picture files kept between renders. A full render draws every picture and money
// piece of the page; decoding and resampling each file every time would make a page with
// a few large photos slow to zoom or scroll. A file is known by its path, its modification
// time and its size: when either of the two changes, the file is decoded anew. Each
// picture also keeps a few resampled copies, one per target size.
//
// The cache never touches the numbered pictures: what it hands out are shared copies
// (QImage is implicitly shared), valid however long the caller keeps them.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace board {

// Decoded and resampled pictures together are kept below this many bytes; the pictures
// used longest ago go first. The picture just asked for always stays.
inline constexpr std::int64_t kPictureCacheBytes = 256LL * 1024 * 1024;
// Resampled copies kept per picture (one per zoom level is the common case).
inline constexpr int kScaledCopiesPerPicture = 4;

// The picture of the file at `path`, decoded as runtime::LoadImageFile decodes it (32-bit
// when the file has an alpha channel, else 24-bit); a null picture when the file is
// missing or cannot be decoded. A file that could not be decoded is not tried again while
// it stays the same.
QImage CachedPicture(const QString &path);

// The same picture resampled smoothly to `size` (both sides at least 1); a null picture
// when the file gives none or the size is not one the runtime allocates.
QImage CachedScaledPicture(const QString &path, QSize size);

// Forgets one file, for a writer that has just replaced it (its time and size might not
// have changed).
void ForgetCachedPicture(const QString &path);
// Forgets every file.
void ClearPictureCache();

// How often the cache has decoded a file and resampled a picture since it was last
// cleared: what the cache saves is seen in these.
struct PictureCacheWork {
  int Decodes = 0;
  int Scales = 0;
  bool operator==(const PictureCacheWork &) const = default;
};
PictureCacheWork PictureCacheWorkDone();
// The bytes the cache holds now.
std::int64_t PictureCacheBytesHeld();

} // namespace board

#include "board/render/picture_cache.h"

#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace board {

namespace {

// What identifies one state of a file.
struct FileStamp {
  qint64 ModifiedSeconds = 0;
  qint64 ModifiedNanoseconds = 0;
  qint64 Size = 0;
  bool operator==(const FileStamp &) const = default;
};

// The stamp of a regular file, read with one status call (no local-time conversion: the
// check runs for every picture on every render); none when there is no such file.
std::optional<FileStamp> StampOfFile(const QString &path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileStamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

struct ScaledCopy {
  QSize Size;
  QImage Picture;
  std::uint64_t LastUse = 0;
};

struct CachedFile {
  FileStamp Stamp;
  QImage Picture; // null when the file could not be decoded
  std::vector<ScaledCopy> Copies;
  std::uint64_t LastUse = 0;
};

struct PictureCacheState {
  std::map<QString, CachedFile> Files;
  std::int64_t Bytes = 0; // of every file's pictures together, kept as they change
  std::uint64_t UseClock = 0;
  PictureCacheWork Work;
};

PictureCacheState &Cache() {
  static PictureCacheState state;
  return state;
}

std::int64_t BytesOf(const CachedFile &file) {
  std::int64_t bytes = file.Picture.sizeInBytes();
  for (const ScaledCopy &copy : file.Copies) {
    bytes += copy.Picture.sizeInBytes();
  }
  return bytes;
}

// Drops one file's entry and its bytes.
void EraseEntry(std::map<QString, CachedFile>::iterator entry) {
  PictureCacheState &cache = Cache();
  cache.Bytes -= BytesOf(entry->second);
  cache.Files.erase(entry);
}

// Drops the files used longest ago until the cache fits, keeping `keep`.
void TrimCache(const QString &keep) {
  PictureCacheState &cache = Cache();
  while (cache.Bytes > kPictureCacheBytes) {
    auto oldest = cache.Files.end();
    for (auto it = cache.Files.begin(); it != cache.Files.end(); ++it) {
      if (it->first != keep && (oldest == cache.Files.end() || it->second.LastUse < oldest->second.LastUse)) {
        oldest = it;
      }
    }
    if (oldest == cache.Files.end()) {
      return;
    }
    EraseEntry(oldest);
  }
}

QImage DecodeFile(const QString &path) {
  const int number = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (number == 0) {
    return {};
  }
  QImage picture = *runtime::GetImageHandle(number);
  runtime::DisposeImage(number);
  return picture;
}

// The entry of the file as it is now, decoded when it is new or has changed; null when
// the file does not exist.
CachedFile *CurrentEntry(const QString &path) {
  PictureCacheState &cache = Cache();
  const std::optional<FileStamp> found = StampOfFile(path);
  if (!found) {
    ForgetCachedPicture(path);
    return nullptr;
  }
  const FileStamp &stamp = *found;
  CachedFile &entry = cache.Files[path];
  if (entry.LastUse == 0 || entry.Stamp != stamp) {
    cache.Bytes -= BytesOf(entry);
    entry = CachedFile{stamp, DecodeFile(path), {}, 0};
    cache.Bytes += BytesOf(entry);
    ++cache.Work.Decodes;
  }
  entry.LastUse = ++cache.UseClock;
  return &entry;
}

} // namespace

QImage CachedPicture(const QString &path) {
  const CachedFile *entry = CurrentEntry(path);
  if (entry == nullptr) {
    return {};
  }
  QImage picture = entry->Picture;
  TrimCache(path);
  return picture;
}

QImage CachedScaledPicture(const QString &path, QSize size) {
  if (size.width() < 1 || size.height() < 1 || !runtime::IsImageSizeAllowed(size.width(), size.height())) {
    return {};
  }
  CachedFile *entry = CurrentEntry(path);
  if (entry == nullptr || entry->Picture.isNull()) {
    return {};
  }
  PictureCacheState &cache = Cache();
  auto found = std::find_if(entry->Copies.begin(), entry->Copies.end(),
                            [&](const ScaledCopy &copy) { return copy.Size == size; });
  if (found == entry->Copies.end()) {
    if (static_cast<int>(entry->Copies.size()) >= kScaledCopiesPerPicture) {
      const auto oldest =
          std::min_element(entry->Copies.begin(), entry->Copies.end(),
                           [](const ScaledCopy &a, const ScaledCopy &b) { return a.LastUse < b.LastUse; });
      cache.Bytes -= oldest->Picture.sizeInBytes();
      entry->Copies.erase(oldest);
    }
    QImage scaled = entry->Picture.size() == size
                        ? entry->Picture
                        : entry->Picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(entry->Picture.format());
    ++cache.Work.Scales;
    cache.Bytes += scaled.sizeInBytes();
    entry->Copies.push_back({size, std::move(scaled), 0});
    found = entry->Copies.end() - 1;
  }
  found->LastUse = ++cache.UseClock;
  QImage picture = found->Picture;
  TrimCache(path);
  return picture;
}

void ForgetCachedPicture(const QString &path) {
  PictureCacheState &cache = Cache();
  if (const auto found = cache.Files.find(path); found != cache.Files.end()) {
    EraseEntry(found);
  }
}

void ClearPictureCache() {
  PictureCacheState &cache = Cache();
  cache.Files.clear();
  cache.Bytes = 0;
  cache.Work = {};
}

PictureCacheWork PictureCacheWorkDone() {
  return Cache().Work;
}

std::int64_t PictureCacheBytesHeld() {
  return Cache().Bytes;
}

} // namespace board

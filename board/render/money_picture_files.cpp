#include "board/render/money_picture_files.h"

#include "runtime/core/numbered.h"
#include "runtime/dialogs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/program_folder.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace board {

namespace {

const QString kMissingMoneyPictureTitle = QStringLiteral("Fehler-Directory$ = ");

// A decoded file, known by its path and by the file's time and size when it was read.
struct KeptPicture {
  QDateTime Modified;
  qint64 Size = 0;
  QImage Picture;
};

std::map<QString, KeptPicture> &KeptPictures() {
  static std::map<QString, KeptPicture> pictures;
  return pictures;
}

std::optional<QImage> DecodePicture(const QString &path) {
  const int number = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (number <= 0) {
    return std::nullopt;
  }
  QImage picture = *runtime::GetImageHandle(number);
  runtime::DisposeImage(number);
  return picture;
}

struct MissingPictures {
  std::vector<QString> Pending;
  std::set<QString> Reported;
};

MissingPictures &Missing() {
  static MissingPictures missing;
  return missing;
}

} // namespace

const QImage *MoneyPicture(const QString &relativePath) {
  const QString path = shell::ProgramFile(relativePath);
  const QFileInfo file(path);
  auto &kept = KeptPictures();
  if (!file.isFile()) {
    kept.erase(path);
    return nullptr;
  }
  const auto found = kept.find(path);
  if (found != kept.end() && found->second.Modified == file.lastModified() &&
      found->second.Size == file.size()) {
    return &found->second.Picture;
  }
  std::optional<QImage> picture = DecodePicture(path);
  if (!picture) {
    kept.erase(path);
    return nullptr;
  }
  KeptPicture &entry = kept[path];
  entry = {file.lastModified(), file.size(), std::move(*picture)};
  return &entry.Picture;
}

void NoteMissingMoneyPicture(const QString &path) {
  MissingPictures &missing = Missing();
  if (!missing.Reported.contains(path) && std::ranges::find(missing.Pending, path) == missing.Pending.end()) {
    missing.Pending.push_back(path);
  }
}

void ReportMissingMoneyPictures() {
  MissingPictures &missing = Missing();
  const std::vector<QString> pending = std::exchange(missing.Pending, {});
  for (const QString &path : pending) {
    missing.Reported.insert(path);
    runtime::ShowMessageBox(kMissingMoneyPictureTitle, path);
  }
}

void ForgetReportedMoneyPictures() {
  Missing() = {};
}

} // namespace board

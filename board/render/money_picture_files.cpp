#include "board/render/money_picture_files.h"

#include "board/render/picture_cache.h"
#include "runtime/dialogs.h"
#include "shell/program_folder.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace board {

namespace {

const QString kMissingMoneyPictureTitle = QStringLiteral("Fehler-Directory$ = ");

struct MissingPictures {
  std::vector<QString> Pending;
  std::set<QString> Reported;
};

MissingPictures &Missing() {
  static MissingPictures missing;
  return missing;
}

} // namespace

QImage MoneyPicture(const QString &relativePath) {
  return CachedPicture(shell::ProgramFile(relativePath));
}

QImage ScaledMoneyPicture(const QString &relativePath, QSize shown) {
  return CachedScaledPicture(shell::ProgramFile(relativePath), shown);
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

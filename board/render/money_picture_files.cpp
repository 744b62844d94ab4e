/*
 * Loads money pictures by program-relative path and queues failed ones until they can be reported.
 * Drawing code only notes a path; ReportMissingMoneyPictures later shows it, once until the list
 * is forgotten.
 */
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

// Pending keeps the order of noting; Reported blocks repeats.
struct MissingMoneyPictureList {
  std::vector<QString> Pending;
  std::set<QString> Reported;
};

MissingMoneyPictureList &MissingMoneyPictures() {
  static MissingMoneyPictureList missing;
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
  MissingMoneyPictureList &missing = MissingMoneyPictures();
  if (!missing.Reported.contains(path) && std::ranges::find(missing.Pending, path) == missing.Pending.end()) {
    missing.Pending.push_back(path);
  }
}

void ReportMissingMoneyPictures() {
  MissingMoneyPictureList &missing = MissingMoneyPictures();
  // Emptied before the first box opens, so paths noted meanwhile go into a new list and cannot
  // disturb this loop.
  const std::vector<QString> pending = std::exchange(missing.Pending, {});
  for (const QString &path : pending) {
    missing.Reported.insert(path);
    runtime::ShowMessageBox(kMissingMoneyPictureTitle, path);
  }
}

void ForgetReportedMoneyPictures() {
  // Clears Pending too, so unreported paths are dropped.
  MissingMoneyPictures() = {};
}

} // namespace board

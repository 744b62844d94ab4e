/*
 * Joins, cleans and compares paths as text, turning "\" into "/" before anything else so that both
 * kinds of separator are treated alike.
 */
#include "runtime/core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace runtime {

namespace {
constexpr QChar kPathSeparator = u'/';
constexpr QChar kWindowsSeparator = u'\\';
constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;
const QString kForbiddenInName = QStringLiteral(":*?\"<>|");
} // namespace

QString NormaliseSeparators(const QString &path) {
  QString result = path;
  result.replace(kWindowsSeparator, kPathSeparator);
  return result;
}

QString JoinPath(const QString &folder, const QString &name) {
  QString head = NormaliseSeparators(folder);
  QString tail = NormaliseSeparators(name);
  if (head.isEmpty()) {
    return tail;
  }
  // Stops at one character so that the root "/" is not reduced to an empty folder.
  while (head.size() > 1 && head.endsWith(kPathSeparator)) {
    head.chop(1);
  }
  while (tail.startsWith(kPathSeparator)) {
    tail.remove(0, 1);
  }
  if (head == QString(kPathSeparator)) {
    return head + tail;
  }
  // An empty name leaves the folder with a closing "/": "a//" and "" give "a/".
  return tail.isEmpty() ? head + kPathSeparator : head + kPathSeparator + tail;
}

QString MakeSafeFileName(const QString &name) {
  const QString normalised = NormaliseSeparators(name);
  // Without a separator lastIndexOf gives -1, so the whole name is kept.
  const QString last = normalised.mid(normalised.lastIndexOf(kPathSeparator) + 1);
  QString result;
  result.reserve(last.size());
  for (const QChar c : last) {
    if (c.unicode() < kFirstPrintable || c.unicode() == kDelete || kForbiddenInName.contains(c)) {
      continue;
    }
    result.append(c);
  }
  result = result.trimmed();
  // Dots and spaces can alternate at the end, so both are cut in one loop: "a. ." becomes "a".
  while (result.endsWith(u'.') || result.endsWith(u' ')) {
    result.chop(1);
  }
  if (result == QStringLiteral(".") || result == QStringLiteral("..")) {
    return {};
  }
  return result;
}

bool IsSafeFileName(const QString &name) {
  return !name.isEmpty() && MakeSafeFileName(name) == name;
}

bool IsPathInsideFolder(const QString &folder, const QString &target) {
  const QString base = QDir::cleanPath(QFileInfo(NormaliseSeparators(folder)).absoluteFilePath());
  const QString full = QDir::cleanPath(QFileInfo(NormaliseSeparators(target)).absoluteFilePath());
  // The separator after the base keeps "/data/ab" from counting as inside "/data/a"; the folder
  // itself is not inside either.
  return full.startsWith(base + kPathSeparator) && full.size() > base.size() + 1;
}

} // namespace runtime

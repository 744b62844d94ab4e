/*
 * Turns manifest text into picture rows, all or nothing. Each line that is neither blank nor a
 * comment is split at whitespace and checked column by column, from left to right. The first fault
 * ends the parse and is handed back as text for the caller to print. Whether a source exists is
 * not checked here.
 */
#include "assets/render/picture_manifest.h"

#include "runtime/image_files.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace assets {

namespace {

constexpr int kColumns = 5;
constexpr int kMaxPictureSide = 1024;

struct FormatName {
  const char *Name;
  int Format;
};
// Names are matched with case, so "PNG" is an unknown format.
constexpr std::array kFormats{FormatName{"ico", runtime::ImageFormatIco},
                              FormatName{"png", runtime::ImageFormatPng}};

struct LookName {
  const char *Name;
  PictureLook Look;
};
constexpr std::array kLooks{LookName{"on", PictureLook::On}, LookName{"off", PictureLook::Off}};

// "32x16" gives 32 wide and 16 high; "0x16" and "1025x16" match the pattern but fail the range
// check below.
std::optional<QSize> ParseSize(const QString &text) {
  // At most four digits a side, so toInt cannot overflow.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPictureSide ||
      size.height() > kMaxPictureSide) {
    return std::nullopt;
  }
  return size;
}

// A relative path that stays below the folder it is joined to.
bool IsSafeRelativePath(const QString &path) {
  if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\')) {
    return false;
  }
  // split keeps empty parts, so "a//b" and "a/" are refused as well as "a/../b".
  for (const QString &part : path.split(u'/')) {
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
      return false;
    }
  }
  return true;
}

// Returns the fault, or an empty string when the row is good. After a fault `row` may be half
// filled and must not be used.
QString ParseRow(const QStringList &columns, PictureRow &row) {
  if (columns.size() != kColumns) {
    return QStringLiteral("expected %1 columns, found %2").arg(kColumns).arg(columns.size());
  }
  row.Output = columns[0];
  row.Source = columns[1];
  // An output may name subfolders; a source must be a bare file name.
  if (!IsSafeRelativePath(row.Output) || !IsSafeRelativePath(row.Source) || row.Source.contains(u'/')) {
    return QStringLiteral("output or source is not a plain relative path");
  }
  const std::optional<QSize> size = ParseSize(columns[2]);
  if (!size) {
    return QStringLiteral("size \"%1\" is not W x H").arg(columns[2]);
  }
  row.Size = *size;
  const auto format = std::find_if(kFormats.begin(), kFormats.end(),
                                   [&](const FormatName &f) { return columns[3] == QLatin1String(f.Name); });
  if (format == kFormats.end()) {
    return QStringLiteral("unknown format \"%1\"").arg(columns[3]);
  }
  row.Format = format->Format;
  const auto look = std::find_if(kLooks.begin(), kLooks.end(),
                                 [&](const LookName &l) { return columns[4] == QLatin1String(l.Name); });
  if (look == kLooks.end()) {
    return QStringLiteral("unknown look \"%1\"").arg(columns[4]);
  }
  row.Look = look->Look;
  return {};
}

} // namespace

Manifest ParseManifest(const QString &text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  Manifest manifest;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Trimming also drops the "\r" of Windows line ends and keeps leading blanks from making an
    // empty first column.
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) {
      continue;
    }
    PictureRow row;
    const QString error = ParseRow(line.split(blanks), row);
    if (!error.isEmpty()) {
      // Skipped lines count too, so the number matches a text editor's.
      manifest.Error = QStringLiteral("line %1: %2").arg(i + 1).arg(error);
      // Drops the good rows before the fault, so no partial manifest gets rendered.
      manifest.Rows.clear();
      return manifest;
    }
    manifest.Rows.push_back(row);
  }
  return manifest;
}

} // namespace assets

/*
 * Reads the clock in whole seconds and turns such a count into local-time text. The formatter
 * walks the mask once from left to right and tries the field table at each position, so text that
 * a field has produced is not scanned again.
 */
#include "runtime/core/datetime.h"

#include <QDateTime>
#include <array>

namespace runtime {

namespace {

constexpr int kDecimalBase = 10;
constexpr int kCentury = 100;

struct DateField {
  QStringView Token;
  // A minimum, filled with leading zeros: month 3 at width 2 gives "03", while a longer number is
  // printed in full.
  int Width;
  int (*value)(const QDateTime &);
};

// Longer tokens first, so that "%yyyy" is not read as "%yy" followed by "yy".
const std::array<DateField, 7> kDateFields = {{
    {u"%yyyy", 4, [](const QDateTime &t) { return t.date().year(); }},
    {u"%yy", 2, [](const QDateTime &t) { return t.date().year() % kCentury; }},
    {u"%mm", 2, [](const QDateTime &t) { return t.date().month(); }},
    {u"%dd", 2, [](const QDateTime &t) { return t.date().day(); }},
    {u"%hh", 2, [](const QDateTime &t) { return t.time().hour(); }},
    {u"%ii", 2, [](const QDateTime &t) { return t.time().minute(); }},
    {u"%ss", 2, [](const QDateTime &t) { return t.time().second(); }},
}};

} // namespace

qint64 GetCurrentDateTime() {
  return QDateTime::currentSecsSinceEpoch();
}

QString FormatDateTime(const QString &mask, qint64 seconds) {
  const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
  QString result;
  const QStringView rest(mask);
  qsizetype i = 0;
  while (i < rest.size()) {
    const DateField *matched = nullptr;
    for (const DateField &field : kDateFields) {
      if (rest.mid(i).startsWith(field.Token)) {
        matched = &field;
        break;
      }
    }
    if (matched == nullptr) {
      // No field starts here, so a single character is copied; a lone "%" or an unknown field
      // passes through unchanged.
      result.append(rest[i]);
      ++i;
      continue;
    }
    result.append(QStringLiteral("%1").arg(matched->value(time), matched->Width, kDecimalBase, QChar(u'0')));
    i += matched->Token.size();
  }
  return result;
}

} // namespace runtime

#pragma once
// Dates and times as whole seconds since 1970-01-01 00:00 UTC, shown in local time.
#include <QString>

namespace runtime {

// The current date and time.
qint64 GetCurrentDateTime();

// The date and time `seconds` in local time, by a mask whose fields are replaced:
// "%yyyy" year, "%yy" year in two digits, "%mm" month, "%dd" day, "%hh" hour (0-23),
// "%ii" minutes, "%ss" seconds, each with leading zeros. Everything else is copied, so
// "%dd.%mm.%yyyy" gives "13.12.2026" and "%hh-%ii-%ss" gives "15-50-34".
QString FormatDateTime(const QString &mask, qint64 seconds);

} // namespace runtime

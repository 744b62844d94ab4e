#pragma once
// The system's 8-bit code page, which is always Windows-1252 ("¶" is 0xB6, "€" 0x80),
// whatever the locale.
#include <QByteArray>
#include <QString>

namespace runtime {

// Characters that Windows-1252 cannot hold become "?" (one "?" per character, also for
// characters outside the basic plane).
QByteArray EncodeWindows1252(const QString &text);

// True when Windows-1252 holds every character of the text, so that it reads back as
// written.
bool FitsWindows1252(const QString &text);

// Every byte becomes one character. The five bytes without a character in
// Windows-1252 (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// value, as the system does, so they survive a round trip.
QString DecodeWindows1252(const QByteArray &bytes);

} // namespace runtime

#include "runtime/core/codepage.h"

#include <array>

namespace runtime {

namespace {

constexpr char kReplacement = '?';
constexpr char16_t kFirstSpecialByte = 0x80;
constexpr char16_t kLastSpecialByte = 0x9F;
constexpr std::size_t kSpecialCount = kLastSpecialByte - kFirstSpecialByte + 1;

// The characters of the bytes 0x80 to 0x9F; the bytes without a character keep their
// own value.
constexpr std::array<char16_t, kSpecialCount> kSpecialCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

bool IsSpecialByte(char16_t value) {
  return value >= kFirstSpecialByte && value <= kLastSpecialByte;
}

// The byte of a character, or kReplacement when the code page lacks it.
char EncodeCharacter(char16_t c) {
  if (!IsSpecialByte(c) && c <= 0xFF) {
    return static_cast<char>(c);
  }
  for (std::size_t i = 0; i < kSpecialCharacters.size(); ++i) {
    if (kSpecialCharacters[i] == c) {
      return static_cast<char>(kFirstSpecialByte + i);
    }
  }
  return kReplacement;
}

} // namespace

QByteArray EncodeWindows1252(const QString &text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i; // one character outside the basic plane: one replacement
      bytes.append(kReplacement);
      continue;
    }
    bytes.append(c.isSurrogate() ? kReplacement : EncodeCharacter(c.unicode()));
  }
  return bytes;
}

bool FitsWindows1252(const QString &text) {
  return DecodeWindows1252(EncodeWindows1252(text)) == text;
}

QString DecodeWindows1252(const QByteArray &bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[i] = QChar(IsSpecialByte(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : char16_t(byte));
  }
  return text;
}

} // namespace runtime

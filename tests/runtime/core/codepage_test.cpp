/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions: with known
 * pairs, with characters that have no byte, and with each of the 256 byte values.
 */
#include "runtime/core/codepage.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, KnownBytes) {
  struct Case {
    const char *Text;
    QByteArray Bytes;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: the "e" after
  // \xDF would become part of the escape.
  const Case cases[] = {
      {"¶", "\xB6"},
      {"€", "\x80"},
      {"Größe Äpfel übermäßig", "Gr\xF6\xDF"
                                "e \xC4pfel \xFC"
                                "berm\xE4\xDFig"},
      {"„Anführung“ – …", "\x84"
                          "Anf\xFChrung\x93 \x96 \x85"},
      {"Šœž™", "\x8A\x9C\x9E\x99"},
      {"a|b;c", "a|b;c"},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.Text);
    EXPECT_EQ(runtime::EncodeWindows1252(text), c.Bytes) << c.Text;
    EXPECT_EQ(runtime::DecodeWindows1252(c.Bytes), text) << c.Text;
  }
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(runtime::EncodeWindows1252(QString::fromUtf8("π≠∞")), "???");
  EXPECT_EQ(runtime::EncodeWindows1252(QString::fromUtf8("a😀b")), "a?b") << "one mark per character";
  EXPECT_EQ(runtime::EncodeWindows1252(QString(QChar(0xD800)) + "x"), "?x") << "a lone surrogate";
  EXPECT_EQ(runtime::EncodeWindows1252(QString(QChar(0x0080))), "?") << "C1 control without a byte";

  // The text holds a real question mark, so looking for "?" in the encoded bytes would not do as a
  // test of fitting.
  EXPECT_TRUE(runtime::FitsWindows1252(QString::fromUtf8("Größe € ¶ ?")));
  for (const char *lacking : {"Ayşe", "a😀b", "π"}) {
    EXPECT_FALSE(runtime::FitsWindows1252(QString::fromUtf8(lacking))) << lacking;
  }
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    all.append(static_cast<char>(byte));
  }
  const QString text = runtime::DecodeWindows1252(all);
  // Windows-1252 leaves a few values such as 0x81 unassigned; these too must decode to one
  // character each that leads back to the same byte.
  EXPECT_EQ(text.size(), all.size());
  EXPECT_EQ(runtime::EncodeWindows1252(text), all);
}

} // namespace

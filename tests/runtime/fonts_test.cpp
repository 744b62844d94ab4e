// Fonts: sizes in points on the screen's DPI, style flags, the family substitutions and
// registered font files with their alias.
#include "runtime/fonts.h"
#include "tests/support/unknown_numbers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kFont = 205;
constexpr int kFacePoints = 12; // any size: a face is asked for its style, not drawn
// The staged program folder's own font, Andika under the program's file name.
constexpr const char *kAndikaFile = BRETTOLO_PROGRAM_FOLDER "/Brettolo.ttf";

class FontsTest : public ::testing::Test {
protected:
  void TearDown() override { runtime::DisposeFont(kFont); }
};

TEST_F(FontsTest, PointsBecomePixelsWithTheScreensDpi) {
  EXPECT_DOUBLE_EQ(runtime::GetScreenDpi(), 96.0); // the offscreen screen
  struct Case {
    double Points;
    int Pixels;
  };
  for (const Case c : {Case{8, 11}, Case{12, 16}, Case{16, 21}, Case{32, 43}, Case{7.5, 10}}) {
    ASSERT_EQ(runtime::MakeFont(kFont, "Courier New", c.Points), 1) << c.Points;
    EXPECT_EQ(runtime::GetFontHandle(kFont)->pixelSize(), c.Pixels) << c.Points;
  }
  for (const double points : {0.0, -3.0, 1e12, std::nan("")}) {
    EXPECT_EQ(runtime::MakeFont(kFont, "Arial", points), 0) << points;
  }
  EXPECT_EQ(runtime::MakeFont(-7, "Arial", 10), 0);
}

TEST_F(FontsTest, StyleFlagsAndFreeNumbers) {
  ASSERT_NE(runtime::MakeFont(kFont, "Arial", 10,
                              runtime::FontBold | runtime::FontItalic | runtime::FontUnderline |
                                  runtime::FontStrikeOut | runtime::FontHighQuality),
            0);
  const QFont *font = runtime::GetFontHandle(kFont);
  EXPECT_TRUE(font->bold());
  EXPECT_TRUE(font->italic());
  EXPECT_TRUE(font->underline());
  EXPECT_TRUE(font->strikeOut());
  EXPECT_FALSE(font->styleStrategy() & QFont::NoAntialias);
  ASSERT_NE(runtime::MakeFont(kFont, "Arial", 10), 0); // made again under the same number
  font = runtime::GetFontHandle(kFont);
  EXPECT_FALSE(font->bold());
  EXPECT_TRUE(font->styleStrategy() & QFont::NoAntialias);

  const int free = runtime::MakeFont(runtime::kAnyNumber, "Arial", 10);
  EXPECT_GE(free, runtime::kFirstFreeNumber);
  EXPECT_TRUE(runtime::IsFontValid(free));
  runtime::DisposeFont(free);
  EXPECT_FALSE(runtime::IsFontValid(free));
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_EQ(runtime::GetFontHandle(free), nullptr);
  EXPECT_EQ(unknown.take(), QStringList{QStringLiteral("GetFontHandle font %1").arg(free)});
}

TEST_F(FontsTest, WindowsFamiliesMapToTheInstalledFreeFonts) {
  struct Case {
    const char *Family, *Installed;
  };
  constexpr Case kStandIns[] = {{"Courier New", "Liberation Mono"},
                                {"Arial", "Liberation Sans"},
                                {"Verdana", "DejaVu Sans"},
                                {"Comic Sans MS", "Comic Neue"}};
  for (const Case c : kStandIns) {
    ASSERT_NE(runtime::MakeFont(kFont, c.Family, 12), 0);
    EXPECT_EQ(QFontInfo(*runtime::GetFontHandle(kFont)).family(), c.Installed) << c.Family;
  }
  // Each stand-in brings its own bold, italic and bold italic faces: the program's style flags
  // must not fall back to a slanted or smeared copy of the upright face, which draws texts
  // (and printed pages) differently from one machine to the next.
  for (const Case c : kStandIns) {
    const QString family = QString::fromLatin1(c.Installed);
    bool faces[2][2] = {};
    for (const QString &style : QFontDatabase::styles(family)) {
      const bool bold = QFontDatabase::weight(family, style) >= QFont::Bold;
      // DejaVu's slanted faces are oblique rather than italic; either is a face of its own.
      const bool slanted = QFontDatabase::font(family, style, kFacePoints).style() != QFont::StyleNormal;
      faces[bold ? 1 : 0][slanted ? 1 : 0] = true;
    }
    EXPECT_TRUE(faces[0][0] && faces[1][0] && faces[0][1] && faces[1][1])
        << c.Installed << " lacks a face: " << QFontDatabase::styles(family).join(", ").toStdString();
  }
  // Courier New stays monospaced, as the board's scale numbers expect.
  ASSERT_NE(runtime::MakeFont(kFont, "Courier New", 12), 0);
  const QFontMetrics metrics(*runtime::GetFontHandle(kFont));
  EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));
}

TEST_F(FontsTest, RegisteredFontFileAnswersToItsAliasUntilRemoved) {
  ASSERT_TRUE(runtime::RegisterFontFile(kAndikaFile, "Brettolo"));
  ASSERT_NE(runtime::MakeFont(kFont, "Brettolo", 12), 0);
  EXPECT_EQ(QFontInfo(*runtime::GetFontHandle(kFont)).family(), "Andika");
  runtime::UnregisterFontFile(kAndikaFile);
  EXPECT_TRUE(QFont::substitutes("Brettolo").isEmpty());
  runtime::UnregisterFontFile(kAndikaFile); // twice is harmless

  EXPECT_FALSE(runtime::RegisterFontFile("/nonexistent/Brettolo.ttf", "Brettolo"));
  EXPECT_FALSE(runtime::RegisterFontFile(QStringLiteral(BRETTOLO_SOURCE_DIR "/CMakeLists.txt"), "Brettolo"));
  EXPECT_TRUE(QFont::substitutes("Brettolo").isEmpty());
}

// Every glyph of the text in the font, or its fallbacks; glyph 0 is the missing-glyph box.
bool ShowsEveryCharacter(const QFont &font, const QString &text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun &run : layout.glyphRuns()) {
    if (run.glyphIndexes().contains(0)) {
      return false;
    }
  }
  return true;
}

// The special characters of the text popup, typed into boxes, editors and shown in menus:
// the look-alike square, triangle and circle of the perimeter and area items, the heavy
// check mark, the combining low line and the mathematical signs.
TEST_F(FontsTest, TheFontsInUseShowTheSpecialCharacters) {
  const QString characters = QString::fromUtf16(
      u"\u11B7\u11EB\u0FC0\u2705\u0332\u299D\u2221\u221B\u221C\u2031\u2115\u2124\u211A\u211D"
      u"\u2102\u2209\u222B\u263A\u2260\u2248\u223C\u2194");
  for (const char *family : {"Courier New", "Verdana", "Arial", "Liberation Sans"}) {
    SCOPED_TRACE(family);
    ASSERT_EQ(runtime::MakeFont(kFont, QString::fromLatin1(family), 12), 1);
    for (const QChar c : characters) {
      EXPECT_TRUE(ShowsEveryCharacter(*runtime::GetFontHandle(kFont), QString(c)))
          << "U+" << QString::number(c.unicode(), 16).toUpper().toStdString();
    }
  }
}

} // namespace

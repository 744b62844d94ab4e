// Text on pictures: the text cell, measuring, rotation and the clip.
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::InkPoints;
using testsupport::PictureOnTarget;

constexpr runtime::Colour kBlack = 0xFF000000u;
constexpr runtime::Colour kRed = 0xFF0000FFu;

// Unites one-pixel rectangles, so right() and bottom() are the last inked column and row, not one
// past them. A picture without ink gives an empty rectangle.
QRect InkBounds(const QImage &image) {
  QRect bounds;
  for (const QPoint &point : InkPoints(image, PictureOnTarget::kWhite)) {
    bounds |= QRect(point, QSize(1, 1));
  }
  return bounds;
}

// Each test gets a fresh font, kept by its number; a test still has to select it with
// SetDrawingFont before it measures or draws.
class TextDrawingTest : public ::testing::Test {
protected:
  void SetUp() override { font_ = runtime::MakeFont(runtime::kAnyNumber, "Arial", 24); }
  void TearDown() override { runtime::DisposeFont(font_); }
  int font_ = 0;
};

TEST_F(TextDrawingTest, MeasuresAdvanceAndAscentPlusDescent) {
  PictureOnTarget picture(10, 10);
  runtime::SetDrawingFont(runtime::GetFontHandle(font_));
  const QFontMetrics metrics(*runtime::GetFontHandle(font_));
  EXPECT_EQ(runtime::MeasureTextWidth("Brett"), metrics.horizontalAdvance("Brett"));
  // The height is that of the text cell, without the leading between lines, and does not depend on
  // which letters are measured.
  EXPECT_EQ(runtime::MeasureTextHeight("Brett"), metrics.ascent() + metrics.descent());
  EXPECT_EQ(runtime::MeasureTextWidth(""), 0);
  EXPECT_GT(runtime::MeasureTextWidth("WW"), runtime::MeasureTextWidth("W"));
}

TEST_F(TextDrawingTest, TextCellStartsAtTheGivenTopLeft) {
  PictureOnTarget picture(120, 60);
  runtime::SetDrawingFont(runtime::GetFontHandle(font_));
  runtime::DrawTextAt(10, 20, "Hg", kBlack);
  const QRect ink = InkBounds(picture.image());
  const QFontMetrics metrics(*runtime::GetFontHandle(font_));
  // "H" stands on the baseline at y + ascent; "g" reaches below it.
  EXPECT_GE(ink.top(), 20);
  // With an ascent of 22, for example, "H" ends at row 41, so the lowest ink must be at row 42 or
  // below, which only the "g" can reach.
  EXPECT_GT(ink.bottom(), 20 + metrics.ascent() - 1);
  EXPECT_LE(ink.bottom(), 20 + metrics.ascent() + metrics.descent());
  EXPECT_GE(ink.left(), 10);
  EXPECT_LE(ink.right(), 10 + runtime::MeasureTextWidth("Hg"));
}

TEST_F(TextDrawingTest, RotatedTextTurnsCounterClockwiseAboutItsTopLeft) {
  struct Case {
    double Angle;
    bool Tall;  // the ink is higher than wide
    bool Above; // the ink lies above the anchor
  };
  // Five letters make the text longer than it is high, so its direction shows in the shape of the
  // ink. At 90 it runs up from the anchor and ends above row 100; at 270 it runs down.
  for (const Case c : {Case{0, false, false}, Case{90, true, true}, Case{270, true, false}}) {
    // A new picture for each angle, or the ink of earlier cases would widen the bounds.
    PictureOnTarget picture(200, 200);
    runtime::SetDrawingFont(runtime::GetFontHandle(font_));
    runtime::DrawRotatedTextAt(100, 100, "HHHHH", c.Angle, kBlack);
    const QRect ink = InkBounds(picture.image());
    ASSERT_FALSE(ink.isEmpty()) << c.Angle;
    EXPECT_EQ(ink.height() > ink.width(), c.Tall) << c.Angle;
    EXPECT_EQ(ink.bottom() < 100, c.Above) << c.Angle;
    if (c.Angle == 270) { // reads downwards: the cell lies left of the anchor
      EXPECT_LE(ink.right(), 100);
    }
  }
}

TEST_F(TextDrawingTest, TextHonoursTheClipAndNeedsAnOutput) {
  PictureOnTarget picture(120, 60);
  runtime::SetDrawingFont(runtime::GetFontHandle(font_));
  // The clip covers columns 0 to 19. The text starts at column 5 and is wider than the room left,
  // so without the clip its ink would pass column 19.
  runtime::ClipDrawing(0, 0, 20, 60);
  runtime::DrawTextAt(5, 5, "HHHHHH", kBlack);
  const QRect ink = InkBounds(picture.image());
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_LT(ink.right(), 20);
  runtime::EndDrawing();
  runtime::DrawTextAt(5, 5, "HHHHHH", kBlack); // no output: nothing
  runtime::DrawTextAt(-1000000, 1000000, "H", kBlack);
}

TEST_F(TextDrawingTest, HighQualityFontsDrawAntialiasedGlyphs) {
  // Counts the inked pixels that are not pure black, which are the blended edges of the glyphs.
  // Without flags there must be none.
  auto greys = [](int flags) {
    const int font = runtime::MakeFont(runtime::kAnyNumber, "Arial", 24, flags);
    PictureOnTarget picture(80, 40);
    runtime::SetDrawingFont(runtime::GetFontHandle(font));
    runtime::DrawTextAt(2, 2, "Ow", kBlack);
    int count = 0;
    for (const QPoint &point : InkPoints(picture.image(), PictureOnTarget::kWhite)) {
      count += picture.at(point.x(), point.y()) != kBlack ? 1 : 0;
    }
    runtime::DisposeFont(font);
    return count;
  };
  EXPECT_EQ(greys(0), 0);
  EXPECT_GT(greys(runtime::FontHighQuality), 0);
}

TEST_F(TextDrawingTest, TheRecorderSeesEachTextDrawnWithItsFontCornerAngleAndColour) {
  std::vector<runtime::DrawnText> drawn;
  // The recorder holds a reference to the local vector, so it has to be removed before this test
  // returns.
  runtime::SetDrawnTextRecorder([&drawn](const runtime::DrawnText &text) { drawn.push_back(text); });
  runtime::DrawTarget target;
  {
    PictureOnTarget picture(120, 60);
    // Read while the picture is the target, because the comparisons below run after the picture is
    // gone.
    target = runtime::CurrentDrawTarget();
    runtime::SetDrawingFont(runtime::GetFontHandle(font_));
    runtime::DrawTextAt(10, 20, "Hg", kBlack);
    runtime::DrawRotatedTextAt(30, 40, "W", 90, kRed);
    runtime::DrawTextAt(1, 1, "", kBlack); // nothing drawn, nothing recorded
  }
  runtime::DrawTextAt(5, 5, "H", kBlack); // no output
  // Removed before the ASSERT, which would leave the test early on a mismatch and keep the
  // recorder set.
  runtime::SetDrawnTextRecorder({});
  // Of the four draw calls only "Hg" and "W" count; the empty text and the one without an output
  // leave no record.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Text, "Hg");
  EXPECT_EQ(drawn[0].Font, *runtime::GetFontHandle(font_));
  EXPECT_EQ(QPoint(drawn[0].X, drawn[0].Y), QPoint(10, 20));
  EXPECT_EQ(drawn[0].Angle, 0);
  EXPECT_EQ(drawn[0].TextColour, kBlack);
  EXPECT_EQ(drawn[0].Target, target);
  EXPECT_EQ(drawn[1].Target, target);
  EXPECT_EQ(drawn[1].Text, "W");
  // Rotated text is recorded with the corner and angle passed in, not with the place where its ink
  // ends up.
  EXPECT_EQ(QPoint(drawn[1].X, drawn[1].Y), QPoint(30, 40));
  EXPECT_EQ(drawn[1].Angle, 90);
  EXPECT_EQ(drawn[1].TextColour, kRed);
}

} // namespace

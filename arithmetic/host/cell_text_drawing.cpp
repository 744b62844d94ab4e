/*
 * Draws characters into grid cells by their rendered ink instead of the font's advance.
 * DrawWrittenCellText picks the font by size class and passes large figures to DrawTextInCells,
 * which gets the cell edges from PlaceCellText and then draws character by character. Centring
 * rests on RenderedInk, which measures on an off-screen image and keeps results in a cache shared
 * by the calls. The single-character functions do not set the output's font, so the caller must
 * have set the same one beforehand.
 */
#include "arithmetic/host/cell_text_drawing.h"

#include "arithmetic/written_state.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/numbers.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace arithmetic::host {

namespace {

constexpr QChar kCellBlank = u' ';
constexpr QChar kCellRule = u'_';
constexpr QChar kCellComma = u',';
// The rule's strokes reach this far into the neighbouring cells, so that the rules of a row
// join into one line.
constexpr double kRuleOverlap = 1;
constexpr double kCellHalf = 0.5;

int RoundCellPixel(double value) {
  return static_cast<int>(std::lround(value));
}

// The ink of a text as the font engine renders it at a whole-pixel origin (hinting moves it
// off the outline's box by a pixel or more at the small sizes): its left and right edge
// relative to the drawing origin, the outline's box for the height. Remembered per font
// and text.
QRectF RenderedInk(const QFont &font, const QString &text) {
  static QHash<QString, QRectF> known;
  constexpr qsizetype kRememberedInks = 4096;
  // The separator keeps the font's key and the text from running into each other.
  const QString key = font.key() + u'\x1F' + text;
  if (const auto found = known.constFind(key); found != known.constEnd()) {
    return *found;
  }
  const QFontMetricsF metrics(font);
  const QRectF outline = metrics.boundingRect(text);
  // A margin of one font height on each side leaves room for ink that reaches beyond the origin or
  // the advance.
  const int margin = static_cast<int>(std::ceil(metrics.height()));
  const int width =
      static_cast<int>(std::ceil(std::max(outline.right(), metrics.horizontalAdvance(text)))) + 2 * margin;
  const int height = static_cast<int>(std::ceil(metrics.height())) + 2 * margin;
  QImage canvas(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
  }
  int left = canvas.width();
  int right = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(line[x]) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  // Subtracting the margin makes the edge relative to the drawing origin; both edge pixels count,
  // hence the 1. A text without ink, such as a space, keeps its outline box.
  const QRectF ink =
      right < left ? outline : QRectF(left - margin, outline.top(), right - left + 1, outline.height());
  // The cache is emptied as a whole when full, which bounds its memory; later calls simply measure
  // again.
  if (known.size() >= kRememberedInks) {
    known.clear();
  }
  known.insert(key, ink);
  return ink;
}

// The x at which a glyph is drawn so that its ink starts at `inkLeft`.
int GlyphXForInk(const QRectF &ink, double inkLeft) {
  return RoundCellPixel(inkLeft - ink.left());
}

const QFont *WrittenCellFont(int sizeClass) {
  return runtime::GetFontHandle(sizeClass == kDigitFontSize ? shell::FontNumbers::ArithmeticLarge
                                                            : shell::FontNumbers::ArithmeticSmall);
}

} // namespace

int GridCellLeftOf(double x, double cell, double gridLine) {
  if (cell <= 0) {
    return RoundCellPixel(x);
  }
  const double index = std::round((x - gridLine - kCellTextInsetShare * cell) / cell);
  return RoundCellPixel(gridLine + index * cell);
}

std::vector<CellCharacter> PlaceCellText(const QString &text, double x, double cell, double gridLine) {
  std::vector<CellCharacter> placed;
  placed.reserve(static_cast<std::size_t>(text.size()));
  const int first = GridCellLeftOf(x, cell, gridLine);
  int column = 0;
  for (const QChar character : text) {
    // Each edge is computed from the first, so rounding errors do not add up along the row.
    const int left = RoundCellPixel(first + static_cast<double>(column) * cell);
    // The column stays put: with cell 20 and first edge 40, "1,5" puts 1 at 40 and both the comma
    // and 5 at 60.
    if (character == kCellComma) {
      placed.push_back({character, left, true});
      continue;
    }
    placed.push_back({character, left, false});
    ++column;
  }
  return placed;
}

void DrawCharacterInCell(const QFont &font, QChar character, int cellLeft, int y, runtime::Colour colour,
                         double cell) {
  if (character == kCellBlank) {
    return;
  }
  const QString glyph(character);
  const QRectF ink = RenderedInk(font, QString(character));
  // The positive width keeps the stroke loop advancing; an underscore as wide as the cell or wider
  // is centred instead.
  if (character == kCellRule && ink.width() > 0 && ink.width() < cell) {
    // The rule is laid from the cell's left edge to its right edge, in overlapping strokes.
    const double right = cellLeft + cell + kRuleOverlap;
    // The last stroke is pulled back to end at the right limit. With cell edge 40, cell 20 and ink
    // 8 wide, strokes start at 39, 47 and 53, ending at 61.
    for (double inkLeft = cellLeft - kRuleOverlap; inkLeft < right; inkLeft += ink.width()) {
      runtime::DrawTextAt(GlyphXForInk(ink, std::min(inkLeft, right - ink.width())), y, glyph, colour);
    }
    return;
  }
  DrawCharacterCentred(font, character, cellLeft + kCellHalf * cell, y, colour);
}

void DrawCharacterCentred(const QFont &font, QChar character, double centreX, int y, runtime::Colour colour) {
  if (character == kCellBlank) {
    return;
  }
  const QRectF ink = RenderedInk(font, QString(character));
  runtime::DrawTextAt(GlyphXForInk(ink, centreX - kCellHalf * ink.width()), y, QString(character), colour);
}

void DrawTextInCells(const QFont &font, double x, int y, const QString &text, runtime::Colour colour,
                     double cell, double gridLine) {
  runtime::SetDrawingFont(&font);
  for (const CellCharacter &placed : PlaceCellText(text, x, cell, gridLine)) {
    if (placed.OnLine) {
      DrawCharacterCentred(font, placed.Character, placed.CellLeft, y, colour);
    } else {
      DrawCharacterInCell(font, placed.Character, placed.CellLeft, y, colour, cell);
    }
  }
}

void DrawWrittenCellText(int sizeClass, double x, int y, const QString &text, runtime::Colour colour,
                         double cell, double gridLine) {
  const QFont *font = WrittenCellFont(sizeClass);
  if (font == nullptr) {
    return;
  }
  // Notes skip the grid, so gridLine and cell have no effect on them.
  if (sizeClass != kDigitFontSize) {
    runtime::SetDrawingFont(font);
    runtime::DrawTextAt(RoundCellPixel(x), y, text, colour);
    return;
  }
  DrawTextInCells(*font, x, y, text, colour, cell, gridLine);
}

int WrittenCellTextHeight(int sizeClass) {
  const QFont *font = WrittenCellFont(sizeClass);
  return font == nullptr ? 0 : static_cast<int>(std::ceil(QFontMetricsF(*font).height()));
}

} // namespace arithmetic::host

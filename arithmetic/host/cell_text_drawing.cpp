#include "arithmetic/host/cell_text_drawing.h"

#include "runtime/text_drawing.h"

#include <QFontMetricsF>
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

// The x at which a glyph is drawn so that its ink starts at `inkLeft`.
int GlyphXForInk(const QRectF &ink, double inkLeft) {
  return RoundCellPixel(inkLeft - ink.left());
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
    const int left = RoundCellPixel(first + static_cast<double>(column) * cell);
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
  const QRectF ink = QFontMetricsF(font).boundingRect(character);
  if (character == kCellRule && ink.width() > 0 && ink.width() < cell) {
    // The rule is laid from the cell's left edge to its right edge, in overlapping strokes.
    const double right = cellLeft + cell + kRuleOverlap;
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
  const QRectF ink = QFontMetricsF(font).boundingRect(character);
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

void DrawTextCentredInCell(const QFont &font, double x, int y, const QString &text, runtime::Colour colour,
                           double cell, double gridLine) {
  const QString figure = text.trimmed();
  if (figure.isEmpty()) {
    return;
  }
  runtime::SetDrawingFont(&font);
  const QRectF ink = QFontMetricsF(font).boundingRect(figure);
  const double centre = GridCellLeftOf(x, cell, gridLine) + kCellHalf * cell;
  runtime::DrawTextAt(GlyphXForInk(ink, centre - kCellHalf * ink.width()), y, figure, colour);
}

} // namespace arithmetic::host

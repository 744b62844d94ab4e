#pragma once
// The full-page text: running text written on the writing lines of the page. Its layout
// (line height, shift, left edge and colour) follows the ruling, the zoom level and the
// handwriting font; the text itself comes from TypedText, rebuilt from the stored lines.
#include "runtime/colours.h"

#include <QString>
#include <QStringList>

namespace board {

// What the layout depends on.
struct FullPageTextPage {
  int ZoomLevel = 5;
  int RulingClass = 5;
  int PaperStyle = 0;
  int DocumentType = 1;
  bool HandwritingFont = false; // "Vereinfachte Ausgangsschrift (Feldschrift VA)" chosen
  float CellPixels = 0;
  float SheetBorder = 0;
  float MarginLeft = 0;
  float MarginTop = 0;
  int SpaceHeight = 0; // the height of one space in the full-page text font
};

// Where the lines go: line i is drawn at (X, FirstLineY + i x LineHeight).
struct FullPageTextPlacement {
  int LineHeight = 0;
  int X = 0;
  int FirstLineY = 0;
  runtime::Colour Colour = 0;
  bool operator==(const FullPageTextPlacement &) const = default;
};

FullPageTextPlacement PlaceFullPageText(const FullPageTextPage &page);

// The lines of a text: as many as it has CR and LF characters together, plus one; line i is
// the (i + 1)-th piece cut at CR, empty beyond the last (a LF after a CR stays at the start
// of the next line).
QStringList FullPageTextLines(const QString &text);

// The placement of the full-page text on the board as it stands: its page, zoom and the
// full-page text font.
FullPageTextPlacement FullPageTextPlacementOnBoard();

// Draws the text as the page's full-page text on the output the caller opened, in the
// full-page text font without background (both left set).
void DrawFullPageText(const QString &text);

} // namespace board

#pragma once
// Texts whose characters stand one per grid cell: the Actionbox's cells (live picture and
// stored box), and the calculation boxes' characters. Each character is centred in the grid
// cell it belongs to, whatever the face's own advance; an underscore fills its cell from
// edge to edge, so that the rule under a row spans exactly the row's cells.
#include "runtime/colours.h"

#include <QChar>
#include <QFont>
#include <QString>
#include <vector>

namespace arithmetic::host {

// A character drawn a fifth of a cell into its cell: the convention by which the cells'
// positions are computed.
inline constexpr double kCellTextInsetShare = 1.0 / 5.0;

// One character of a cell text and the left edge of its grid cell; a decimal comma takes no
// cell and stands on the grid line at CellLeft, between the cells of its neighbours.
struct CellCharacter {
  QChar Character;
  int CellLeft = 0;
  bool OnLine = false;
  friend bool operator==(const CellCharacter &, const CellCharacter &) = default;
};

// The characters of `text` whose first character stands at `x` (a fifth of a cell into its
// cell), each further character one cell right of the one before, each given the grid cell
// it falls into; a "," takes no cell of its own (the written calculation counts a decimal
// comma as a column of the text but gives it no cell). `gridLine` is the x of any grid line
// on the target; `cell` the grid's pitch.
std::vector<CellCharacter> PlaceCellText(const QString &text, double x, double cell, double gridLine);

// The left edge of the grid cell a single character drawn at `x` falls into.
int GridCellLeftOf(double x, double cell, double gridLine);

// Draws `text` on the current output in `font`, one character per grid cell (PlaceCellText),
// each centred in its cell; blanks leave their cell empty. `y` is the top of the text cell.
void DrawTextInCells(const QFont &font, double x, int y, const QString &text, runtime::Colour colour,
                     double cell, double gridLine);

// Draws one character centred in the cell whose left edge is `cellLeft` (an underscore
// filling it).
void DrawCharacterInCell(const QFont &font, QChar character, int cellLeft, int y, runtime::Colour colour,
                         double cell);

// Draws one character on the current output (its font being `font`) with its ink centred
// on `centreX`; a blank draws nothing.
void DrawCharacterCentred(const QFont &font, QChar character, double centreX, int y, runtime::Colour colour);

// One cell of the written calculation's box, whose size class is that of the large figures
// (11) or of the notes (any other): the large figures one character per grid cell
// (DrawTextInCells), a note (a carry, an exchange figure) in the small figures at its own
// place beside them, `x` taken to the nearest pixel. The live picture and the box taken over
// both draw their cells so, each on its own output.
void DrawWrittenCellText(int sizeClass, double x, int y, const QString &text, runtime::Colour colour,
                         double cell, double gridLine);

// The height of a cell of that size class in the font it is drawn in: the room its
// figures, a rule under them included, take below its top.
int WrittenCellTextHeight(int sizeClass);

} // namespace arithmetic::host

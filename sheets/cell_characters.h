#pragma once
// The characters of a calculation-box row on paper: one character to a 5-mm cell (or two,
// three, a large one, a narrow fraction-bar pitch), each layer of a task box with its own
// step, x offset and lift. A comma takes no step of its own: it stands half a step before
// the character after it.
#include "runtime/colours.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace sheets {

// The layout of a row kind, in cells: the step between characters (a blank may step
// otherwise), the x offset into the first cell and the lift above the row's line.
struct CellLayout {
  double Step = 0;
  double BlankStep = 0;
  double Offset = 0;
  double Lift = 0;
};
// The task box's main text and layers, and the result and solution boxes, which print like
// the main text; any other kind has no layout (all zero).
CellLayout CellLayoutOf(std::uint8_t kind);

// One character of a row where it is drawn: the top-left of its text cell.
struct PlacedCharacter {
  int X = 0;
  int Y = 0;
  QString Text;

  friend bool operator==(const PlacedCharacter &, const PlacedCharacter &) = default;
};
// The characters of `text` on a row of `kind` whose first cell starts at x and whose line is
// y, with `cell` pixels to a cell: character n (from 1) stands at x − cell + offset + step × n
// and the lift above y, rounded to whole pixels, where each comma counts half a step back
// for itself and half for the characters after it.
std::vector<PlacedCharacter> PlaceCellCharacters(const QString &text, int x, int y, double cell,
                                                 std::uint8_t kind);

// Draws the row's characters on the output that is open, in its drawing font and mode,
// with CellPixels as the cell.
void PrintCellCharacters(const QString &text, int x, int y, runtime::Colour colour, std::uint8_t kind);

} // namespace sheets

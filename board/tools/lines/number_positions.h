#pragma once
// The three line directions of the marker tools, each with the number positions its
// dimensions offer in the number-position list.

namespace board {

// Each sets LineOrientation (0 horizontal, 1 vertical, 2 oblique) with its button and the
// arrows of the marker in use, and fills the list for the reading method of the menu
// ("Methode 2: Leserichtung: NUR horizontal" checked or not), selecting the remembered
// position. `align` is 1 when a direction button was pressed: both markers then move onto
// the marker in use and the board is redrawn; 0 when a tool start restores the direction.
void FillHorizontalNumberPositions(int align);
void FillVerticalNumberPositions(int align);
void FillObliqueNumberPositions(int align);

} // namespace board

#pragma once
// While the pupil types the exchange figures (fields 518 and 505), the Actionbox shows them
// at once: the picture is rebuilt, the column is marked, and the typed figures are drawn
// raised over their columns with the strike mark "/" over the figure they replace. Nothing
// is stored: the lasting cells come from the check once the entry is right.
namespace arithmetic {

// Field 518: rebuild, mark the exchange column, draw the typed figures. The board is not
// redrawn here; the figures appear with the next board redraw.
void DrawSubtractionEntries();

// Field 505: as above for the column being reduced, but the picture is rebuilt only when
// the text of 505 changed since the last time (or is empty); the board is redrawn always.
void DrawSubtractionEntriesIfChanged();

} // namespace arithmetic

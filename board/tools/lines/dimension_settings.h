#pragma once
// The dimension settings of the main menu (the end marks of dimension lines, the reading
// method of their numbers, the white backing, how the marker tools show the measure) and
// the typed measure number of the marker panel.

namespace board {

// "Pfeil", "Schrägstrich", "Punkt" (end style 0, 1, 2): the item checked and the other two
// unchecked, also when it was checked already; DimensionEndStyle set; a full refresh.
void ChooseDimensionEndStyle(int style);
// "Methode 1" or "Methode 2" (1 or 2). Only an unchecked method is acted on: it is checked
// and the other unchecked, the oblique position remembered, the number-position list of
// the current direction filled anew and the board refreshed fully, so every dimension
// number stands by the new method.
void ChooseReadingMethod(int method);
// "Bemaßungszahl mit weißem Hintergrund": toggled into DimensionNumberOnWhite; a full
// refresh.
void ToggleDimensionNumberOnWhite();
// "Bemaßung wie Zeichenbrett anzeigen", "… im Maßstab umgerechnet …", "Keine Bemaßung
// anzeigen": the item checked and the others unchecked when it was not checked; a quick
// redraw every time.
void ChooseDimensionDisplay(int item);

// "ERSETZEN Masszahl" clicked: a quick redraw shows the typed or the measured number.
void ChangeReplaceNumber();
// The number field changed: its text becomes MeasureText.
void TakeTypedMeasureNumber();

} // namespace board

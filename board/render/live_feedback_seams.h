#pragma once
// Live feedback of board tools that the quick redraw calls.

namespace board {

// The measure text of the segment between the markers, beside the segment.
void DrawLiveMeasureText();
// The same in the label font, while "Bemaßung wie Zeichenbrett anzeigen" or "Bemaßung im
// Maßstab umgerechnet anzeigen" is checked in the main menu.
void DrawMeasureTextWhenShown();

} // namespace board

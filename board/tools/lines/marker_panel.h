#pragma once
// The handlers of the marker panel and of the adjustable line width: hiding the marker
// pictures, the number position of a dimension, and the two width spins.

namespace board {

// "Marker ausblenden": the markers made anew, plain while it is checked; then a quick
// redraw (the flag stays 1).
void ChangeMarkerVisibility();
// The number-position list: its entry (0 to 3) is remembered for the line direction and
// applied; a quick redraw follows and "Übernehmen" is enabled.
void ChooseNumberPosition();
// A change of either width spin: AdjustableLineWidth is read from both spins (whole
// millimetres "." tenths), BroadLineWidth is that rounded, and the board is redrawn
// quickly; the series tools also redraw their preview and keep the flag at 1.
void ChangeAdjustableLineWidth();

} // namespace board

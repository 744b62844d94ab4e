#pragma once
// The guide rulers "HilfslinealW", "HilfslinealS" and the turnable "HilfslinealD": free
// rulers that stay on the board across tools, shown through their View items and taken up
// for moving with their tool buttons. Their home positions are kept in pixels of zoom
// factor 1, so a shown ruler stands on the same spot of the sheet at every zoom level.

namespace board {

// Takes up the guide ruler of the given tool button for moving.
void ActivateGuideRulerTool(int button);

// The View items: each shows or parks its ruler and its tool button.
void ToggleHorizontalGuideRuler();
void ToggleVerticalGuideRuler();
void ToggleRotatableGuideRuler();

// The turn spin of "HilfslinealD": draws the ruler at the spin's angle.
void TurnGuideRuler();

} // namespace board

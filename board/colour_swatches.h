#pragma once
// The three colour buttons (line colour, fill colour, text-box colour) with their swatches,
// and the fill-mode list that brings up the fill-colour button.

namespace board {

// Paints a 16 x 16 box of the colour (0xBBGGRR) at the picture's top-left corner and puts
// the picture on the button; nothing is painted when drawing into the picture fails.
void PaintColourSwatch(int control, int colour, int image);
// The same after showing the colour help page, then enables "Übernehmen".
void ShowColourSwatch(int control, int colour, int image);
// The fill-mode list changed: "Farbe" shows the fill-colour button with its swatch.
void UpdateFillModeControls();

// The colour buttons. A cancelled colour dialog keeps the colour and its swatch.
void ChooseDrawColour();
void ChooseFillColour();
void ChooseTextBoxColour();

inline constexpr int kSwatchSide = 16;

} // namespace board

#pragma once
// What the board's drawing reads of the main menu's check marks and the tool controls:
// the View switches, the grade that softens them, the drawing scale, and the board's
// measures (one millimetre and one cell in canvas pixels, a stored point on the canvas).
#include "shell/drawing_object.h"

namespace board {

// The check mark of an item of the main menu; an item the menu lacks reads as unchecked.
bool IsMainMenuItemChecked(int item);

// A View switch with grade: it hides only when checked and the grade combo is past its
// first entry ("2. Klasse").
bool IsHiddenByItemWithGrade(int item);

// The drawing-scale factor of the scale combo's index: 0 → 1, 1 → 2, 2 → 5, 3 → 10, 4 → 20,
// 5 → 50, 6 → 100, 7 → 1000, 8 → 0.5, 9 → 0.2, 10 → 0.1, any other → 1.
double ScaleFactorForIndex(long long index);
// The factor in force: 1 while "Bemaßung wie Zeichenbrett anzeigen" is checked, else the
// scale combo's.
double DrawingScaleFactor();

// Pixels of one millimetre and of one grid cell at the current zoom.
double MillimetrePixels();
double CellPixels();

// A stored coordinate on the canvas: x × ZoomFactor − ViewOffsetX (and y likewise).
double BoardX(float storedX);
double BoardY(float storedY);
int BoardXRounded(float storedX);
int BoardYRounded(float storedY);

} // namespace board

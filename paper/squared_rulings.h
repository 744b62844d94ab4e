#pragma once
// Squared paper (a line every cell) and millimetre paper (a line every millimetre,
// stronger every fifth and tenth) over the drawing area.
#include "paper/drawing_area.h"

namespace sheets {

// Pale lines one cell (`cell` pixels, rounded) apart: the vertical ones first, from the
// area's left edge on, then the horizontal ones from its top edge on.
void DrawSquaredPaper(const SheetDrawingArea &area, float cell);

// Lines one millimetre apart, each one pixel before its millimetre mark (none at the
// area's edge); every fifth light gold, every tenth dark gold. Vertical ones first.
void DrawMillimetrePaper(const SheetDrawingArea &area, float cell);

} // namespace sheets

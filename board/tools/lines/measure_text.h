#pragma once
// The measure text of the marker segment: its value in the sheet's unit and scale, and its
// text and anchor along the segment.
#include <QString>

namespace board {

// The text to show for a length in millimetres written as a decimal number. Only while a
// marker tool runs (the marker-line, dimension and timber modes) it is converted by the
// drawing scale and the sheet's unit: "m" with 3 decimals, "cm" with 2, "mm" and "k.A." as
// a whole number rounded once, after the scale; with no unit chosen, the millimetres with
// 1 decimal.
// In any other mode the text comes back unchanged. A text without a number reads as 0.
QString FormatDimensionValue(const QString &millimetres);

// Fills MeasureText, MeasureLabelHalfWidth, MeasureMidX/Y and MeasureLabelX/Y from
// MarkerFrom and MarkerTo as the caller left them: the unrounded length in millimetres
// through FormatDimensionValue (or the typed text of the dimension-number field while
// "ERSETZEN Masszahl" is ticked), its half width at 7 pixels a character, the segment's
// midpoint and the anchor half a width along the segment, towards MarkerFrom for placement
// 0 and away from it for any other.
void ComputeMeasureTextPlacement();

} // namespace board

#pragma once
// The dimensioning tool and the number positions of its orientations.

namespace board {

// Starts the dimensioning tool.
void ActivateDimensionLineTool();
// Adds the dimension between the markers to the page.
void AddDimensionObject();
// Fills the number-position list for horizontal lines and sets that orientation.
void FillHorizontalNumberPositions(int chosen);
// Fills the number-position list for vertical lines and sets that orientation.
void FillVerticalNumberPositions(int chosen);
// Fills the number-position list for oblique lines and sets that orientation.
void FillObliqueNumberPositions(int chosen);

} // namespace board

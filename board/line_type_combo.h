#pragma once
// The line-type list of the tool row.

namespace board {

// Fills the line-type list with the seven line types and selects the first.
void FillLineTypeCombo();

} // namespace board

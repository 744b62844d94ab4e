#pragma once
// The aid windows of the written calculation: the times table and the math kit with its
// tens rods.
#include <QString>

namespace arithmetic::host {

// Opens the times-table window.
void OpenTimesTableWindow();
// Draws the times table that fits the current step into its window.
void DrawTimesTable();
// Opens the math-kit window.
void OpenMathKitWindow();
// Shows the result of `term` as tens rods in the math-kit window.
void ShowTensRodsResult(const QString &term);

} // namespace arithmetic::host

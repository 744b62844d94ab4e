#pragma once
// What the term engine uses of the shell's data model: the working-mode codes of the
// calc boxes and the text of the box being typed. The box text lives here until the
// shell's global is wired in.
#include <QString>

namespace arithmetic {

constexpr int kWorkModeTaskBox = 8;
constexpr int kWorkModeSolutionBox = 41;
constexpr int kWorkModeActionBoxTask = 42;
constexpr int kWorkModeResultBox = 43;
constexpr int kCalcBoxFieldFractionBars = 9;

// The text of the calc box being typed (the shell's TermText).
QString &TermText();

} // namespace arithmetic

#pragma once
// What the term engine uses of the shell's data model: the working-mode codes of the
// calc boxes and the text of the box being typed.
#include "shell/codes.h"
#include "shell/global_state.h"

#include <QString>

namespace arithmetic {

constexpr int kWorkModeTaskBox = shell::WorkModeCodes::TaskBoxEntry;
constexpr int kWorkModeSolutionBox = shell::WorkModeCodes::SolutionPathDrawing;
constexpr int kWorkModeActionBoxTask = shell::WorkModeCodes::ActionBoxTaskEntry;
constexpr int kWorkModeResultBox = shell::WorkModeCodes::ResultBoxEntry;
constexpr int kCalcBoxFieldFractionBars = 9;

// The text of the calc box being typed.
inline QString &TermText() { return shell::Globals.TermText; }

} // namespace arithmetic

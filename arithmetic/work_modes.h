#pragma once
// The working modes of the calc boxes and the calc-box field of the fraction bars, as the
// program numbers them. The engine keeps its own copy of these numbers so that it needs
// nothing of the program's state; the host library checks that the two agree.
namespace arithmetic {

constexpr int kWorkModeTaskBox = 8;
constexpr int kWorkModeSolutionBox = 41;
constexpr int kWorkModeActionBoxTask = 42;
constexpr int kWorkModeResultBox = 43;
constexpr int kWorkModeWrittenArithmetic = 45;
constexpr int kCalcBoxFieldFractionBars = 9;

} // namespace arithmetic

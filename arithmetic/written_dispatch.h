#pragma once
// The control of a written calculation from step to step: the reset at the start of a
// task, the task normalisation that every step passes through, the dispatcher that reads
// the operation from the step records and calls the set-up of its operator, the cell list
// of the Actionbox, the progress mark, and the engine's part of the close.
//
// One operation per task: the Actionbox takes a task with one operator, so the records of
// step 0 are worked once per call and a task never continues with a further operation.
#include "arithmetic/written_state.h"

#include <string>

namespace arithmetic {

inline constexpr const char *kOperatorPlus = "+";
inline constexpr const char *kOperatorMinus = "-";
inline constexpr const char *kOperatorTimes = "·";
inline constexpr const char *kOperatorDivide = ":";

// Start of a task: binds Return, sets the reset values, shows field 504 and label 537,
// and runs the task normalisation (which asks the first entry).
void ResetWrittenCalculation();

// Reads the task step (step 0): the number of operations, whether they are all "+", the
// task's final result; on the first pass of a task the origin of the cells, row and stage
// 1; then the dispatch. Runs at the start and after every judged answer.
void NormaliseWrittenTask();

// Below stage 2 reads operand A, operator, operand B and result of the operation; at
// stage 1 sets the work width; then calls the set-up of the operator with it.
void DispatchWrittenCalculation();

// The work width of an operation ("·" also sets ProductHasComma and ProductDecimals and
// cuts the result to them).
int WrittenWorkWidth(WrittenCalcState &s);

// Appends one cell to ActionBoxCells (the picture shows it at the next rebuild).
void AddActionBoxCell(int x, int y, int fontSize, const std::string &text, int textColour = kCellTextColour,
                      int backColour = kCellBackColour);

// "{" earned "/" possible "}".
std::string ProgressMarkText(int earned, int possible);

// ProgressMark := "{" earned "/" possible "}"; the four point counters to 0; shows the
// object-control window.
void BuildProgressMark();

// The engine's part of the close: no calculation running, positions 0, the rows of the
// calculation and the engines' counters emptied, prompts emptied, ProductDecimals back
// to the value before the set-up. Calling it twice leaves the same state as once.
void ClearWrittenCalcState();

// Ends the calculation as solved: the host's close, then ClearWrittenCalcState.
void CloseWrittenCalculation();

} // namespace arithmetic

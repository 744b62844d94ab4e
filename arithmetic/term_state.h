#pragma once
// The recorded steps of term solving and the shared state of the term check and solver.
// One evaluation runs at a time in the GUI thread; every field keeps its value between
// evaluations until the next one sets it.
#include "arithmetic/exact_decimal.h"
#include "runtime/core/list.h"

#include <QString>
#include <optional>

namespace arithmetic {

// One line of the recorded solution.
struct TermStep {
  int StepNo = 0;   // step group: the StepCounter when the record was appended
  QString StepText; // term or number in display form; the bare operator for type 7
  int StepType = 0; // one of TermStepTypeCodes
  QString StepNote; // "À" + explanation + "Á" for types 3, 5 and 10, else empty
};

// The values of TermStep::StepType.
enum TermStepTypeCodes : int {
  StepTypeExplained = 3,       // an explained step: term of the step and its sentence
  StepTypeTaskTerm = 4,        // the task term with every implied "·", once per evaluation
  StepTypeFinalResult = 5,     // the final result, last record of an evaluation
  StepTypeFirstOperand = 6,    // left operand of one operation
  StepTypeOperator = 7,        // "+", "-", "·" or ":"
  StepTypeSecondOperand = 8,   // right operand
  StepTypeOperationResult = 9, // result of that operation
  StepTypeEnteredTerm = 10,    // the term as it stood before an implied "·" was inserted
};

// Why an accepted term could not be solved.
enum class SolverFailure { None, ZeroDivisor, TooBig, Malformed };

// What an evaluation leaves for its caller to store into the program's state; the engine
// itself writes nothing outside its own state.
struct TermEvaluation {
  SolverFailure Failure = SolverFailure::None;
  // The box text once the final result is reached: the spaced task term, "=" and the final
  // result (the result left out while a written calculation runs). Empty when the solver
  // did not run or did not reach a final result; the box text then stays as it is.
  std::optional<QString> TermText;
  // The term exactly as InsertImpliedProducts received it, before any implied "·"; the
  // written arithmetic reads it. Empty when InsertImpliedProducts did not run.
  QString WrittenCalcOperandBRaw;
};

struct TermState {
  // The working mode of the box being worked, as the program numbers it (work_modes.h).
  // The caller sets it before it starts the engine; the spacing of terms reads it.
  int WorkMode = 0;

  // Records of every evaluation since the list was last emptied (at every tool start).
  runtime::List<TermStep> TermSteps;
  int StepCounter = 0; // step group of new records
  int TaskStepNo = 0;  // step group the written calculation reads; the term engine leaves it alone

  // Syntax check.
  QString WorkTerm;       // the term being checked, then the term the solver still has to work
  int TermCheckCode = 0;  // outcome of the last check (see term_syntax.h)
  int InputErrorFlag = 0; // 1 when the last check rejected the input

  // Solver.
  QString SolverTaskTerm;   // the term as the check passed it on
  int TermBracketCount = 0; // brackets not yet taken
  int BracketsPending = 0;  // 1 while brackets remain to be solved
  int BracketStepState = 0; // 1 while a bracket content is solved and further brackets remain
  int OpenBracketsSeen = 0; // "(" before the first ")" when the bracket was taken
  QString BracketPrefix;
  QString BracketSuffix;
  QString BracketText;
  QString BracketContent;
  QString SolverOperator;
  QString SolverLeftOperand;
  QString SolverRightOperand;
  ExactDecimal LeftValue;
  ExactDecimal RightValue;
  ExactDecimal SolverValue;
  QString SolverResult;         // result text of the operation, decimal comma
  int ResultDecimals = 0;       // decimals of the operation's operands (their sum for a product); with 0
                                // the spacing drops every "," outside the term boxes
  int SingleOperation = 0;      // 1 when the working term is exactly the chosen operation
  bool StepApproximate = false; // the last division was rounded
  bool EvaluationApproximate = false; // some division of this evaluation was rounded
  SolverFailure Failure = SolverFailure::None;
  int SolverStepMode = 0;      // 1 while a written calculation runs: the box line leaves out the result
  QString SolvedTermText;      // the box text of the last final result (TermEvaluation::TermText)
  QString WrittenCalcOperator; // operator of the operation just solved

  // Texts of the records.
  QString StepExplanation;
  QString SpacedTerm;
  QString LastSpacedTerm;
  QString HighlightPart; // note of the next type-10 record
};

TermState &TermGlobals();

// Back to the start-up values: no records, every text empty, every number 0.
void ResetTermState();

} // namespace arithmetic

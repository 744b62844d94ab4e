/*
 * Copies the term engine's step list into plain records, a snapshot that later changes to the list
 * do not reach.
 */
#include "arithmetic/written_task_records.h"

#include "arithmetic/term_state.h"

namespace arithmetic {

// ReadWrittenTaskRecords passes StepType on unconverted, so both sets of codes must agree; a
// differing value stops the build here.
static_assert(int{RecordTaskTerm} == int{StepTypeTaskTerm} &&
              int{RecordFinalResult} == int{StepTypeFinalResult} &&
              int{RecordFirstOperand} == int{StepTypeFirstOperand} &&
              int{RecordOperator} == int{StepTypeOperator} &&
              int{RecordSecondOperand} == int{StepTypeSecondOperand} &&
              int{RecordOperationResult} == int{StepTypeOperationResult});

std::vector<WrittenTaskRecord> ReadWrittenTaskRecords() {
  std::vector<WrittenTaskRecord> records;
  for (const TermStep &step : TermGlobals().TermSteps) {
    records.push_back({step.StepNo, step.StepType, step.StepText.toStdString()});
  }
  return records;
}

} // namespace arithmetic

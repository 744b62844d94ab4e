#pragma once
// The step records of the task being worked, as the written calculation reads them. This
// is the one place where the written calculation meets the term engine's records.
#include <string>
#include <vector>

namespace arithmetic {

// The record types the written calculation reads (the term engine's step types).
enum WrittenRecordTypes : int {
  RecordTaskTerm = 4,        // the task term in display form
  RecordFinalResult = 5,     // the final result of the task
  RecordFirstOperand = 6,    // operand A of an operation
  RecordOperator = 7,        // its operator
  RecordSecondOperand = 8,   // operand B
  RecordOperationResult = 9, // its result
};

struct WrittenTaskRecord {
  int StepNo = 0;
  int StepType = 0; // WrittenRecordTypes for the records read
  std::string StepText;
};

// Every record of the term engine's step list, in list order, texts in UTF-8.
std::vector<WrittenTaskRecord> ReadWrittenTaskRecords();

} // namespace arithmetic

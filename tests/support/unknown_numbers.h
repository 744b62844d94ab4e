#pragma once
// Unknown numbers in tests: an operation on a control, window, picture, font or menu item
// that does not exist fails the test with the operation and the number. Tolerated are only
// the objects that no built code makes yet (see the .cpp), and the numbers a test program
// declares for itself: the windows of a layer above its library, which it cannot link. A
// test that pokes unknown numbers on purpose collects them with ExpectUnknownNumbers and
// checks the list.
#include "runtime/core/numbered.h"

#include <QStringList>
#include <span>

namespace testsupport {

// An unknown number a test may meet without failing, and what it waits for: the seam that
// makes it, or the builder that the tests of one library cannot run.
struct ToleratedNumber {
  const char *Kind; // "window", "control", "font", …
  int Number;
  const char *WaitsFor;
};

// Makes unknown numbers fail the running test (test_main does this before each test).
void FailOnUnknownNumbers();

// Adds numbers the running test program tolerates besides the global ones. A test program
// calls it once from its own folder, at start-up:
//   [[maybe_unused]] const bool kDeclared = testsupport::TolerateUnknownNumbers(kTable);
// The table must outlive the program (a constant). Returns true.
bool TolerateUnknownNumbers(std::span<const ToleratedNumber> numbers);

// "SetControlText control 99": how the collected unknown numbers read.
QString DescribeUnknownNumber(const runtime::UnknownNumber &unknown);

// While it lives, unknown numbers are collected instead of failing the test.
class ExpectUnknownNumbers {
public:
  ExpectUnknownNumbers();
  ~ExpectUnknownNumbers();
  ExpectUnknownNumbers(const ExpectUnknownNumbers &) = delete;
  ExpectUnknownNumbers &operator=(const ExpectUnknownNumbers &) = delete;
  // The unknown numbers so far, oldest first; taking them empties the list.
  QStringList take();

private:
  QStringList seen_;
};

} // namespace testsupport

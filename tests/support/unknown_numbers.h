#pragma once
// Unknown numbers in tests: an operation on a control, window, picture, font or menu item
// that does not exist fails the test with the operation and the number (except the objects
// of the program's start-up, which tests of single parts do not build; see the .cpp). A
// test that pokes unknown numbers on purpose collects them with ExpectUnknownNumbers and
// checks the list.
#include "runtime/core/numbered.h"

#include <QStringList>

namespace testsupport {

// Makes unknown numbers fail the running test (test_main does this before each test).
void FailOnUnknownNumbers();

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

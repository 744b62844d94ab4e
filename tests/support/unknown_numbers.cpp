#include "tests/support/unknown_numbers.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace testsupport {

namespace {

// Objects the program builds at start-up (the main window with its bars, panels and board,
// the progress window, the windows built hidden, the board fonts): a test of one part does
// not build them, and the part then names them as the program does while they are
// missing. Any other unknown number fails the test. When the start-up exists the tests
// build these objects and strike them from here; the list only shrinks.
const std::set<std::pair<QString, int>> &NotBuiltInTests() {
  static const std::set<std::pair<QString, int>> kNumbers = [] {
    std::set<std::pair<QString, int>> numbers;
    for (const int window : {0, 12, 15}) {
      numbers.emplace(QStringLiteral("window"), window);
    }
    const int controls[] = {// the main window
                            31, 52, 53, 85, 86, 122, 123, 124, 173, 174, 179, 185, 186, 187, 194, 198, 217,
                            453, 454, 464, 465, 506, 507, 509, 541, 543, 551, 559, 561, 573,
                            // the settings window, the scale calculator
                            153, 572,
                            // the work-assignment window
                            196, 201, 497, 498, 499, 500, 526, 527,
                            // the three-view set-up window
                            145, 519, 520, 521, 522, 523, 524};
    for (const int control : controls) {
      numbers.emplace(QStringLiteral("control"), control);
    }
    numbers.emplace(QStringLiteral("font"), 213); // the board fonts
    return numbers;
  }();
  return kNumbers;
}

} // namespace

void FailOnUnknownNumbers() {
  runtime::SetUnknownNumberHandler([](const runtime::UnknownNumber &unknown) {
    if (!NotBuiltInTests().contains({unknown.Kind, unknown.Number})) {
      ADD_FAILURE() << "unknown number: " << DescribeUnknownNumber(unknown).toStdString();
    }
  });
}

QString DescribeUnknownNumber(const runtime::UnknownNumber &unknown) {
  return QStringLiteral("%1 %2 %3").arg(unknown.Operation, unknown.Kind).arg(unknown.Number);
}

ExpectUnknownNumbers::ExpectUnknownNumbers() {
  runtime::SetUnknownNumberHandler(
      [this](const runtime::UnknownNumber &unknown) { seen_.append(DescribeUnknownNumber(unknown)); });
}

ExpectUnknownNumbers::~ExpectUnknownNumbers() {
  FailOnUnknownNumbers();
}

QStringList ExpectUnknownNumbers::take() {
  return std::exchange(seen_, {});
}

} // namespace testsupport

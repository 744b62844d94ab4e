#include "tests/support/unknown_numbers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace testsupport {

namespace {

struct ToleratedNumber {
  const char *Kind;
  int Number;
  const char *WaitsFor; // the seam that builds it, or the builder the tests of one part skip
};

// The builders that exist but that the tests of one part do not run: the part then names
// their objects as the program would while they were missing.
constexpr const char *kMainWindow = "BuildMainWindow (the tests of one part do not build it)";
constexpr const char *kSettingsWindow = "the personal settings window (not built by these tests)";
constexpr const char *kAssignmentWindow = "the work-assignment window (not built by these tests)";
constexpr const char *kThreeViewWindow = "the three-view set-up window (not built by these tests)";

// Every unknown number a test may meet without failing, with what it waits for. Any other
// unknown number fails the test. The list only shrinks: an entry goes when its seam is
// filled, or when the tests that reach it build its window.
constexpr ToleratedNumber kTolerated[] = {
    // the scale calculator: made by a procedure not built yet
    {"window", 12, "CreateScaleCalculatorWindow"},
    {"control", 572, "CreateScaleCalculatorWindow"},
    // the main window with its bars, panels and board, and the board fonts
    {"window", 0, kMainWindow},
    {"control", 31, kMainWindow},
    {"control", 52, kMainWindow},
    {"control", 53, kMainWindow},
    {"control", 85, kMainWindow},
    {"control", 86, kMainWindow},
    {"control", 122, kMainWindow},
    {"control", 123, kMainWindow},
    {"control", 124, kMainWindow},
    {"control", 173, kMainWindow},
    {"control", 174, kMainWindow},
    {"control", 179, kMainWindow},
    {"control", 185, kMainWindow},
    {"control", 186, kMainWindow},
    {"control", 187, kMainWindow},
    {"control", 194, kMainWindow},
    {"control", 198, kMainWindow},
    {"control", 217, kMainWindow},
    {"control", 453, kMainWindow},
    {"control", 454, kMainWindow},
    {"control", 464, kMainWindow},
    {"control", 465, kMainWindow},
    {"control", 541, kMainWindow},
    {"control", 551, kMainWindow},
    {"control", 561, kMainWindow},
    {"control", 573, kMainWindow},
    {"font", 213, kMainWindow},
    // the personal settings window
    {"control", 153, kSettingsWindow},
    {"control", 506, kSettingsWindow},
    {"control", 507, kSettingsWindow},
    {"control", 509, kSettingsWindow},
    {"control", 543, kSettingsWindow},
    {"control", 559, kSettingsWindow},
    // the work-assignment window
    {"control", 196, kAssignmentWindow},
    {"control", 201, kAssignmentWindow},
    {"control", 497, kAssignmentWindow},
    {"control", 498, kAssignmentWindow},
    {"control", 499, kAssignmentWindow},
    {"control", 500, kAssignmentWindow},
    {"control", 526, kAssignmentWindow},
    {"control", 527, kAssignmentWindow},
    // the three-view set-up window
    {"window", 15, kThreeViewWindow},
    {"control", 145, kThreeViewWindow},
    {"control", 519, kThreeViewWindow},
    {"control", 520, kThreeViewWindow},
    {"control", 521, kThreeViewWindow},
    {"control", 522, kThreeViewWindow},
    {"control", 523, kThreeViewWindow},
    {"control", 524, kThreeViewWindow},
};

bool IsTolerated(const runtime::UnknownNumber &unknown) {
  return std::ranges::any_of(kTolerated, [&unknown](const ToleratedNumber &entry) {
    return unknown.Kind == QLatin1String(entry.Kind) && unknown.Number == entry.Number;
  });
}

} // namespace

void FailOnUnknownNumbers() {
  runtime::SetUnknownNumberHandler([](const runtime::UnknownNumber &unknown) {
    if (!IsTolerated(unknown)) {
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

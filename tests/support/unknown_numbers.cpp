/*
 * Decides what happens when the runtime meets an unknown number, through the one handler it is
 * given. Normally the handler looks the number up in the declared tables and fails the test if
 * none has it; an ExpectUnknownNumbers object puts a collecting handler in its place until it is
 * destroyed.
 */
#include "tests/support/unknown_numbers.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

// The objects no built code makes: every entry names the seam that will make it. Tolerated
// in every test program; an entry goes when its seam is filled.
// None today.
constexpr std::array<ToleratedNumber, 0> kNotBuiltYet{};

// Being local to the function, the list is built on first use, so tables can be declared from
// static initialisers of other source files, whatever their order.
std::vector<std::span<const ToleratedNumber>> &DeclaredTables() {
  static std::vector<std::span<const ToleratedNumber>> tables{std::span<const ToleratedNumber>(kNotBuiltYet)};
  return tables;
}

bool IsTolerated(const runtime::UnknownNumber &unknown) {
  return std::ranges::any_of(DeclaredTables(), [&unknown](std::span<const ToleratedNumber> table) {
    return std::ranges::any_of(table, [&unknown](const ToleratedNumber &entry) {
      return unknown.Kind == QLatin1String(entry.Kind) && unknown.Number == entry.Number;
    });
  });
}

} // namespace

bool TolerateUnknownNumbers(std::span<const ToleratedNumber> numbers) {
  DeclaredTables().push_back(numbers);
  return true;
}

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

// The collecting handler holds this object's address, so it must be replaced before seen_ goes.
// The failing handler is put in, not whichever was set before.
ExpectUnknownNumbers::~ExpectUnknownNumbers() {
  FailOnUnknownNumbers();
}

QStringList ExpectUnknownNumbers::take() {
  return std::exchange(seen_, {});
}

} // namespace testsupport

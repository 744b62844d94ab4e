/*
 * Turns a task text into numbers and those numbers into canvas pixels for the times table and the
 * math kit, without drawing or keeping any state. ReadAidTask comes first; its AidTask, together
 * with the result, then goes to MathKitLayoutFor, which sizes the picture and cuts it to the
 * screen. UnitCubeLeft, FirstCrossLeft and CrossAdvance share one pitch and one rule for group
 * gaps, so a change to one of them must be made in all three or the crosses drift off their cubes.
 */
#include "arithmetic/host/aid_geometry.h"

#include "arithmetic/written_dispatch.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace arithmetic::host {

namespace {

constexpr int kWideLineFrom = 10; // lines from 10 on have no leading blank
constexpr int kDecimalBase = 10;

// The picture is measured in rows of 30 px: a sum's rows are its addends (at least 2),
// two per ten of the result and one more ten, and 5 for the texts and gaps; a
// difference's 4 rows and 2 more make 180 px; a product's rows are its first factor, one
// per ten of the result and 6 more. The sum's background box is drawn 40 px per row.
constexpr int kRowHeight = 30;
constexpr int kSumBackgroundRowHeight = 40;
constexpr int kSumFewestAddendRows = 2;
constexpr int kSumRowsPerTen = 2;
constexpr int kSumExtraRows = 5;
constexpr int kDifferenceRows = 4;
constexpr int kDifferenceExtraRows = 2;
constexpr int kDifferenceExtraCubes = 2;
constexpr int kProductExtraRows = 6;

constexpr QChar kPlus = u'+';
constexpr QChar kMinus = u'-';
constexpr QChar kTimes = u'\u00B7';
constexpr QChar kDivide = u':';

// Empty parts are kept and read as 0, so n signs give n + 1 numbers: "7+" gives 7 and 0.
std::vector<int> NumbersBetween(const QString &text, QChar sign) {
  std::vector<int> numbers;
  for (const QString &part : text.split(sign)) {
    numbers.push_back(LeadingTaskNumber(part));
  }
  return numbers;
}

// Takes 64 bits because a number of 999,999,999 times 30 px no longer fits an int; the cut comes
// before the narrowing. `largest` must not be negative.
int Bounded(std::int64_t value, int largest) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, largest));
}

QSize BoundedSize(std::int64_t width, std::int64_t height, QSize largest) {
  return {Bounded(width, largest.width()), Bounded(height, largest.height())};
}

} // namespace

QString TimesTableLine(int line, int factor) {
  const QString text =
      QStringLiteral("%1 \u00B7 %2 = %3").arg(line).arg(factor).arg(static_cast<qint64>(line) * factor);
  return line < kWideLineFrom ? QLatin1Char(' ') + text : text;
}

int TimesTableLineTop(int line) {
  return kTimesTableTop + kTimesTableLineStep * (line - 1);
}

int MarkedTimesTableLine(const std::string &calcOperator, int divisionStep, int row) {
  const bool multiplying = calcOperator == kOperatorTimes || divisionStep == kDivisionMultiplyStep;
  // 0 matches no line, since the table counts from 1.
  return multiplying && row >= 1 && row <= kTimesTableLines ? row : 0;
}

int UnitCubeLeft(int cube) {
  const int before = cube - 1;
  // Cube 6 has 5 before it: 20 + 150 + 10 = 180. From cube 21 on the gaps stay at 3 × 10 px.
  return kCubeRowLeft + kCubePitch * before +
         kCubeGroupGap * std::min(before / kCubeGroup, kCubeGroupGapsMost);
}

int FirstCrossLeft(int kept) {
  // With 5 kept this gives 150 + 17 + 10 = 177, 3 px left of cube 6.
  return kCubePitch * kept + kCrossLeftOffset +
         kCubeGroupGap * std::min(kept / kCubeGroup, kCubeGroupGapsMost);
}

int CrossAdvance(int cube) {
  // The limit ends the wider steps after cube 15: 40 px follow cubes 5, 10 and 15, but 30 px
  // follow cube 20.
  const bool groupEnds = cube % kCubeGroup == 0 && cube / kCubeGroup <= kCubeGroupGapsMost;
  return groupEnds ? kCubePitch + kCubeGroupGap : kCubePitch;
}

int LeadingTaskNumber(const QString &text) {
  std::int64_t value = 0;
  for (const QChar c : text) {
    if (!c.isDigit()) {
      break;
    }
    // Capping at every digit keeps the product far within 64 bits however long the text is; once
    // reached, the cap holds.
    value = std::min<std::int64_t>(value * kDecimalBase + c.digitValue(), kLargestTaskNumber);
  }
  return static_cast<int>(value);
}

AidTask ReadAidTask(const QString &text) {
  QString task = text;
  task.remove(u'=');
  task.remove(u' ');
  AidTask read;
  // The order of the tests decides mixed texts: "3+4-2" is a sum of 3 and 4, as each part is read
  // only up to its first non-digit.
  if (task.contains(kPlus)) {
    read.Operator = AidOperator::Sum;
    read.Numbers = NumbersBetween(task, kPlus);
    read.Signs = static_cast<int>(task.count(kPlus));
  } else if (task.contains(kMinus)) {
    read.Operator = AidOperator::Difference;
    read.Numbers = {LeadingTaskNumber(task.left(task.indexOf(kMinus)))};
    read.Signs = static_cast<int>(task.count(kMinus));
  } else if (task.contains(kTimes)) {
    read.Operator = AidOperator::Product;
    read.Numbers = NumbersBetween(task, kTimes);
    read.Signs = static_cast<int>(task.count(kTimes));
  } else if (task.contains(kDivide)) {
    read.Operator = AidOperator::Quotient;
    read.Signs = static_cast<int>(task.count(kDivide));
  }
  return read;
}

MathKitLayout MathKitLayoutFor(const AidTask &task, int result, QSize largest) {
  // A negative result counts as no tens.
  const std::int64_t tens = std::max(result, 0) / kTens;
  const auto number = [&task](std::size_t index) -> std::int64_t {
    return index < task.Numbers.size() ? task.Numbers[index] : 0;
  };
  switch (task.Operator) {
  case AidOperator::Sum: {
    // For "7+5=" with result 12: 2 + (1 + 1) × 2 + 5 = 11 rows, so the client is 330 px high and
    // the background 440, before the cut.
    const std::int64_t rows =
        (task.Signs == 1 ? kSumFewestAddendRows : task.Signs) + (tens + 1) * kSumRowsPerTen + kSumExtraRows;
    return {BoundedSize(kMathKitSide, rows * kRowHeight, largest),
            BoundedSize(kMathKitSide, rows * kSumBackgroundRowHeight, largest)};
  }
  case AidOperator::Difference: {
    // A minuend of 8 gives (8 + 2) × 30 = 300 px.
    const std::int64_t width = (number(0) + kDifferenceExtraCubes) * kCubePitch;
    return {BoundedSize(width, (kDifferenceRows + kDifferenceExtraRows) * kRowHeight, largest),
            BoundedSize(width, kDifferenceRows * kRowHeight, largest)};
  }
  case AidOperator::Product: {
    const std::int64_t rows = number(0) + tens + kProductExtraRows;
    const QSize size = BoundedSize(kMathKitSide, rows * kRowHeight, largest);
    return {size, size};
  }
  case AidOperator::None:
  case AidOperator::Quotient:
    break;
  }
  // Default sizes count as empty, which ShowTensRodsResult tests in order to leave the window as
  // it is.
  return {};
}

} // namespace arithmetic::host

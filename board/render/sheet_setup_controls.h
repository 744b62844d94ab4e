#pragma once
// The sheet set-up controls written from a page's set-up: the title field with the main
// window's page-title label, the scale combo with the three-view body's sizes, the unit
// combo with its options, and the date field. Opening a worksheet and the full render of a
// page write them alike; controls not built yet are left out.
#include <QString>
#include <array>
#include <cstdint>

namespace board {

// Field 510 and the page-title label.
void ShowSheetTitle(const QString &title);
// The scale combo and the body's sizes and their decimals. The decimals are kept as whole
// numbers: under the unit "m" one digit is shown as two ("5" as "05"), since one typed
// digit counts tenfold there.
void ShowSheetBody(std::int64_t scaleIndex, const std::array<QString, 3> &sizes,
                   const std::array<QString, 3> &decimals, bool metre);
// The unit combo (an index below 0 leaves it without a selection) and the options "m",
// "cm" and "mm".
void ShowSheetUnit(std::int64_t unitIndex, const std::array<std::int64_t, 3> &options);
// The date field.
void ShowSheetDate(const QString &date);

// The state of the option "m" among a unit record's options.
inline bool IsMetreUnit(const std::array<std::int64_t, 3> &options) {
  return options[0] != 0;
}

// The decimal text shown for a stored whole number: two digits under "m".
QString SheetDecimalText(const QString &stored, bool metre);

} // namespace board

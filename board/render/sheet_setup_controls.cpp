/*
 * Writes a sheet's title, scale, body sizes, unit and date into the set-up controls. Each write
 * goes through SetText or SetState, which pass over a control that does not exist, so a partly
 * built window is filled as far as it goes.
 */
#include "board/render/sheet_setup_controls.h"

#include "runtime/controls.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;

// Sizes, decimals and their fields share one order: length, width, height.
constexpr std::array<int, 3> kBodySizeFields{C::BodyLength, C::BodyWidth, C::BodyHeight};
constexpr std::array<int, 3> kBodyDecimalFields{C::BodyLengthDecimals, C::BodyWidthDecimals,
                                                C::BodyHeightDecimals};
// The metre comes first, as IsMetreUnit reads options[0].
constexpr std::array<int, 3> kUnitOptions{C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre};
constexpr int kMetreDecimalDigits = 2;

void SetText(int control, const QString &text) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlText(control, text);
  }
}

void SetState(int control, qint64 state) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlState(control, state);
  }
}

} // namespace

QString SheetDecimalText(const QString &stored, bool metre) {
  // An empty text stays empty instead of becoming "00", and "25" is already long enough.
  if (!metre || stored.size() >= kMetreDecimalDigits || stored.isEmpty()) {
    return stored;
  }
  return stored.rightJustified(kMetreDecimalDigits, u'0');
}

void ShowSheetTitle(const QString &title) {
  SetText(C::SheetTitle, title);
  if (runtime::IsControlValid(C::SheetTitle)) {
    // The label takes the text read back from the field, so without the field it keeps its old
    // text.
    SetText(C::PageTitleLabel, runtime::GetControlText(C::SheetTitle));
  }
}

void ShowSheetBody(std::int64_t scaleIndex, const std::array<QString, 3> &sizes,
                   const std::array<QString, 3> &decimals, bool metre) {
  SetState(C::ScaleCombo, scaleIndex);
  for (std::size_t i = 0; i < kBodySizeFields.size(); ++i) {
    SetText(kBodySizeFields[i], sizes[i]);
    SetText(kBodyDecimalFields[i], SheetDecimalText(decimals[i], metre));
  }
}

void ShowSheetUnit(std::int64_t unitIndex, const std::array<std::int64_t, 3> &options) {
  SetState(C::UnitCombo, unitIndex);
  for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
    SetState(kUnitOptions[i], options[i]);
  }
}

void ShowSheetDate(const QString &date) {
  SetText(C::SheetDate, date);
}

} // namespace board

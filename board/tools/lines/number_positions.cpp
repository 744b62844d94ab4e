/*
 * Prepares the number-position list for a horizontal, vertical or oblique line. Each public
 * function first applies the orientation, then fills the list for the checked reading method,
 * selects an entry and stores DimensionTextPlacement, and aligns the markers last. The list index
 * doubles as the stored position, so the order of the entry texts is part of the data.
 */
#include "board/tools/lines/number_positions.h"

#include "board/board_settings.h"
#include "board/tools/lines/marker_line.h"
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>
#include <span>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kOblique = 2;

// The rotated entries sit exactly two places after their plain twins;
// FillHorizontalNumberPositions relies on that distance.
constexpr std::array kHorizontalEntries{"Ziffern oberhalb", "Ziffern unterhalb", "Ziffern oberhalb gedreht",
                                        "Ziffern unterhalb gedreht"};
constexpr std::size_t kHorizontalReadHorizontally = 2; // method 2 offers the first two
constexpr std::array kVerticalEntries{"Ziffern links ", "Ziffern rechts ", "Ziffern links gedreht°",
                                      "Ziffern rechts gedreht"};
// Index 2 means the centred position here but a rotated one in kVerticalEntries, so a remembered 2
// stays valid under both methods with a different text.
constexpr std::array kVerticalReadHorizontallyEntries{"Ziffern links ", "Ziffern rechts ", "Ziffern mittig"};
constexpr std::array kObliqueEntries{"Lage 1 ", "Lage 2 "};

bool ReadsOnlyHorizontally() {
  return IsMainMenuItemChecked(shell::ItemNumbers::ReadingMethod2);
}

// Clears the list and fills it with the entries; it is enabled when it has any.
void FillList(std::span<const char *const> entries) {
  if (!runtime::IsControlValid(C::NumberPositionCombo)) {
    return;
  }
  // Old entries are cleared first because the lists differ in length; selecting comes after
  // filling so that the index refers to the new entries.
  runtime::ClearControlItems(C::NumberPositionCombo);
  for (const char *entry : entries) {
    runtime::AddControlItem(C::NumberPositionCombo, -1, QString::fromUtf8(entry));
  }
  runtime::SetControlDisabled(C::NumberPositionCombo, entries.empty());
}

void SelectEntry(int entry) {
  if (runtime::IsControlValid(C::NumberPositionCombo)) {
    runtime::SetControlState(C::NumberPositionCombo, entry);
  }
}

void AlignWhenAsked(int align) {
  if (align == 1) {
    AlignMarkersOnReferencePoint();
  }
}

} // namespace

void FillHorizontalNumberPositions(int align) {
  ApplyLineOrientation(kHorizontal);
  const bool twoEntries = ReadsOnlyHorizontally();
  FillList(twoEntries ? std::span<const char *const>(kHorizontalEntries).first(kHorizontalReadHorizontally)
                      : std::span<const char *const>(kHorizontalEntries));
  // A rotated position remembered under method 1 is shown and applied as its plain twin
  // while only the first two are offered; the remembered choice itself is kept.
  int shown = Globals.HorizontalNumberPosition;
  // Under method 2 a remembered 2 is shown as 0 and a remembered 3 as 1. Only the local value
  // changes, so going back to method 1 brings the rotated position back.
  if (twoEntries && shown >= static_cast<int>(kHorizontalReadHorizontally)) {
    shown -= static_cast<int>(kHorizontalReadHorizontally);
  }
  SelectEntry(shown);
  Globals.DimensionTextPlacement = static_cast<std::uint8_t>(shown);
  AlignWhenAsked(align);
}

void FillVerticalNumberPositions(int align) {
  ApplyLineOrientation(kVertical);
  const bool method2 = ReadsOnlyHorizontally();
  if (method2) {
    FillList(kVerticalReadHorizontallyEntries);
    // Only 3 lies beyond the three entries. Unlike the horizontal case, the remembered value
    // itself is reset to 0 and is not restored when the method changes back.
    if (Globals.VerticalNumberPosition > static_cast<int>(kVerticalReadHorizontallyEntries.size()) - 1) {
      Globals.VerticalNumberPosition = 0;
    }
  } else {
    FillList(kVerticalEntries);
  }
  SelectEntry(Globals.VerticalNumberPosition);
  Globals.DimensionTextPlacement = static_cast<std::uint8_t>(Globals.VerticalNumberPosition);
  AlignWhenAsked(align);
}

void FillObliqueNumberPositions(int align) {
  ApplyLineOrientation(kOblique);
  // Oblique lines start at placement 0 whatever was chosen before; ObliqueNumberPosition is not
  // read here.
  Globals.DimensionTextPlacement = 0;
  if (ReadsOnlyHorizontally()) {
    // An empty list disables the combo, so there is no entry to select.
    FillList({});
  } else {
    FillList(kObliqueEntries);
    SelectEntry(0);
  }
  // Alignment redraws the board, so orientation and placement must already be set.
  AlignWhenAsked(align);
}

} // namespace board

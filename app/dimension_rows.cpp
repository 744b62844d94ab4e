/*
 * Connects the dimension menu items and two panel controls to the board's dimension settings. Menu
 * choices reach the board as a style, a method or the item's own number, bound into small template
 * handlers. The menu rows and the control rows are separate tables, since each is looked up by a
 * different kind of number.
 */
#include "app/dimension_rows.h"

#include "board/tools/lines/dimension_settings.h"
#include "runtime/events.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;

// End styles count from 0, but the reading methods below count from 1; the values go to the board
// unchanged.
constexpr int kArrowEnds = 0, kSlashEnds = 1, kDotEnds = 2;
constexpr int kFirstMethod = 1, kSecondMethod = 2;

template <int Style> void ChooseEndStyle() {
  board::ChooseDimensionEndStyle(Style);
}

template <int Method> void ChooseMethod() {
  board::ChooseReadingMethod(Method);
}

// Passes on the menu item's number itself, not an index, so the board's function has to be given
// one of the item constants.
template <int Item> void ChooseDisplay() {
  board::ChooseDimensionDisplay(Item);
}

// The number field counts only a change of its text.
void NumberFieldEvent() {
  // Other events of the field, such as a change of focus, must not be taken for typed input.
  if (runtime::GetEventType() == EventTypes::Changed) {
    board::TakeTypedMeasureNumber();
  }
}

constexpr std::array kItemRows{
    NumberedHandler{Items::DimensionArrowEnds, ChooseEndStyle<kArrowEnds>},
    NumberedHandler{Items::DimensionSlashEnds, ChooseEndStyle<kSlashEnds>},
    NumberedHandler{Items::DimensionDotEnds, ChooseEndStyle<kDotEnds>},
    NumberedHandler{Items::ReadingMethod1, ChooseMethod<kFirstMethod>},
    NumberedHandler{Items::ReadingMethod2, ChooseMethod<kSecondMethod>},
    NumberedHandler{Items::DimensionNumberOnWhite, board::ToggleDimensionNumberOnWhite},
    NumberedHandler{Items::DimensionAsBoard, ChooseDisplay<Items::DimensionAsBoard>},
    NumberedHandler{Items::DimensionScaled, ChooseDisplay<Items::DimensionScaled>},
    NumberedHandler{Items::NoDimensionShown, ChooseDisplay<Items::NoDimensionShown>},
};

// The check box needs no filter by event type here, so its row names the board's function
// directly.
constexpr std::array kControlRows{
    NumberedHandler{C::DimensionNumberField, NumberFieldEvent},
    NumberedHandler{C::ReplaceNumberCheck, board::ChangeReplaceNumber},
};

} // namespace

std::span<const NumberedHandler> DimensionItemRows() {
  return kItemRows;
}

std::span<const NumberedHandler> DimensionControlRows() {
  return kControlRows;
}

} // namespace shell::program

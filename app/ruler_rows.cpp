/*
 * Supplies two constant tables for the rulers, one keyed by control numbers and one by menu item
 * numbers, each handed out as a span over storage that lasts the whole run.
 */
#include "app/ruler_rows.h"

#include "board/tools/guides/guide_line_zero.h"
#include "board/tools/guides/guide_lines.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;

// These rows and the item rows are kept apart because their keys come from different number sets,
// ControlNumbers here and ItemNumbers below; a row put in the wrong table would be matched against
// the wrong kind of number.
constexpr std::array kControlRows{
    NumberedHandler{C::RulerSwitchButton, board::SwitchPageRuler},
    NumberedHandler{C::HorizontalRulerSpin, board::StepHorizontalPageRuler},
    NumberedHandler{C::VerticalRulerSpin, board::StepVerticalPageRuler},
    NumberedHandler{C::RulerZeroCheck, board::ToggleRulerZero},
    NumberedHandler{C::RulerInsertLineButton, board::InsertGuideLineAtRuler},
    NumberedHandler{C::GuideRulerAngleSpin, board::TurnGuideRuler},
};

constexpr std::array kItemRows{
    NumberedHandler{Items::ShowHorizontalGuideRuler, board::ToggleHorizontalGuideRuler},
    NumberedHandler{Items::ShowVerticalGuideRuler, board::ToggleVerticalGuideRuler},
    NumberedHandler{Items::ShowRotatableGuideRuler, board::ToggleRotatableGuideRuler},
};

} // namespace

std::span<const NumberedHandler> RulerControlRows() {
  return kControlRows;
}

std::span<const NumberedHandler> RulerItemRows() {
  return kItemRows;
}

} // namespace shell::program

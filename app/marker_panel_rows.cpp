/*
 * Connects the marker panel's controls and the line-width spins with the board functions that do
 * the work. A handler in the table takes no arguments, so small templates bind a direction, a
 * marker or a flag at compile time and yield plain functions. The dispatcher gets the finished
 * table as a span.
 */
#include "app/marker_panel_rows.h"

#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_panel.h"
#include "board/tools/lines/number_positions.h"
#include "runtime/events.h"
#include "shell/board_items.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Names = BoardItemNames;
using board::NudgeDirection;

constexpr int kAlign = 1;

// The width spins count only a change of their value.
template <EventHandler Handle> void WhenChanged() {
  // Other events of the spin fall through without effect, so the line width is not applied again
  // when its value stayed the same.
  if (runtime::GetEventType() == EventTypes::Changed) {
    Handle();
  }
}

template <void (*Fill)(int)> void FillAligned() {
  Fill(kAlign);
}

// `Start` picks the marker: Nudge<false, NudgeDirection::Up> moves the segment end marker up.
template <bool Start, NudgeDirection Direction> void Nudge() {
  board::NudgeMarker(Start ? Names::SegmentStartMarker : Names::SegmentEndMarker, Direction);
}

// Both width spins lead to the same handler, which gets no hint as to which of them changed.
constexpr std::array kRows{
    NumberedHandler{C::HideMarkersCheck, board::ChangeMarkerVisibility},
    NumberedHandler{C::MarkerSwitchButton, board::SwitchActiveMarker},
    NumberedHandler{C::LineHorizontalButton, FillAligned<board::FillHorizontalNumberPositions>},
    NumberedHandler{C::LineVerticalButton, FillAligned<board::FillVerticalNumberPositions>},
    NumberedHandler{C::LineObliqueButton, FillAligned<board::FillObliqueNumberPositions>},
    NumberedHandler{C::FromMarkerLeft, Nudge<true, NudgeDirection::Left>},
    NumberedHandler{C::FromMarkerUp, Nudge<true, NudgeDirection::Up>},
    NumberedHandler{C::FromMarkerDown, Nudge<true, NudgeDirection::Down>},
    NumberedHandler{C::FromMarkerRight, Nudge<true, NudgeDirection::Right>},
    NumberedHandler{C::ToMarkerLeft, Nudge<false, NudgeDirection::Left>},
    NumberedHandler{C::ToMarkerUp, Nudge<false, NudgeDirection::Up>},
    NumberedHandler{C::ToMarkerDown, Nudge<false, NudgeDirection::Down>},
    NumberedHandler{C::ToMarkerRight, Nudge<false, NudgeDirection::Right>},
    NumberedHandler{C::NumberPositionCombo, board::ChooseNumberPosition},
    NumberedHandler{C::LineWidthWhole, WhenChanged<board::ChangeAdjustableLineWidth>},
    NumberedHandler{C::LineWidthTenths, WhenChanged<board::ChangeAdjustableLineWidth>},
};

} // namespace

// The table is a constant with static lifetime, so the span stays valid after the call.
std::span<const NumberedHandler> MarkerPanelControlRows() {
  return kRows;
}

} // namespace shell::program

#include "board/marker_switch.h"

#include "board/tools/marker_line.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

constexpr qint64 kReleased = 0;
constexpr qint64 kPressed = 1;

} // namespace

void SwitchActiveMarker() {
  const bool valid = runtime::IsControlValid(C::MarkerSwitchButton);
  const bool toEnd = valid && runtime::GetControlState(C::MarkerSwitchButton) != kReleased;
  const QStringView name = toEnd ? Names::SegmentEndMarker : Names::SegmentStartMarker;
  shell::SelectBoardSprite(shell::BoardSprites, name);
  shell::Globals.ActiveSpriteName = name.toString();
  UpdateMarkerControls();
  if (valid) {
    runtime::SetControlState(C::MarkerSwitchButton, toEnd ? kPressed : kReleased);
  }
}

} // namespace board

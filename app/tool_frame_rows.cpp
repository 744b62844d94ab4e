#include "app/tool_frame_rows.h"

#include "board/colour_swatches.h"
#include "board/line_type_combo.h"
#include "board/orientation_thumbnail.h"
#include "board/tool_frame/tool_table.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// The line-type list acts on a change of its entry; any other event only refreshes the
// orientation window.
void HandleLineTypeList() {
  if (runtime::GetEventType() == EventTypes::Changed) {
    board::ChangeLineType();
  } else {
    board::UpdateOrientationThumbnail();
  }
}

// "Linie übernehmen" of the marker panel ("Masslinie einfügen" in the dimension tool) commits
// the line between the markers as "Übernehmen" does, while that can be pressed: a button the
// pupil sees beside the markers does what it says.
void CommitMarkedLine() {
  if (runtime::IsControlValid(C::ObjectControlApplyButton) &&
      !runtime::IsControlDisabled(C::ObjectControlApplyButton)) {
    board::CommitToolAction();
  }
}

constexpr std::array kControlRows{
    NumberedHandler{C::ObjectControlApplyButton, board::CommitToolAction},
    NumberedHandler{C::TakeLineButton, CommitMarkedLine},
    NumberedHandler{C::ObjectControlCancelLink, board::CancelToolAction},
    NumberedHandler{C::LineStyleCombo, HandleLineTypeList},
    NumberedHandler{C::ColourButton, board::ChooseDrawColour},
    NumberedHandler{C::FillColourButton, board::ChooseFillColour},
    NumberedHandler{C::TextColourButton, board::ChooseTextBoxColour},
    NumberedHandler{C::FillKindCombo, board::UpdateFillModeControls},
};

constexpr std::array kMenuItemRows{
    NumberedHandler{ItemNumbers::ShowOrientationWindow, board::ShowOrientationWindowItem},
};

} // namespace

std::span<const NumberedHandler> ToolFrameControlRows() {
  return kControlRows;
}

std::span<const NumberedHandler> ToolFrameMenuItemRows() {
  return kMenuItemRows;
}

} // namespace shell::program

/*
 * Turns the board's tool-button descriptors into start records and lets one handler start the tool
 * whose button raised the current control event. ToolButtonStarts filters the descriptors and
 * settles each starter once. ToolButtonControlRows gives every record the same handler, which
 * finds the record again by the event's control number, runs the preparations it asks for and
 * calls the starter after them.
 */
#include "app/tool_button_rows.h"

#include "app/idle_mode.h"
#include "board/board_globals.h"
#include "board/tool_frame/sprite_in_use.h"
#include "board/tool_frame/tool_descriptor.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "worksheet/backups.h"
#include "worksheet/box_tools.h"
#include "worksheet/edited_object.h"
#include "worksheet/text_box_tool.h"

#include <algorithm>
#include <array>
#include <vector>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// A picture box started afresh replaces no picture.
void StartFreshPictureBox() {
  shell::Globals.MovedObjectId = kNoMovedObject;
  worksheet::StartPictureBoxTool();
}

// The starts that live above the board, by button; every other tool button's start is its
// tool's descriptor's.
struct StartAboveTheBoard {
  int Button;
  EventHandler Starter;
};
constexpr std::array kStartsAboveTheBoard{
    StartAboveTheBoard{C::SelectionButton, EnterIdleMode},
    StartAboveTheBoard{C::TextBoxButton, worksheet::StartTextboxTool},
    StartAboveTheBoard{C::PictureBoxButton, StartFreshPictureBox},
};

// The descriptor's own starter wins over the table above. A button with neither yields null, which
// StartToolOfEventButton takes as nothing to do.
EventHandler StarterOf(const board::ToolButton &button) {
  if (button.Starter != nullptr) {
    return button.Starter;
  }
  const auto found = std::ranges::find(kStartsAboveTheBoard, button.Button, &StartAboveTheBoard::Button);
  return found != kStartsAboveTheBoard.end() ? found->Starter : nullptr;
}

// "Lösungsbox" starts no tool: it shows the solution window again.
void ShowSolutionWindow() {
  if (runtime::IsWindowValid(WindowNumbers::SolutionBox)) {
    runtime::SetWindowHidden(WindowNumbers::SolutionBox, false);
  }
}

} // namespace

std::span<const ToolButtonStart> ToolButtonStarts() {
  // Built on the first call and kept, so the returned span stays valid for later callers.
  static const std::vector<ToolButtonStart> starts = [] {
    std::vector<ToolButtonStart> all;
    for (const board::ToolButton &button : board::ToolButtons()) {
      if (button.StartsTool) {
        all.push_back({button.Button, button.GreysMenu, button.WritesRestorePoint, button.CurvePoints,
                       StarterOf(button)});
      }
    }
    return all;
  }();
  return starts;
}

void StartToolOfEventButton() {
  const int button = runtime::GetEventControl();
  const std::span<const ToolButtonStart> starts = ToolButtonStarts();
  const auto found = std::ranges::find(starts, button, &ToolButtonStart::Button);
  // Leaving before any preparation means that a button without a starter neither greys the menu
  // nor writes a backup.
  if (found == starts.end() || found->Starter == nullptr) {
    return;
  }
  worksheet::ReleaseStaleEditedObject();
  if (found->GreysMenu) {
    DisableCommonMenuItems();
  }
  if (found->WritesRestorePoint) {
    worksheet::BackupWorksheet();
  }
  // Starters take no arguments, so the count is put into the board's global before the call.
  if (found->CurvePoints != 0) {
    board::CurvePointCount = found->CurvePoints;
  }
  found->Starter();
  board::KeepToolsCurrentSprite();
}

std::span<const NumberedHandler> ToolButtonControlRows() {
  static const std::vector<NumberedHandler> rows = [] {
    std::vector<NumberedHandler> all;
    for (const ToolButtonStart &start : ToolButtonStarts()) {
      all.push_back({start.Button, StartToolOfEventButton});
    }
    all.push_back({C::SolutionPathButton, ShowSolutionWindow});
    return all;
  }();
  return rows;
}

} // namespace shell::program

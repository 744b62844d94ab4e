/*
 * Finds the procedures of the tool in use by Globals.WorkMode and runs them for commit, cancel and
 * gesture reset. The rows come from the registered tool descriptors, joined into one table. A
 * missing procedure in a row is skipped, except for Cancel, which falls back to dropping the box
 * sprite.
 */
#include "board/tool_frame/tool_table.h"

#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_rows.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <vector>

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

void SetMainMenuItemDisabled(int item, bool disabled) {
  if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, disabled);
  }
}

bool IsScriptDocument() {
  return shell::Globals.DocumentType == shell::DocumentTypeCodes::Script;
}

} // namespace

std::span<const ToolRow> ToolTable() {
  // Built once, on the first call, so a tool registered later would not appear. The vector is not
  // changed afterwards, which keeps the row pointers handed out by the lookups valid.
  static const std::vector<ToolRow> rows = [] {
    std::vector<ToolRow> all;
    for (const ToolDescriptor *tool : RegisteredTools()) {
      all.insert(all.end(), tool->Modes.begin(), tool->Modes.end());
    }
    return all;
  }();
  return rows;
}

const ToolRow *FindToolRow(int workMode) {
  const std::span<const ToolRow> table = ToolTable();
  // The first match wins if two rows share a mode. The comparison is made as int, so 256 finds
  // nothing instead of matching mode 0.
  const auto found = std::ranges::find(table, workMode, &ToolRow::WorkMode);
  return found != table.end() ? &*found : nullptr;
}

bool IsToolInUse(int workMode) {
  return shell::Globals.WorkMode == workMode;
}

bool IsBoardInStartMode() {
  return IsToolInUse(M::NoTool);
}

const ToolRow *ToolRowInUse() {
  return FindToolRow(shell::Globals.WorkMode);
}

bool LayerViewLeftUndrawn() {
  // Tested apart from the row's flag, so it holds even if this mode has no row.
  if (IsToolInUse(M::SelectionMoving)) {
    return true;
  }
  const ToolRow *row = ToolRowInUse();
  return row != nullptr && row->HidesLayerView;
}

HighlightGroup HighlightedGroupInUse() {
  const ToolRow *row = ToolRowInUse();
  return row != nullptr ? row->Highlighted : HighlightGroup::None;
}

void CommitToolAction() {
  // Needs a name and the first place: it lives until the function returns, so it spans both paths,
  // including the early return for scripts.
  const shell::UserAction commit; // what the commit writes is one undo step
  // In a script the row's own Commit is bypassed. Idle mode takes the ordinary path below.
  if (IsScriptDocument() && shell::Globals.WorkMode != M::Idle) {
    shell::CommitScriptElement(0);
    if (runtime::IsControlValid(C::SelectionButton)) {
      runtime::SetControlDisabled(C::SelectionButton, false);
    }
    RefreshBoardFull();
    return;
  }
  SetMainMenuItemDisabled(Items::UndoAction, false);
  SetMainMenuItemDisabled(Items::RedoAction, true);
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode); row != nullptr && row->Commit != nullptr) {
    row->Commit();
  }
  if (!IsScriptDocument() && runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  }
  RefreshBoardFull();
}

void ResetToolGesture(int workMode) {
  if (const ToolRow *row = FindToolRow(workMode); row != nullptr && row->ResetGesture != nullptr) {
    row->ResetGesture();
  }
}

void ResetEveryToolGesture() {
  // Runs for tools not in use as well, so a ResetGesture must cope with having no gesture to end.
  for (const ToolRow &row : ToolTable()) {
    if (row.ResetGesture != nullptr) {
      row.ResetGesture();
    }
  }
}

void CancelToolAction() {
  // The gesture reset and the lookup both need the mode being cancelled, so they come before
  // EnterIdleMode.
  ResetToolGesture(shell::Globals.WorkMode);
  const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
  const ToolProcedure cancel = row != nullptr && row->Cancel != nullptr ? row->Cancel : kDiscardBoxSprite;
  cancel();
  shell::EnterIdleMode();
}

} // namespace board

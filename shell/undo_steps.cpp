// Undo and redo of whole object groups on the current page.
#include "shell/undo_steps.h"

#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/script_steps.h"
#include "shell/undo_groups.h"

#include <algorithm>

namespace shell {

namespace {

bool HoldsRecordOfCurrentPage(const ObjectRecordList &list) {
  return std::ranges::any_of(list, [](const DrawingObject &r) { return r.Page == Globals.CurrentPage; });
}

void SetUndoEntryEnabled(int item, int button, bool enabled) {
  // The minimal menu of the start screen has no edit items.
  if (runtime::MenuHasItem(MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(MenuNumbers::MainMenu, item, !enabled);
  }
  if (runtime::IsControlValid(button)) {
    runtime::SetControlDisabled(button, !enabled);
  }
}

enum class StepDirection : std::uint8_t { Undo, Redo };

// Reverses the newest group of the current page in one direction: undo takes out what was
// added and puts back what was removed, redo the other way round. In a script document the
// put-back half is the script page's own step, and the pages are laid out again.
void ReverseNewestGroup(StepDirection direction) {
  const bool undo = direction == StepDirection::Undo;
  ObjectRecordList &from = undo ? UndoList : RedoList;
  ObjectRecordList &to = undo ? RedoList : UndoList;
  const std::uint8_t takeOut = undo ? UndoMarkers::ObjectAdded : UndoMarkers::ObjectRemoved;
  const auto reversal = MoveNewestGroupOfPage(from, to, Globals.CurrentPage, takeOut);
  if (!reversal) {
    UpdateUndoRedoControls();
    return;
  }
  const bool script = Globals.DocumentType == DocumentTypeCodes::Script;
  // A record put back replaces any object that carries its Id, so no Id is ever doubled.
  std::vector<std::int32_t> gone = reversal->TakeOut;
  if (!script) {
    std::ranges::transform(reversal->PutBack, std::back_inserter(gone), &DrawingObject::Id);
  }
  if (!gone.empty()) {
    RemoveObjects([&gone](const DrawingObject &r) { return std::ranges::find(gone, r.Id) != gone.end(); },
                  RemovalScope::CurrentPage, UndoRecording::NotRecorded);
  }
  if (script) {
    if (!reversal->PutBack.empty()) {
      if (undo) {
        UndoScriptStep();
      } else {
        RedoScriptStep();
      }
    }
    LayoutScriptPages();
  } else {
    for (const DrawingObject &record : reversal->PutBack) {
      AppendObjectWithoutUndo(record);
    }
  }
  UpdateUndoRedoControls();
  RefreshBoardFull();
}

} // namespace

void UpdateUndoRedoControls() {
  SetUndoEntryEnabled(ItemNumbers::Undo, ControlNumbers::UndoButton, HoldsRecordOfCurrentPage(UndoList));
  SetUndoEntryEnabled(ItemNumbers::Redo, ControlNumbers::RedoButton, HoldsRecordOfCurrentPage(RedoList));
}

void UndoLastObjectGroup() {
  ReverseNewestGroup(StepDirection::Undo);
}

void RedoLastObjectGroup() {
  ReverseNewestGroup(StepDirection::Redo);
}

} // namespace shell

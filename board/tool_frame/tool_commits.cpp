#include "board/tool_frame/tool_commits.h"

#include "board/tools/eraser.h"
#include "board/tools/selection_frame.h"
#include "shell/global_state.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

using shell::Globals;

const shell::DrawingObject *FindObject(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &shell::DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

} // namespace

bool IsBoxTakenFromBoard() {
  return Globals.EditedObjectId != 0 && FindObject(Globals.EditedObjectId) != nullptr;
}

void CommitGroupMoveEntry() {
  shell::EnterIdleMode();
}

void CommitSelectionEntry() {
  if (Globals.RepositionPending == 1) {
    CommitRepositionedSelection();
    Globals.RepositionPending = 0;
  } else {
    CommitPastedSelection();
  }
}

} // namespace board

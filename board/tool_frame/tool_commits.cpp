/*
 * Tells whether the object being edited still has a record in shell::ObjectList.
 */
#include "board/tool_frame/tool_commits.h"

#include "arithmetic/host/term_check.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/selection_frame.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

using shell::Globals;

// Returns a pointer into the list itself, not a copy, so use it before the list changes; nullptr
// when no record has the id.
const shell::DrawingObject *FindObject(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &shell::DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

} // namespace

bool IsBoxTakenFromBoard() {
  // 0 means no object is being edited and skips the search. An id alone is not enough: with
  // EditedObjectId 7 and no record 7 in the list the answer is false.
  return Globals.EditedObjectId != 0 && FindObject(Globals.EditedObjectId) != nullptr;
}

} // namespace board

#include "worksheet/edited_object.h"

#include "board/render/board_redraw.h"
#include "board/tools/boxes/calc_box.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/script_steps.h"

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using shell::Globals;

} // namespace

void ReleaseEditedObject() {
  const std::int32_t released =
      shell::EditsMovedObject(Globals.WorkMode) ? Globals.MovedObjectId : Globals.EditedObjectId;
  // A group the script's history hides (a deleted element) stays hidden.
  if (!shell::IsGroupSoftDeleted(released)) {
    shell::SetDisplayMark(
        [released](const shell::DrawingObject &record) { return shell::IsInGroup(record, released); },
        shell::DisplayMark::Suppressed, 0);
  }
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlDisabled(C::BoardCanvas, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::SetWindowDisabled(W::Main, false);
  }
  Globals.EditedObjectId = 0;
  // A reopened calculation box that was not committed is no longer replaced by the next one.
  board::ReopenedBoxId = 0;
  Globals.QuickRedraw = 0;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void ReleaseStaleEditedObject() {
  if (Globals.EditedObjectId != 0 && Globals.ReopeningObjectInTool == 0) {
    ReleaseEditedObject();
  }
}

} // namespace worksheet

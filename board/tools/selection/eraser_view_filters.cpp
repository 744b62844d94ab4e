// The View filters of the objects: the View menu's marks copied into the records.
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_controls.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

namespace board {

void ApplyViewFiltersToObjects() {
  for (shell::DrawingObject &record : shell::ObjectList) {
    if (const shell::ViewFilterGroup *group = shell::FindViewFilterGroup(record.Kind)) {
      record.ViewHidden = eraser::Checked(group->MenuItem) ? 1 : 0;
    }
  }
}

} // namespace board

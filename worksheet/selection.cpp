#include "worksheet/selection.h"

#include "board/render/board_redraw.h"
#include "board/tools/selection/selection_frame.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"

#include <unordered_set>

namespace worksheet {

void SelectAllObjectsOnPage() {
  board::SelectObjects([](const shell::DrawingObject &) { return true; });
}

void DeleteSelectedObjects() {
  std::unordered_set<std::int32_t> selected;
  for (const shell::DrawingObject &copy : shell::SelectionList) {
    selected.insert(copy.Id);
  }
  shell::RemoveObjects(
      [&selected](const shell::DrawingObject &record) { return selected.contains(record.Id); },
      shell::RemovalScope::CurrentPage, shell::UndoRecording::NotRecorded);
  board::RefreshBoardFull();
  shell::Globals.QuickRedraw = 1;
  board::RedrawBoard(shell::ControlNumbers::BoardCanvas, shell::BoardSprites);
}

} // namespace worksheet

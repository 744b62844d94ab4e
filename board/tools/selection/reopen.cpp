#include "board/tools/selection/reopen.h"

#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "shell/program_procedures.h"

#include <array>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::DrawingObject;
using shell::Globals;

constexpr std::array kHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

int ObjectKindEntry() {
  return runtime::IsControlValid(C::ObjectKindCombo)
             ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
             : ObjectKindEntries::SingleLine;
}

// The object's first record (by id or group) is hidden while it is open in its tool.
void HideFirstRecordOf(std::int32_t id) {
  bool hidden = false;
  shell::SetDisplayMark(
      [id, &hidden](const DrawingObject &record) {
        const bool first = !hidden && (record.Id == id || record.GroupId == id);
        hidden = hidden || first;
        return first;
      },
      shell::DisplayMark::Suppressed, 1);
}

std::optional<DrawingObject> RecordOnCurrentPage(std::int32_t id) {
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Page == Globals.CurrentPage && record.Id == id) {
      return record;
    }
  }
  return std::nullopt;
}

} // namespace

void ReopenObjectInTool(std::int32_t id) {
  ReopenObjectInTool(id, RegisteredTools());
}

void ReopenObjectInTool(std::int32_t id, std::span<const ToolDescriptor *const> tools) {
  Globals.EditedObjectId = id;
  HideFirstRecordOf(id);
  const std::optional<DrawingObject> record = RecordOnCurrentPage(id);
  const ReopenProcedure reopen = record ? FindReopening(record->Kind, tools) : nullptr;

  if (ObjectKindEntry() == ObjectKindEntries::SingleDimension) {
    DeleteDimensionGroup(Globals.SelectedObjectId);
    Globals.SelectedObjectId = 0;
  }
  for (const int button : kHiddenFindButtons) {
    toolcontrols::Show(button, false);
  }
  shell::SortObjectsById();
  toolcontrols::Show(C::DeleteKindButton, false);

  // Nothing may stay hidden without a tool that commits or cancels it; a tool that could not
  // start leaves the board in the mode it was in.
  const std::uint8_t modeBefore{Globals.WorkMode}; // given back, not compared
  if (reopen == nullptr || !reopen(*record)) {
    if (IsToolInUse(shell::WorkModeCodes::NoTool)) {
      Globals.WorkMode = modeBefore;
    }
    shell::ReleaseEditedObject();
  }
}

} // namespace board

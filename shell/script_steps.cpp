#include "shell/script_steps.h"

#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/undo_steps.h"

#include <cstddef>

namespace shell {

namespace {

// The step of an entry taken back before a newer step was appended: that branch of the
// history is left, and no undo or redo replays it.
constexpr std::int32_t kDroppedStep = 0;

const DeletedGroupEntry &EntryAt(int slot) {
  return DeletedGroupIds[static_cast<std::size_t>(slot)];
}

// Flips the group as one undo or redo of its entry does, and the history's mark with it.
void ToggleScriptGroup(std::int32_t group) {
  if (group <= 0) {
    return;
  }
  for (DrawingObject &record : ObjectList) {
    if (record.Id == group || record.GroupId == group) {
      record.Suppressed = record.Suppressed == 0 ? 1 : 0;
    }
  }
  if (SoftDeletedGroups.contains(group)) {
    SoftDeletedGroups.erase(group);
  } else {
    SoftDeletedGroups.insert(group);
  }
}

// Whether the position stands inside the table's entries (the table may have been reset
// by hand to less than its count).
bool IsEntry(int slot) {
  return slot >= 1 && slot <= DeletedGroupCount && slot <= DeletedGroupIdsLimit();
}

// The first slot at or below `slot` that holds no dropped step.
int LiveEntryAtOrBelow(int slot) {
  while (IsEntry(slot) && EntryAt(slot).Step == kDroppedStep) {
    --slot;
  }
  return slot;
}

// The first slot at or above `slot` that holds no dropped step.
int LiveEntryAtOrAbove(int slot) {
  while (IsEntry(slot) && EntryAt(slot).Step == kDroppedStep) {
    ++slot;
  }
  return slot;
}

// Moves the position down past entries of dropped steps.
void SkipDroppedBelow() {
  DeletedGroupPosition = LiveEntryAtOrBelow(DeletedGroupPosition);
}

void LayOutAndShow() {
  LayoutScriptPages();
  RefreshBoardFull();
}

} // namespace

std::int32_t NextScriptStep() {
  return IsEntry(DeletedGroupCount) ? EntryAt(DeletedGroupCount).Step + 1 : 1;
}

void AppendScriptStepEntry(std::int32_t group, std::int32_t step, bool hides) {
  if (group <= 0) {
    return;
  }
  // What was taken back can no longer be done again once a new step follows.
  for (int taken = DeletedGroupPosition + 1; IsEntry(taken); ++taken) {
    DeletedGroupIds[static_cast<std::size_t>(taken)].Step = kDroppedStep;
  }
  const int slot = DeletedGroupCount + 1;
  if (!SetDeletedGroupId(slot, {group, step, hides})) {
    return;
  }
  DeletedGroupCount = slot;
  DeletedGroupPosition = slot;
  if (hides) {
    SoftDeletedGroups.insert(group);
  } else {
    SoftDeletedGroups.erase(group);
  }
}

void SetScriptGroupHidden(std::int32_t group, bool hidden) {
  for (DrawingObject &record : ObjectList) {
    if (group > 0 && (record.Id == group || record.GroupId == group)) {
      record.Suppressed = hidden ? 1 : 0;
    }
  }
}

bool IsGroupSoftDeleted(std::int32_t group) {
  return SoftDeletedGroups.contains(group);
}

bool HasScriptUndoStep() {
  return IsEntry(LiveEntryAtOrBelow(DeletedGroupPosition));
}

bool HasScriptRedoStep() {
  return IsEntry(LiveEntryAtOrAbove(DeletedGroupPosition + 1));
}

void UndoScriptStep() {
  SkipDroppedBelow();
  if (!IsEntry(DeletedGroupPosition)) {
    UpdateUndoRedoControls();
    return;
  }
  const std::int32_t step = EntryAt(DeletedGroupPosition).Step;
  while (IsEntry(DeletedGroupPosition) && EntryAt(DeletedGroupPosition).Step == step) {
    ToggleScriptGroup(EntryAt(DeletedGroupPosition).GroupId);
    --DeletedGroupPosition;
  }
  SkipDroppedBelow();
  UpdateUndoRedoControls();
  LayOutAndShow();
}

void RedoScriptStep() {
  const int next = LiveEntryAtOrAbove(DeletedGroupPosition + 1);
  if (!IsEntry(next)) {
    UpdateUndoRedoControls();
    return;
  }
  const std::int32_t step = EntryAt(next).Step;
  DeletedGroupPosition = next - 1;
  while (IsEntry(DeletedGroupPosition + 1) && EntryAt(DeletedGroupPosition + 1).Step == step) {
    ++DeletedGroupPosition;
    ToggleScriptGroup(EntryAt(DeletedGroupPosition).GroupId);
  }
  UpdateUndoRedoControls();
  LayOutAndShow();
}

} // namespace shell

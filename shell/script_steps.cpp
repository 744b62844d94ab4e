#include "shell/script_steps.h"

#include "runtime/controls.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <cstddef>

namespace shell {

namespace {

// The step of an entry taken back before a newer step was appended: that branch of the
// history is left, and no undo or redo replays it.
constexpr std::int32_t kDroppedStep = 0;

void SetButtonEnabled(int button, bool enabled) {
  if (runtime::IsControlValid(button)) {
    runtime::SetControlDisabled(button, !enabled);
  }
}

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

// Moves the position down past entries of dropped steps.
void SkipDroppedBelow() {
  while (IsEntry(DeletedGroupPosition) && EntryAt(DeletedGroupPosition).Step == kDroppedStep) {
    --DeletedGroupPosition;
  }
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

void UndoScriptStep() {
  SkipDroppedBelow();
  if (!IsEntry(DeletedGroupPosition)) {
    SetButtonEnabled(ControlNumbers::UndoButton, false);
    return;
  }
  const std::int32_t step = EntryAt(DeletedGroupPosition).Step;
  while (IsEntry(DeletedGroupPosition) && EntryAt(DeletedGroupPosition).Step == step) {
    ToggleScriptGroup(EntryAt(DeletedGroupPosition).GroupId);
    --DeletedGroupPosition;
  }
  SkipDroppedBelow();
  SetButtonEnabled(ControlNumbers::RedoButton, true);
  if (DeletedGroupPosition == 0) {
    SetButtonEnabled(ControlNumbers::UndoButton, false);
  }
  LayOutAndShow();
}

void RedoScriptStep() {
  int next = DeletedGroupPosition + 1;
  while (IsEntry(next) && EntryAt(next).Step == kDroppedStep) {
    ++next;
  }
  if (!IsEntry(next)) {
    SetButtonEnabled(ControlNumbers::RedoButton, false);
    return;
  }
  const std::int32_t step = EntryAt(next).Step;
  DeletedGroupPosition = next - 1;
  while (IsEntry(DeletedGroupPosition + 1) && EntryAt(DeletedGroupPosition + 1).Step == step) {
    ++DeletedGroupPosition;
    ToggleScriptGroup(EntryAt(DeletedGroupPosition).GroupId);
  }
  SetButtonEnabled(ControlNumbers::UndoButton, true);
  if (DeletedGroupPosition == DeletedGroupCount) {
    SetButtonEnabled(ControlNumbers::RedoButton, false);
  }
  LayOutAndShow();
}

} // namespace shell

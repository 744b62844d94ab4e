#pragma once
// The step history of a script document. A script never loses an element while it is
// open: deleting an element, or replacing it by its edited version, only hides its group
// (Suppressed on the head and its records), and showing a new element is a step as well.
// Undo and redo toggle the groups of one step at a time; the pages are then laid out anew.
// The history is DeletedGroupIds with its count and position (shell/global_tables.h).
// Entries taken back and then followed by a new step stay in the list with step 0: undo
// and redo pass over them, so an undo never hides again what an earlier undo showed.
#include "shell/global_tables.h"

#include <cstdint>

namespace shell {

// The number for a step about to be appended: one above the newest entry's.
std::int32_t NextScriptStep();
// Appends an entry after the last one (growing the table) and moves the position to it;
// entries taken back before stay below it. A hiding entry marks the group soft-deleted, a
// showing one clears the mark. A group id of 0 or less is refused.
void AppendScriptStepEntry(std::int32_t group, std::int32_t step, bool hides);
// Hides (or shows) every record of the group, head and members.
void SetScriptGroupHidden(std::int32_t group, bool hidden);
// Whether the history keeps the group hidden now: a soft-deleted element, or the old
// version of an edited one. Whoever shows a whole group again (a tool giving back the
// object it held) leaves such a group hidden.
bool IsGroupSoftDeleted(std::int32_t group);

// Whether a done step is left to take back, and a step taken back is left to do again.
bool HasScriptUndoStep();
bool HasScriptRedoStep();

// Takes back the newest done step; then undo and redo say whether a step is left for them
// (UpdateUndoRedoControls).
void UndoScriptStep();
// Does again the step taken back last, the same way.
void RedoScriptStep();

} // namespace shell

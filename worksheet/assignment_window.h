#pragma once
// The assignment window 7 ("Arbeitsauftrag"): date, title, name, two captioned values and
// the info text of the open assignment.
namespace worksheet {

namespace AssignmentEditorModes {
inline constexpr int NewAssignment = 0;   // a new assignment: the default texts
inline constexpr int LoadedWorksheet = 1; // empty fields for a worksheet being opened
} // namespace AssignmentEditorModes

// Builds window 7 in the mode (or shows it again when it exists).
inline void OpenAssignmentEditor(int /*mode*/) {
  // not yet built
}

} // namespace worksheet

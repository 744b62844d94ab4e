#pragma once
// The assignment window ("Arbeitsauftrag"): date, title, name, two captioned
// values and the info text of a work assignment. Its fields are the assignment's data:
// they show the header and info records a worksheet file was read into, and give them
// back to the writer. For a new assignment its button "Änderungen ÜBERNEHMEN" makes the
// assignment's file and folders.
#include "format/worksheet_format.h"

#include <QString>
#include <optional>

namespace worksheet {

namespace AssignmentEditorModes {
inline constexpr int NewAssignment = 0;    // built with the defaults, button 70
inline constexpr int OpenedAssignment = 1; // built with empty fields and hidden, button 71
inline constexpr int ShowExisting = 2;     // only shows the window that exists
} // namespace AssignmentEditorModes

// Builds (or, when it exists, re-shows) the assignment window; while it is shown the main window is disabled.
void OpenAssignmentEditor(int mode);
// The same window for a worksheet being opened, which fills its fields: built hidden, or the
// one that exists readied and hidden; it is never shown on the way, and no other window
// changes (the main window stays enabled or disabled as it was).
void BuildHiddenAssignmentEditor(int mode);

// Button 70: a new assignment's file is made; an assignment made in this run whose title
// was changed has its worksheet file, backup folder and picture folder renamed.
void ApplyAssignmentData();

// Makes the assignment's worksheet file (with the open worksheet's objects), its picture
// folder and its backup folder under the title of field 500. 1 when the worksheet file
// was written, else 0; the outcome is left in AssignmentFileState as well.
int CreateAssignmentFile();

// The new assignment is given up before it has a page: the worksheet file, backup folder and
// picture folder that making it left in its folder are removed; a picture folder that was
// there before (an older assignment of the title, overwritten) stays. An open assignment
// whose file this run did not make (one that was opened) keeps everything.
void DiscardNewAssignment();

// The assignment file for a sheet of document type 1, 2 or 4 already on the board.
void CreateSheetAssignment();

// Button 32 and the close request of the assignment window: hides it; nothing else changes.
void CancelAssignmentEditor();

// A change of the date field: the chosen date is shown as dd.mm.yyyy.
void ChangeAssignmentDate();

// Shows a worksheet's header (date, title, name) and, when given, its info record (info
// text, the two values and their captions) in the window's fields.
void ShowAssignmentRecords(const WorksheetHeader &header, const std::optional<AssignmentInfo> &info);
// The header fields the window holds (date, name, title) and its info record; the other
// fields stay empty. A final empty line of the info text (after a last line break) is not
// a line of the text, so loading and saving never add one.
WorksheetHeader ReadAssignmentHeader();
AssignmentInfo ReadAssignmentInfo();

// The title of field 500 made fit for file and folder names: "/" and "\" become "_",
// then the safe-name rules apply. When that changes more than the slashes, the field gets
// the new title and the user is told. Empty when nothing usable is left.
QString TakeSafeAssignmentTitle();

} // namespace worksheet

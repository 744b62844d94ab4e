#pragma once
// Closing the open worksheet: save and pack it, tear its menus, lists and windows down
// and return to the start screen.
#include <cstdint>

namespace worksheet {

namespace CloseModes {
inline constexpr std::uint8_t WithPreviewAndQuestion = 0; // "Schließen"
inline constexpr std::uint8_t WithoutPreview = 1;         // after a restore: no preview, no question
inline constexpr std::uint8_t KeepAssignmentWindow = 2;   // save as, delete: preview, no question
inline constexpr std::uint8_t KeepingBackups = 3;         // the program asked to end: preview, no question
} // namespace CloseModes

// Saves and packs the worksheet and closes it. The backup folder is removed (after
// "Soll der Backup-Ordner gelöscht werden?" Yes, mode 0 only) once the save succeeded.
// When the worksheet cannot be saved it stays open, the user is told, and the result is
// false; true when the worksheet was closed.
bool SaveAndCloseWorksheet(std::uint8_t mode);

// True while a worksheet is open that the closing keeps: a named worksheet, and also one
// whose newly added page waits for its set-up to be stored (its earlier pages hold it).
bool IsWorksheetOpen();

// Empties the board items, the object list and the undo and redo history, and hides the
// board canvas, its scroll area and the tool row.
void ClearDocumentLists();

} // namespace worksheet

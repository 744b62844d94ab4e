#pragma once
// Renaming and deleting the files of the open work assignment as one group.
namespace worksheet {

// Renames the open assignment to the title typed into the title field 500: the worksheet
// file, the archive, the preview picture and the picture folder. Safety copies go into
// the backup folder first; an existing assignment of the new name is replaced only after
// "Soll die Datei überschrieben werden?" Yes (and is kept in the backup folder). A failed
// step is reported by its number and the old state is put back.
void RenameAssignment();

// "LÖSCHEN": after the user confirms, closes the assignment and removes its archive,
// backup folder and preview picture, and its entry in the user's gallery. Nothing is
// removed when the worksheet could not be saved and closed.
void DeleteAssignment();

} // namespace worksheet

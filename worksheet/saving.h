#pragma once
// Saving the open worksheet: in place, under a new name, and as a distribution copy.
#include <cstdint>

namespace worksheet {

namespace SaveModes {
inline constexpr std::uint8_t WriteOnly = 0;
inline constexpr std::uint8_t ConvertedLegacy = 1; // write the converted old-format sheet and reopen it
inline constexpr std::uint8_t WriteAndPack = 2;    // write, pack the archive, remove the picture folder
} // namespace SaveModes

// Rewrites the worksheet file WorksheetPath (".smz" appended when missing). A safety copy
// of the old file is made in the worksheet's folder first and the file is replaced only
// once the new content is completely written, so a failure keeps the old file; failures
// are reported ("Speichern fehlgeschlagen!"). In WriteAndPack mode a successful save is
// then packed into the assignment archive and the packed picture folder removed.
// True when the worksheet is saved (or, while a gallery template is open, nothing is to
// be saved); a failed packing leaves the saved file and the picture folder in place.
bool SaveWorksheet(std::uint8_t mode);

// "Speichern unter ...": saves the worksheet, asks for a new name, copies the worksheet
// file and its pictures there, closes the worksheet under the new name and opens it again.
void SaveWorksheetAs();

// "Speichern als Brettolo-Verteiler": asks for a file name and writes a distribution copy.
void SaveDistributionCopyAs();

} // namespace worksheet

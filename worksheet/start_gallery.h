#pragma once
// The start gallery with the previews of templates, the user's worksheets and examples.
namespace worksheet {

// Fills the gallery with the previews of the tab (0 templates, 1 own worksheets, 2 examples).
void BuildStartGallery(int tab);
// Saves the preview picture of what the board shows for the open worksheet.
void SaveWorksheetThumbnail();
// Takes the entry of a gallery preview out of the user's list and rebuilds the gallery.
void RemoveRecentFileEntry(int control, int mode);

} // namespace worksheet

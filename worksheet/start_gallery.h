#pragma once
// The start gallery: the previews of the blank-sheet templates (tab 0), of the user's own
// worksheets newest first (tab 1) and of the examples (tab 2), as image controls in the
// start screen's scroll area numbered from FirstDynamicControl on, each showing the picture
// of the same number; and the preview a worksheet leaves behind when it is closed. Every
// change of the user's list is written to the personal data file at once.
#include <QString>

namespace worksheet {

namespace GalleryTabs {
inline constexpr int Templates = 0;
inline constexpr int MyWorksheets = 1;
inline constexpr int Examples = 2;
} // namespace GalleryTabs

// The layout: previews at most this big, four to a row at this pitch from the first place.
inline constexpr int kPreviewSide = 297;
inline constexpr int kPreviewShortSide = 210;
inline constexpr int kPreviewPitch = 317;
inline constexpr int kPreviewsPerRow = 4;
inline constexpr int kPreviewLeft = 20;
inline constexpr int kPreviewTop = 30;
// The scroll area's inner height for a gallery whose last row is r: pitch * r + this.
inline constexpr int kGalleryInnerHeightBase = 357;
// Of the user's worksheets the gallery shows at most this many.
inline constexpr int kShownRecentWorksheets = 49;

// Fills the gallery with the previews of the tab, selects that tab above it and lays the
// splitter's panes out anew.
void BuildStartGallery(int tab);
// ExamplePaths 1 to 10: the template pictures in the program folder's "Beispiele/".
void ListTemplatePictures();
// ExamplePaths 1 to 6: the example pictures in the program folder's "Beispiele/".
void ListExamplePictures();
// The user's worksheets (tab 1): the first 49 previews of MyWorksheetPaths; a full list
// adds the hint to tidy it up. A preview that does not load empties its entry.
void BuildRecentWorksheetPreviews();
// Makes the preview control numbered NextDynamicControl in the gallery at (x + 20,
// 317 row + 30), showing the picture of the same number; returns x + 317.
int AddPreviewImageControl(int row, int x);
// Takes the entry of the user's list shown by the preview control out of the list and
// builds the gallery of the tab again. The preview picture file stays.
void RemoveRecentFileEntry(int control, int tab);
// Empties every entry of the user's list that names `preview`, each keeping its place.
void ForgetMyWorksheetPreview(const QString &preview);
// Writes the preview of the open worksheet beside it (the sheet as the board shows it,
// 297 x 210 or 210 x 297) and puts it at the head of the user's list.
void SaveWorksheetThumbnail();
// The preview picture of the worksheet at `worksheetPath`: beside it, named after it with a
// safe name and ".png"; empty when the name leaves nothing safe.
QString WorksheetPreviewPath(const QString &worksheetPath);

} // namespace worksheet

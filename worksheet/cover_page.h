#pragma once
// The cover page and table of contents of a script document, drawn on the board and kept as
// photos in the picture folder.
namespace worksheet {

// Who asks for the cover page: the menu item shows it in the photo viewer; the closing of
// the document leaves it on the board for the worksheet's preview picture.
inline constexpr int kCoverShown = 0;
inline constexpr int kCoverForPreview = 1;

// Draws the cover page of the open script document on the board: author, title, the info
// lines, school and class. Shown (kCoverShown), it is saved as the photo "Deckblatt_1.png",
// the board is drawn anew and the photo viewer opens on it; for the preview
// (kCoverForPreview) it stays on the board until its next redraw.
void RenderCoverPage(int use);
// Draws the table of contents on the board, one sheet at a time, saves each sheet as the
// photo "Inhaltsverzeichnis_n.png", draws the board anew and opens the photo viewer on the
// first sheet.
void RenderTableOfContents();

} // namespace worksheet

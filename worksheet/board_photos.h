#pragma once
// Pictures made of the board: the worksheet's board photos and the exported board image,
// and the one naming rule of the photos in the picture folder, which the photo viewer
// follows too.
#include <QString>

namespace worksheet {

// Saves the sheet as a photo into the picture folder. On a script page the photo is the
// page `page` of the caller `name` ("Deckblatt", "Inhaltsverzeichnis"), replaced without a
// question; on a drawing sheet it is the sheet's photo numbered TaskNumber, which then
// counts up (an existing photo is replaced only when the user agrees).
void SaveBoardPhoto(int page, const QString &name);

// Saves the page as the board shows it at zoom 10 as a BMP, JPEG or PNG file the user
// names, and opens it; the zoom is as before afterwards.
void ExportBoardImage();

// The file of photo `number` of the sheet titled `title` in the picture folder. The title
// comes from a worksheet file, so it is reduced to one safe file-name component first.
QString StepPhotoPath(const QString &pictureFolder, const QString &title, int number);
// The file of the photo of script page `page` made for `caller` ("Deckblatt_1.png"); only
// the page number when there is no caller.
QString ScriptPhotoPath(const QString &pictureFolder, const QString &caller, int page);

} // namespace worksheet

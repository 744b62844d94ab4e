#pragma once
// The step photo viewer's buttons: opening the viewer and paging through the photos of
// the current page.
#include <QString>

namespace shell::program {

// "HOWTO": opens the viewer on the page's first photo, kept on top.
void ShowStepPhotos();
// ">>" and "<<".
void ShowNextStepPhoto();
void ShowPreviousStepPhoto();

// The file of photo `number` of the page titled `title` in the picture folder. The title
// comes from a worksheet file, so it is reduced to one safe file-name component first.
QString StepPhotoPath(const QString &pictureFolder, const QString &title, int number);

} // namespace shell::program

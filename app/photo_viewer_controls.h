#pragma once
// The step photo viewer's buttons: opening the viewer and paging through the photos of
// the current page.
namespace shell::program {

// "HOWTO": opens the viewer on the page's first photo, kept on top.
void ShowStepPhotos();
// ">>" and "<<".
void ShowNextStepPhoto();
void ShowPreviousStepPhoto();

} // namespace shell::program

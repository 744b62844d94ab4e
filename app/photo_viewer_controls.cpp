#include "app/photo_viewer_controls.h"

#include "runtime/controls.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "worksheet/board_photos.h"
#include "worksheet/step_photos.h"

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// The viewer of the page's own photos, without the button for another task.
constexpr int kOwnPhotosMode = 0;
constexpr int kFirstTask = 0;
// The photo is shown at six tenths of the sheet's size.
constexpr float kPhotoScaleTenths = 6;
constexpr float kTenths = 10;

int PhotoSide(float sheetSide) {
  return static_cast<int>((sheetSide + Globals.SheetBorder / 2) / kTenths * kPhotoScaleTenths);
}

// Loads photo PhotoIndex into the viewer; false (and an empty photo) when there is none.
bool LoadStepPhoto() {
  const int width = PhotoSide(Globals.SheetWidth);
  const int height = PhotoSide(Globals.SheetHeight);
  if (runtime::IsImageValid(ImageNumbers::StepPhoto)) {
    runtime::DisposeImage(ImageNumbers::StepPhoto);
  }
  const QString path = worksheet::StepPhotoPath(Globals.PictureFolder, runtime::GetControlText(C::SheetTitle),
                                                Globals.PhotoIndex);
  if (runtime::LoadImageFile(ImageNumbers::StepPhoto, path) != 0 &&
      runtime::IsImageValid(ImageNumbers::StepPhoto)) {
    runtime::ScaleImage(ImageNumbers::StepPhoto, width, height);
    runtime::SetControlState(C::StepPhotoView, ImageNumbers::StepPhoto);
    return true;
  }
  runtime::MakeImage(ImageNumbers::StepPhoto, width, height);
  return false;
}

} // namespace

void ShowStepPhotos() {
  worksheet::OpenPhotoViewer(kOwnPhotosMode, kFirstTask, QString());
  if (runtime::IsWindowValid(WindowNumbers::StepPhotoViewer)) {
    runtime::SetWindowTopmost(WindowNumbers::StepPhotoViewer, true);
  }
}

void ShowNextStepPhoto() {
  if (Globals.PhotoIndex < 0) {
    return;
  }
  ++Globals.PhotoIndex;
  if (!LoadStepPhoto()) {
    --Globals.PhotoIndex;
  }
}

void ShowPreviousStepPhoto() {
  if (Globals.PhotoIndex < 1) {
    return;
  }
  --Globals.PhotoIndex;
  LoadStepPhoto();
}

} // namespace shell::program

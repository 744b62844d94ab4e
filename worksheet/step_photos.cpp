#include "worksheet/step_photos.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "worksheet/board_photos.h"

#include <array>

namespace worksheet {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Images = shell::ImageNumbers;

constexpr int kWindowX = 10;
constexpr int kWindowY = 10;
constexpr int kMonitor = 0;
constexpr int kWidthParts = 2;       // the window takes half the monitor's width
constexpr int kHeightAllowance = 60; // and its height less this
constexpr int kAreaTop = 40;         // the photo's scroll area, under the buttons
constexpr int kAreaHeightAllowance = 60;
constexpr int kAreaStep = 1;
constexpr int kAreaBackground = 0xEBEDF1; // 0xBBGGRR: RGB(241, 237, 235)
constexpr int kNoPhotoTop = 10;           // the text picture stands 50 pixels below the window's top
constexpr int kNoPhotoTextX = 10;
constexpr int kNoPhotoTextY = 150;
constexpr runtime::Colour kNoPhotoWhite = 0xFFFFFFFF;
constexpr runtime::Colour kNoPhotoText = 0xFF000000;
// The text picture is made at six tenths of the sheet copy's size and shown at half.
constexpr float kPhotoScale = 0.6F;
constexpr float kNoPhotoViewScale = 0.5F;
constexpr float kHalf = 2;
constexpr int kNoPhoto = -1;

const QString kDefaultTitle = QStringLiteral("Step by Step");

struct ViewerButton {
  int Number, X, Y, Width, Height;
  const char *Text;
};
// The button for another task's photos is not offered: no menu built opens the viewer so.
constexpr std::array kButtons{
    ViewerButton{C::PhotoPreviousButton, 160, 10, 30, 30, "<<"},
    ViewerButton{C::PhotoNextButton, 190, 10, 30, 30, ">>"},
};

// The board's copy of the sheet: the sheet with the half border at its left and top.
int SheetCopySide(float sheetSide) {
  return static_cast<int>(sheetSide + Globals.SheetBorder / kHalf);
}

int Scaled(float scale, float sheetSide) {
  return static_cast<int>(static_cast<float>(SheetCopySide(sheetSide)) * scale);
}

void FreeShownPhoto() {
  if (runtime::IsImageValid(Images::StepPhoto)) {
    runtime::DisposeImage(Images::StepPhoto);
  }
}

bool LoadShownPhoto(const QString &path) {
  FreeShownPhoto();
  return runtime::LoadImageFile(Images::StepPhoto, path) != 0 && runtime::IsImageValid(Images::StepPhoto);
}

// The scroll area under the buttons, with the shown picture at its top-left.
void ShowInArea(int innerWidth, int innerHeight, int pictureY) {
  const int width = runtime::GetWindowClientWidth(W::StepPhotoViewer);
  const int height = runtime::GetWindowClientHeight(W::StepPhotoViewer);
  runtime::CreateScrollAreaControl(C::PhotoViewerArea, 0, kAreaTop, width, height - kAreaHeightAllowance,
                                   innerWidth, innerHeight + pictureY, kAreaStep);
  runtime::SetControlColour(C::PhotoViewerArea, runtime::ColourBackground, kAreaBackground);
  runtime::BeginChildControls(C::PhotoViewerArea);
  runtime::CreateImageControl(C::StepPhotoView, 0, pictureY, innerWidth, innerHeight, Images::StepPhoto);
  runtime::EndChildControls();
}

void ShowPhoto() {
  ShowInArea(runtime::GetImageWidth(Images::StepPhoto), runtime::GetImageHeight(Images::StepPhoto), 0);
}

// The picture that says the sheet has no photos yet.
void ShowNoPhotoText() {
  runtime::MakeImage(Images::StepPhoto, Scaled(kPhotoScale, Globals.SheetWidth),
                     Scaled(kPhotoScale, Globals.SheetHeight));
  if (runtime::BeginDrawing(runtime::GetImageDrawTarget(Images::StepPhoto))) {
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    runtime::DrawBox(0, 0, runtime::GetImageWidth(Images::StepPhoto),
                     runtime::GetImageHeight(Images::StepPhoto), kNoPhotoWhite);
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    runtime::SetDrawingFont(nullptr);
    runtime::DrawTextAt(kNoPhotoTextX, kNoPhotoTextY,
                        QStringLiteral("Leider keine Photos des Aufgabenblatt's,(") + Globals.TaskFolder +
                            QStringLiteral("),vorhanden!"),
                        kNoPhotoText);
    runtime::EndDrawing();
  }
  ShowInArea(Scaled(kNoPhotoViewScale, Globals.SheetWidth), Scaled(kNoPhotoViewScale, Globals.SheetHeight),
             kNoPhotoTop);
}

QString SheetTitle() {
  return runtime::IsControlValid(C::SheetTitle) ? runtime::GetControlText(C::SheetTitle) : QString();
}

} // namespace

void OpenPhotoViewer(int /*mode*/, int task, const QString &title) {
  const int width = runtime::GetMonitorWidth(kMonitor) / kWidthParts;
  const int height = runtime::GetMonitorHeight(kMonitor) - kHeightAllowance;
  if (runtime::OpenAppWindow(
          W::StepPhotoViewer, kWindowX, kWindowY, width, height, title.isEmpty() ? kDefaultTitle : title,
          runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowSizeable) == 0) {
    return;
  }
  for (const ViewerButton &button : kButtons) {
    runtime::CreateButtonControl(button.Number, button.X, button.Y, button.Width, button.Height,
                                 QString::fromUtf8(button.Text));
  }
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    // A script page's photo at its full size.
    if (LoadShownPhoto(ScriptPhotoPath(Globals.PictureFolder, title, task))) {
      ShowPhoto();
    }
    return;
  }
  Globals.PhotoIndex = 0;
  if (LoadShownPhoto(StepPhotoPath(Globals.PictureFolder, SheetTitle(), Globals.PhotoIndex))) {
    // The first photo at its full size, as a script page's.
    ShowPhoto();
    return;
  }
  Globals.PhotoIndex = kNoPhoto;
  ShowNoPhotoText();
}

} // namespace worksheet

/*
 * Turns the board into picture files: numbered photos of drawing sheets, page photos of script
 * pages, and an export under a name the user picks. SaveBoardPhoto chooses between the first two
 * by document type; ExportBoardImage changes the zoom around its copy. All of them work from the
 * one picture Images::BoardCopy, which is made fresh for each picture and disposed of before the
 * route ends. Globals.TaskNumber carries the photo number from one sheet photo to the next.
 */
#include "worksheet/board_photos.h"

#include "board/board_copy.h"
#include "board/image_export.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/numbered.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"

namespace worksheet {

namespace {

using shell::Globals;
namespace Images = shell::ImageNumbers;

// The page export shows the page at "+ 100 %".
constexpr int kExportZoomLevel = 10;
constexpr float kPhotoCornerParts = 2;

const QString kPhotoTitle = QStringLiteral("Photo");
const QString kPhotoSaveTitle = QStringLiteral("Speichern");
const QString kPhotoSavedText = QStringLiteral("Photo erfolgreich erstellt ");
const QString kPhotoFailedText = QStringLiteral("speichern fehlgeschlagen: ");
const QString kOverwriteText = QStringLiteral("Bilddatei überschreiben? ");

// Sets the global level together with the board's zoom, so code reading Globals.ZoomLevel agrees
// with what is shown. The main window is laid out again only while it exists.
void ShowPageAtZoomLevel(int level) {
  Globals.ZoomLevel = static_cast<float>(level);
  board::ApplyZoomLevel(level);
  if (runtime::IsWindowValid(shell::WindowNumbers::Main)) {
    shell::LayoutMainWindow();
  }
}

void DisableScreenshotItem() {
  constexpr int menu = shell::MenuNumbers::MainMenu;
  if (runtime::MenuHasItem(menu, shell::ItemNumbers::ScreenshotFrame)) {
    runtime::SetMenuItemDisabled(menu, shell::ItemNumbers::ScreenshotFrame, true);
  }
}

// The sheet without the half border at its left and top, cut from a new board copy into a
// picture of its own; board::kNoExportPicture when the copy cannot be made.
int CopySheetForPhoto() {
  if (!board::MakeBoardCopy()) {
    return board::kNoExportPicture;
  }
  // The corner is half the border: with a SheetBorder of 30 and a SheetWidth of 1000 the cut
  // starts at 15 and is still 1000 wide, so the sheet keeps its full size.
  const int corner = runtime::RoundToInteger(Globals.SheetBorder / kPhotoCornerParts);
  return runtime::CopyImageRegion(Images::BoardCopy, runtime::kAnyNumber, corner, corner,
                                  runtime::RoundToInteger(Globals.SheetWidth),
                                  runtime::RoundToInteger(Globals.SheetHeight));
}

// Called after the save on success and failure alike; `sheet` may be board::kNoExportPicture,
// which is no picture number and must not be disposed of.
void FreeSheetCopies(int sheet) {
  runtime::DisposeImage(Images::BoardCopy);
  if (sheet != board::kNoExportPicture) {
    runtime::DisposeImage(sheet);
  }
}

QString PhotoSheetTitle() {
  constexpr int title = shell::ControlNumbers::SheetTitle;
  return runtime::IsControlValid(title) ? runtime::GetControlText(title) : QString();
}

// A script page's photo: replaced without a question, said only when it fails.
void SaveScriptPagePhoto(int page, const QString &caller) {
  const QString path = ScriptPhotoPath(Globals.PictureFolder, caller, page);
  const int sheet = CopySheetForPhoto();
  // A copy that could not be made skips the save and ends in the same message as a failed write.
  const bool saved =
      sheet != board::kNoExportPicture && runtime::SaveImageFile(sheet, path, runtime::ImageFormatPng);
  FreeSheetCopies(sheet);
  if (!saved) {
    runtime::ShowMessageBox(kPhotoSaveTitle, kPhotoFailedText + path,
                            runtime::MessageOk | runtime::MessageIconError);
  }
}

// The sheet's next numbered photo: the whole board copy, with the half border at its left
// and top.
void SaveSheetPhoto() {
  const QString path = StepPhotoPath(Globals.PictureFolder, PhotoSheetTitle(), Globals.TaskNumber);
  // The question comes before the board copy is made, so a refusal leaves no picture to free and
  // TaskNumber unchanged; the next call meets the same name again.
  if (runtime::FileExists(path) &&
      runtime::ShowMessageBox(kPhotoSaveTitle, kOverwriteText + path,
                              runtime::MessageYesNo | runtime::MessageIconQuestion) != runtime::ResultYes) {
    return;
  }
  if (!board::MakeBoardCopy()) {
    return;
  }
  if (runtime::SaveImageFile(Images::BoardCopy, path, runtime::ImageFormatPng)) {
    runtime::ShowMessageBox(kPhotoTitle, kPhotoSavedText + path,
                            runtime::MessageOk | runtime::MessageIconInfo);
  } else {
    runtime::ShowMessageBox(kPhotoSaveTitle, kPhotoFailedText + path,
                            runtime::MessageOk | runtime::MessageIconError);
  }
  runtime::DisposeImage(Images::BoardCopy);
  // Counts up after a failed write too; only the two early returns keep the number.
  ++Globals.TaskNumber;
}

} // namespace

QString StepPhotoPath(const QString &pictureFolder, const QString &title, int number) {
  // A title "Haus" with number 3 gives "Haus_3_Bild.png". The title is made safe by itself first,
  // then the joined name once more as a whole.
  const QString name = runtime::MakeSafeFileName(title) + QStringLiteral("_") + QString::number(number) +
                       QStringLiteral("_Bild.png");
  return runtime::JoinPath(pictureFolder, runtime::MakeSafeFileName(name));
}

QString ScriptPhotoPath(const QString &pictureFolder, const QString &caller, int page) {
  // Page 2 of "Inhaltsverzeichnis" gives "Inhaltsverzeichnis_2.png"; with an empty caller it is
  // "2.png". The name depends on nothing else, so a page drawn again lands on its earlier photo.
  QString name = QString::number(page) + QStringLiteral(".png");
  if (!caller.isEmpty()) {
    name = runtime::MakeSafeFileName(caller) + QStringLiteral("_") + name;
  }
  return runtime::JoinPath(pictureFolder, runtime::MakeSafeFileName(name));
}

void SaveBoardPhoto(int page, const QString &name) {
  // Without a worksheet there is no picture folder; the photo must not land in the
  // program's folder.
  if (Globals.PictureFolder.isEmpty()) {
    runtime::ShowMessageBox(kPhotoSaveTitle, kPhotoFailedText,
                            runtime::MessageOk | runtime::MessageIconError);
    return;
  }
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    SaveScriptPagePhoto(page, name);
  } else {
    // `page` and `name` play no part here: the sheet's photo takes its name from the title control
    // and TaskNumber.
    SaveSheetPhoto();
  }
}

void ExportBoardImage() {
  // Read before ShowPageAtZoomLevel overwrites it; rounded because the zoom is applied as a whole
  // level.
  const int previousLevel = runtime::RoundToInteger(Globals.ZoomLevel);
  ShowPageAtZoomLevel(kExportZoomLevel);
  const int sheet = CopySheetForPhoto();
  if (board::SaveExportedPicture(sheet) != board::ExportOutcome::Failed) {
    DisableScreenshotItem();
  }
  FreeSheetCopies(sheet);
  // Reached whatever the outcome of the export, so the user's zoom comes back after a failure too.
  ShowPageAtZoomLevel(previousLevel);
}

} // namespace worksheet

/*
 * Asks for a picture file and routes it by slot number, either into the board's picture box or
 * into one of the images of the picture-choice window. LoadPictureFile asks and chooses;
 * TakePictureChoice fills the picture, its preview and the controls that exist.
 */
#include "worksheet/picture_files.h"

#include "board/instruments/sprite_replacement.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/dialogs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;

const QString kPictureFilePatterns =
    QStringLiteral("*.bmp;*.jpg;*.png;*.tif;*.tga|*.bmp;*.jpg;*.png;*.tif;*.tga");
constexpr int kPictureBoxSlotNumber = 0;
constexpr int kChoicePreviewWidthPx = 320;
constexpr int kChoicePreviewHeightPx = 200;

// Where a picture of the picture-choice window goes: the picture, its preview, the path
// field and the image control that shows the preview.
struct PictureChoiceSlot {
  int Slot, Picture, Preview, PathField, View;
};
// Slot 0 must not appear here, because LoadPictureFile handles it before searching this table.
constexpr std::array kPictureChoiceSlots{
    PictureChoiceSlot{1, Images::ScriptPictureFirst, Images::PictureChoiceFirst, C::PictureChoiceFirstField,
                      C::PictureChoiceFirstView},
    PictureChoiceSlot{2, Images::ScriptPictureSecond, Images::PictureChoiceSecond,
                      C::PictureChoiceSecondField, C::PictureChoiceSecondView},
};

void TakePictureChoice(const PictureChoiceSlot &slot, const QString &path) {
  // Loaded under a free number first, so a file that cannot be read leaves the slot's previous
  // picture and path untouched.
  const int loaded = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (loaded == 0) {
    return;
  }
  runtime::DuplicateImage(loaded, slot.Picture);
  runtime::DisposeImage(loaded);
  if (runtime::IsControlValid(slot.PathField)) {
    runtime::SetControlText(slot.PathField, path);
  }
  // The preview is a separate copy because scaling changes the image itself; the picture keeps its
  // full size.
  runtime::DuplicateImage(slot.Picture, slot.Preview);
  runtime::ScaleImage(slot.Preview, kChoicePreviewWidthPx, kChoicePreviewHeightPx);
  if (runtime::IsControlValid(slot.View)) {
    runtime::SetControlState(slot.View, slot.Preview);
  }
}

} // namespace

void LoadPictureFile(int slot) {
  const QString path = runtime::AskForOpenFile(QStringLiteral("Bild laden"), QString(), kPictureFilePatterns);
  if (path.isEmpty()) {
    return;
  }
  // Remembered before loading, so it names the chosen file even when that file cannot be loaded.
  shell::Globals.PictureBoxFilePath = path;
  if (slot == kPictureBoxSlotNumber) {
    if (board::TakePictureIntoBox(path)) {
      if (runtime::IsControlValid(C::PictureFileField)) {
        runtime::SetControlText(C::PictureFileField, path);
      }
      board::RedrawBoardQuickly();
    }
    return;
  }
  // A slot number not in the table loads nothing.
  for (const PictureChoiceSlot &choice : kPictureChoiceSlots) {
    if (choice.Slot == slot) {
      TakePictureChoice(choice, path);
    }
  }
}

} // namespace worksheet

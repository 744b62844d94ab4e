/*
 * Starts the making of a script graphic and builds its caption editor and the window for choosing
 * two pictures. One picture is made on the board: the picture box tool starts first, then the
 * editor is placed under its box. For two pictures a window is built from a table of rows. Opened
 * on an existing pair, it first drops the images left in the slots, then loads both files, shows
 * scaled copies and fills in the caption.
 */
#include "worksheet/script_pictures.h"

#include "board/render/board_redraw.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/core/text.h"
#include "runtime/editor_menus.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/script_element_fonts.h"
#include "worksheet/backups.h"

#include <algorithm>
#include <array>

namespace worksheet {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Images = shell::ImageNumbers;
namespace Modes = shell::WorkModeCodes;

constexpr int kOnePicture = 1;
constexpr float kNewCaptionCells = 4;
constexpr double kCaptionPoints = 8;
constexpr double kChoiceCaptionPoints = 11;
constexpr int kCaptionBlue = 0xFF0000; // 0xBBGGRR

constexpr int kWindowWidth = 700;
constexpr int kWindowHeight = 380;
// The preview has the size of the views in kChoiceRows; change both together.
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 200;

enum class Made { View, Field, Button, Editor };
// Position and size are in window pixels. Only a view uses Picture, and only the other kinds use
// Text.
struct ChoiceRow {
  Made Kind;
  int Number;
  int X, Y, Width, Height;
  const char *Text; // a view: none; its picture is the preview
  int Picture = 0;
};
// Two columns of 320 with gaps of 20 fill the width: 20 + 320 + 20 + 320 + 20 = 700. The controls
// are created in this order.
constexpr std::array kChoiceRows{
    ChoiceRow{Made::View, C::PictureChoiceFirstView, 20, 20, 320, 200, "", Images::PictureChoiceFirst},
    ChoiceRow{Made::View, C::PictureChoiceSecondView, 360, 20, 320, 200, "", Images::PictureChoiceSecond},
    ChoiceRow{Made::Field, C::PictureChoiceFirstField, 20, 220, 320, 20, "Bild 1"},
    ChoiceRow{Made::Field, C::PictureChoiceSecondField, 360, 220, 320, 20, "Bild 2"},
    ChoiceRow{Made::Button, C::PictureChoiceFirstButton, 20, 240, 320, 20, "Bild 1"},
    ChoiceRow{Made::Button, C::PictureChoiceSecondButton, 360, 240, 320, 20, "Bild 2"},
    ChoiceRow{Made::Editor, C::CaptionEditor, 20, 260, 660, 40, "Bild links:...Bild rechts:..."},
    ChoiceRow{Made::Button, C::PictureChoiceCancel, 20, 310, 660, 20, "Abbrechen"},
    ChoiceRow{Made::Button, C::PictureChoiceCommit, 20, 330, 660, 40, "Ü B E R N E H M E N"},
};

// At least 1, so that a font size multiplied by it cannot become 0.
int ZoomFactor() {
  return std::max(Globals.ZoomFactor, 1);
}

// A black preview until a picture is chosen.
void MakeBlankPreview(int preview) {
  // An image already held under this number is kept, so a preview from an earlier choice shows
  // again unless it was disposed before the window opened.
  if (!runtime::IsImageValid(preview)) {
    runtime::MakeImage(preview, kPreviewWidth, kPreviewHeight);
  }
}

// The font gets any free number, which is released again at once, so opening the window repeatedly
// does not use up numbers. If no font can be made, the editor keeps the one it has.
void SetEditorFont(int editor, double points) {
  const int font = runtime::MakeFont(runtime::kAnyNumber, QString::fromLatin1(shell::ScriptFontFamily),
                                     points * ZoomFactor(), runtime::FontItalic);
  if (font > 0) {
    runtime::SetControlFont(editor, *runtime::GetFontHandle(font));
    runtime::DisposeFont(font);
  }
}

void MakeChoiceControl(const ChoiceRow &row) {
  const QString text = QString::fromUtf8(row.Text);
  switch (row.Kind) {
  case Made::View:
    MakeBlankPreview(row.Picture);
    runtime::CreateImageControl(row.Number, row.X, row.Y, row.Width, row.Height, row.Picture);
    break;
  case Made::Field:
    runtime::CreateTextFieldControl(row.Number, row.X, row.Y, row.Width, row.Height, text,
                                    runtime::TextFieldReadOnly);
    break;
  case Made::Button:
    runtime::CreateButtonControl(row.Number, row.X, row.Y, row.Width, row.Height, text);
    break;
  case Made::Editor:
    runtime::CreateEditorControl(row.Number, row.X, row.Y, row.Width, row.Height);
    runtime::SetControlText(row.Number, text);
    SetEditorFont(row.Number, kChoiceCaptionPoints);
    runtime::SetControlColour(row.Number, runtime::ColourText, kCaptionBlue);
    break;
  }
}

// Ties together what belongs to one side of the pair: the full picture, its scaled preview, the
// field showing the path and the view showing the preview.
struct PairSlot {
  int Picture, Preview, Field, View;
};
constexpr std::array kPairSlots{
    PairSlot{Images::ScriptPictureFirst, Images::PictureChoiceFirst, C::PictureChoiceFirstField,
             C::PictureChoiceFirstView},
    PairSlot{Images::ScriptPictureSecond, Images::PictureChoiceSecond, C::PictureChoiceSecondField,
             C::PictureChoiceSecondView},
};

// An empty path or a file that does not load leaves the side as the window was built, with its
// label and its preview. The controls have to exist already.
void LoadPairSlot(const PairSlot &slot, const QString &path) {
  if (path.isEmpty() || runtime::LoadImageFile(slot.Picture, path) == 0 ||
      !runtime::IsImageValid(slot.Picture)) {
    return;
  }
  runtime::SetControlText(slot.Field, path);
  // Scaling is done on a copy, so the picture itself keeps its full size.
  runtime::DuplicateImage(slot.Picture, slot.Preview);
  runtime::ScaleImage(slot.Preview, kPreviewWidth, kPreviewHeight);
  runtime::SetControlState(slot.View, slot.Preview);
}

} // namespace

// Does nothing without the board canvas, because the editor is made as its child. An editor
// already standing is replaced, and the text it held is not carried over.
void PlaceCaptionEditor(const QRect &place, const QString &text) {
  if (!runtime::IsControlValid(C::BoardCanvas)) {
    return;
  }
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::DisposeControl(C::BoardTextEditor);
  }
  runtime::BeginChildControls(C::BoardCanvas);
  runtime::CreateEditorControl(C::BoardTextEditor, place.x(), place.y(), place.width(), place.height());
  // A right click in the caption opens the program's symbol menu alone, as in the text box.
  runtime::LeaveEditorMenuToProgram(C::BoardTextEditor);
  runtime::EndChildControls();
  // The font is made anew on each call because its size follows the zoom factor: 8 points at
  // factor 2 give 16. Unlike the font in SetEditorFont it keeps its fixed number.
  runtime::DisposeFont(shell::FontNumbers::ScriptElement);
  runtime::MakeFont(shell::FontNumbers::ScriptElement, QString::fromLatin1(shell::ScriptFontFamily),
                    kCaptionPoints * ZoomFactor(), runtime::FontItalic);
  if (runtime::IsFontValid(shell::FontNumbers::ScriptElement)) {
    runtime::SetControlFont(C::BoardTextEditor, *runtime::GetFontHandle(shell::FontNumbers::ScriptElement));
  }
  runtime::SetControlText(C::BoardTextEditor, text);
  runtime::FocusControl(C::BoardTextEditor);
}

void PlaceCaptionEditorUnderPictureBox(float heightCells, const QString &text) {
  const shell::BoardSprite *box =
      shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::PictureBox);
  if (box == nullptr) {
    return;
  }
  // The bottom edge is rounded as a sum, so the editor adjoins the box: top 100.4 and height 200.3
  // give 301, where rounding each part would give 300. Four cells of 20 pixels make an editor 80
  // high.
  PlaceCaptionEditor(QRect(RoundToInteger(box->X), RoundToInteger(box->Y + box->Height),
                           RoundToInteger(box->Width), RoundToInteger(heightCells * Globals.CellPixels)),
                     text);
}

// The backup is taken before the working mode and the element kind change. Layout 1 goes on to the
// board; any other value opens the choice window and leaves the board tools alone.
void StartEmbeddedPictureTool(int layout) {
  BackupWorksheet();
  Globals.WorkMode = Modes::Idle;
  Globals.ScriptElementKind = shell::ScriptElementKindCodes::Graphic;
  if (layout != kOnePicture) {
    OpenPictureChoiceWindow(0);
    return;
  }
  board::RefreshBoardFull();
  board::StartPictureBoxTool();
  // The editor takes its place from the picture box, so the tool has to be started first; without
  // a box no editor appears.
  PlaceCaptionEditorUnderPictureBox(kNewCaptionCells, QString());
  if (runtime::IsControlValid(C::SelectionButton)) {
    runtime::SetControlDisabled(C::SelectionButton, true);
  }
}

// The main window is disabled only after the choice window stands, so a failed opening leaves it
// usable. Whoever closes the choice window has to enable the main window again.
void OpenPictureChoiceWindow(int /*mode*/) {
  if (runtime::OpenAppWindow(
          W::PictureChoice, 0, 0, kWindowWidth, kWindowHeight, QStringLiteral("Bildauswahl"),
          runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowCentred) == 0) {
    return;
  }
  for (const ChoiceRow &row : kChoiceRows) {
    MakeChoiceControl(row);
  }
  runtime::SetWindowTopmost(W::PictureChoice, true);
  if (runtime::IsWindowValid(W::Main)) {
    runtime::SetWindowDisabled(W::Main, true);
  }
}

// The order matters: the old images go first, or the new window would show their previews, and the
// files are loaded only after the window's fields and views exist.
void OpenPictureChoiceWindowOn(const QString &firstPath, const QString &secondPath,
                               const QStringList &caption) {
  for (const PairSlot &slot : kPairSlots) {
    // The full pictures go as well as the previews, so a side whose file is missing does not keep
    // the picture of an earlier element.
    for (const int image : {slot.Picture, slot.Preview}) {
      if (runtime::IsImageValid(image)) {
        runtime::DisposeImage(image);
      }
    }
  }
  OpenPictureChoiceWindow(0);
  if (!runtime::IsWindowValid(W::PictureChoice)) {
    return;
  }
  LoadPairSlot(kPairSlots[0], firstPath);
  LoadPairSlot(kPairSlots[1], secondPath);
  // Replaces the sample text the editor was created with, one line for each entry; an empty list
  // leaves the editor empty.
  runtime::SetControlText(C::CaptionEditor, caption.join(QLatin1Char('\n')));
}

} // namespace worksheet

/*
 * Carries out what the script page's buttons do. An element's handler first checks that a chapter
 * exists, where one is needed, and leaves the element's kind in Globals.ScriptElementKind before a
 * board tool starts. The marker handlers work on Globals.ScriptMarkerRow, which also decides what
 * gets removed. Commit and cancel of the picture choice share the same clean-up: pictures freed,
 * window closed, panels released, and EmbeddedPictureLayout and ScriptElementEditOpen set back to
 * 0.
 */
#include "app/script_controls.h"

#include "board/render/board_redraw.h"
#include "board/render/script_object_drawing.h"
#include "board/tools/boxes/calc_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/menu_enabling.h"
#include "shell/program_procedures.h"
#include "worksheet/backups.h"
#include "worksheet/edited_object.h"
#include "worksheet/picture_files.h"
#include "worksheet/script_elements.h"
#include "worksheet/text_box_tool.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Images = ImageNumbers;
namespace Windows = WindowNumbers;

namespace ElementKinds = ScriptElementKindCodes;

// CommitScriptElement's mode for a graphic of the picture-choice window.
constexpr int kCommitGraphic = 1;
// Stands in EmbeddedPictureLayout only while the pair is committed; CommitPictureChoice writes 0
// back afterwards.
constexpr std::uint8_t kTwoPictures = 2;
constexpr int kPictureSlotFirst = 1;
constexpr int kPictureSlotSecond = 2;

constexpr std::array kChoicePictures{Images::ScriptPictureFirst, Images::ScriptPictureSecond,
                                     Images::PictureChoiceFirst, Images::PictureChoiceSecond};

// Only a chapter can be placed into a script without chapters.
bool ScriptHasChapter() {
  // Any result other than 1 counts as no chapter. The warning is shown here, so callers simply
  // return.
  if (worksheet::HasScriptChapters() == 1) {
    return true;
  }
  runtime::ShowMessageBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Es ist noch kein Kapitel vorhanden."),
                          runtime::MessageOk | runtime::MessageIconWarning);
  return false;
}

// The backup comes before the work mode and the kind change, and both are in Globals before the
// textbox tool starts, so the tool starts with the new kind already set.
void StartElement(int kind) {
  worksheet::ReleaseStaleEditedObject();
  worksheet::BackupWorksheet();
  Globals.WorkMode = WorkModeCodes::Idle;
  Globals.ScriptElementKind = kind;
  worksheet::StartTextboxTool();
}

// Text blocks start at the top of the board.
void StartTextElement(int kind) {
  if (!ScriptHasChapter()) {
    return;
  }
  StartElement(kind);
  runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY, 0);
}

// The redraw kind is not an argument of RedrawBoard, so the shared flag is set directly before the
// call.
void QuickRedrawBoard() {
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, BoardSprites);
}

void FreeChoicePictures() {
  for (const int picture : kChoicePictures) {
    // A number may hold no image, for example when only one picture was loaded, so each is tested
    // before it is disposed of.
    if (runtime::IsImageValid(picture)) {
      runtime::DisposeImage(picture);
    }
  }
}

// Both ways out of the picture choice end here, so the tool bar, the marker panel and the main
// window can be used again whichever way was taken.
void ReturnToScriptPanels() {
  runtime::SetControlDisabled(C::ScriptToolBar, false);
  runtime::SetControlDisabled(C::ScriptMarkerPanel, false);
  runtime::SetControlHidden(C::ScriptMarkerPanel, false);
  runtime::SetWindowDisabled(Windows::Main, false);
}

// The pictures are freed even when the window is already gone. A commit must therefore be finished
// with them before this call.
void ClosePictureChoiceWindow() {
  FreeChoicePictures();
  if (runtime::IsWindowValid(Windows::PictureChoice)) {
    runtime::CloseAppWindow(Windows::PictureChoice);
  }
}

// The picture box's own frame item, looked up by its name; the text editor's frame and
// every other board item stay.
void RemovePictureBoxItem() {
  // The lookup also makes the found item the list's current element, which DeleteCurrentElement
  // removes below. Nothing may move the list's position in between.
  const BoardSprite *box = SelectBoardSprite(BoardSprites, BoardItemNames::PictureBox);
  if (box == nullptr) {
    return;
  }
  if (runtime::IsImageValid(box->Image)) {
    // The image number is read from the item, so the image goes first; once the item is deleted,
    // `box` must not be used.
    runtime::DisposeImage(box->Image);
  }
  runtime::DeleteCurrentElement(BoardSprites);
}

// Two pictures are committed only when both were chosen.
bool BothPicturesChosen() {
  // The captions "Bild 1" and "Bild 2" count as not chosen. A changed caption alone is not enough:
  // the image behind it must be valid too.
  const bool chosen = runtime::GetControlText(C::PictureChoiceFirstField) != QStringLiteral("Bild 1") &&
                      runtime::GetControlText(C::PictureChoiceSecondField) != QStringLiteral("Bild 2") &&
                      runtime::IsImageValid(Images::ScriptPictureFirst) &&
                      runtime::IsImageValid(Images::ScriptPictureSecond);
  if (!chosen) {
    runtime::ShowMessageBox(QStringLiteral("Bildauswahl"), QStringLiteral("Bitte zwei Bilder auswählen."),
                            runtime::MessageOk | runtime::MessageIconWarning);
  }
  return chosen;
}

} // namespace

void PlaceChapter() {
  StartElement(ElementKinds::Chapter);
}

void PlaceSection() {
  if (ScriptHasChapter()) {
    StartElement(ElementKinds::Section);
  }
}

void PlaceTextBlock() {
  StartTextElement(ElementKinds::Text);
}

void PlaceKeySentence() {
  StartTextElement(ElementKinds::KeySentence);
}

void PlaceQuotation() {
  StartTextElement(ElementKinds::Quotation);
}

void PlaceFootnote() {
  if (ScriptHasChapter()) {
    StartElement(ElementKinds::Footnote);
  }
}

void OfferPictureLayouts() {
  if (ScriptHasChapter()) {
    runtime::PopUpMenuAtMouse(MenuNumbers::PicturePopup, Windows::Main);
  }
}

// A formula uses the calculation box tool instead of the textbox tool, so the steps of
// StartElement are repeated here, with the menu items disabled and the board refreshed before the
// tool is activated.
void PlaceFormula() {
  if (!ScriptHasChapter()) {
    return;
  }
  worksheet::ReleaseStaleEditedObject();
  DisableCommonMenuItems();
  worksheet::BackupWorksheet();
  Globals.WorkMode = WorkModeCodes::Idle;
  Globals.ScriptElementKind = ElementKinds::Formula;
  board::RefreshBoardFull();
  board::ActivateCalcBoxTool(C::TaskBoxButton);
  runtime::SetControlDisabled(C::SelectionButton, true);
}

void MoveMarkerUp() {
  // From row 5 the marker goes to row 4; at row 1 it is set to row 1 again, and the board is still
  // redrawn.
  board::MarkScriptRow(Globals.ScriptMarkerRow > 1 ? Globals.ScriptMarkerRow - 1 : Globals.ScriptMarkerRow);
  QuickRedrawBoard();
}

void MoveMarkerDown() {
  // At the last row neither the marker nor the board is touched.
  if (Globals.ScriptMarkerRow < board::ScriptRowCount) {
    board::MarkScriptRow(Globals.ScriptMarkerRow + 1);
    QuickRedrawBoard();
  }
}

void EditMarkedElement() {
  worksheet::EditScriptElement();
}

void RemoveMarkedElement() {
  runtime::SetControlDisabled(C::ScriptToolBar, true);
  const int row = Globals.ScriptMarkerRow;
  // A marker row outside ScriptRowIds gives id 0 instead of a read past the end: with 10 entries,
  // rows 0 to 9 are looked up and row 10 gives 0.
  Globals.SelectedObjectId = row >= 0 && row < static_cast<int>(ScriptRowIds.size())
                                 ? ScriptRowIds[static_cast<std::size_t>(row)]
                                 : 0;
  worksheet::SoftDeleteObjectGroup(Globals.SelectedObjectId);
  runtime::SetControlText(C::PictureFileField, QString());
  RemovePictureBoxItem();
  runtime::SetControlHidden(C::ObjectControlArrows, true);
  if (runtime::IsWindowValid(Windows::ObjectControl)) {
    runtime::SetWindowHidden(Windows::ObjectControl, true);
  }
  runtime::SetControlDisabled(C::BoardCanvas, false);
  runtime::SetControlDisabled(C::ScriptToolBar, false);
}

void LoadFirstChoicePicture() {
  worksheet::LoadPictureFile(kPictureSlotFirst);
}

void LoadSecondChoicePicture() {
  worksheet::LoadPictureFile(kPictureSlotSecond);
}

void CommitPictureChoice() {
  // With a picture missing, the window and the edit state stay as they are, so the choice can go
  // on.
  if (!BothPicturesChosen()) {
    return;
  }
  Globals.WorkMode = WorkModeCodes::PictureBox;
  Globals.EmbeddedPictureLayout = kTwoPictures;
  // The commit needs the mode and layout set above and the pictures still loaded, so the window is
  // closed and the layout reset only after it.
  worksheet::CommitScriptElement(kCommitGraphic);
  ClosePictureChoiceWindow();
  Globals.EmbeddedPictureLayout = 0;
  EnterIdleMode();
  board::RefreshBoardFull();
  ReturnToScriptPanels();
  Globals.ScriptElementEditOpen = 0;
}

void CancelPictureChoice() {
  ClosePictureChoiceWindow();
  Globals.EmbeddedPictureLayout = 0;
  // A pair reopened for editing stays as it was; the next element is a new one.
  Globals.ScriptElementEditOpen = 0;
  ReturnToScriptPanels();
}

} // namespace shell::program

/*
 * Carries out the commands of the text popup. Cut, copy, paste and select all go to the board's
 * text editor, while undo goes to whichever control has the focus. The special characters and the
 * money pieces share one handler each, which takes the chosen item from the current menu event.
 */
#include "app/text_popup.h"

#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/text_box.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "worksheet/field_text.h"
#include "worksheet/script_pictures.h"
#include "worksheet/text_box_tool.h"
#include "worksheet/text_context_menu.h"

#include <algorithm>
#include <array>
#include <vector>

namespace shell::program {

namespace {

constexpr int kEditor = ControlNumbers::BoardTextEditor;
// Makes the first money item code 1: if FirstMoneyValue were 50, the offset would be 49, and items
// 50 and 51 would give codes 1 and 2.
constexpr int kMoneyItemOffset = ItemNumbers::FirstMoneyValue - 1;
constexpr int kSinglePictureLayout = 1;
constexpr int kTwoPicturesLayout = 2;

// Without an editor on the board the command is dropped.
void SendToEditor(int command) {
  if (runtime::IsControlValid(kEditor)) {
    runtime::SendEditorCommand(kEditor, command);
  }
}

// After a paste the editor shows the font of the box again: in a script document the
// script element's font, made anew for the zoom; on a sheet the text box's font.
void ResetEditorFont() {
  int font = FontNumbers::BoardTextBox;
  if (Globals.DocumentType == DocumentTypeCodes::Script) {
    worksheet::MakeScriptEditorFont(Globals.ScriptElementKind);
    font = FontNumbers::ScriptElement;
  }
  // The handle is dereferenced only for a valid font; otherwise the editor keeps the font it has.
  if (runtime::IsFontValid(font)) {
    const QFont *handle = runtime::GetFontHandle(font);
    runtime::SetControlFont(kEditor, *handle);
  }
}

} // namespace

int MoneyCodeOfItem(int item) {
  return item - kMoneyItemOffset;
}

void CutInEditor() {
  SendToEditor(runtime::EditorCut);
}

void CopyInEditor() {
  // Unlike cut and paste, copying also depends on the tool in use typing into the board editor.
  if (board::ToolInUseTypesIntoBoardEditor()) {
    SendToEditor(runtime::EditorCopy);
  }
}

void PasteInEditor() {
  if (!runtime::IsControlValid(kEditor)) {
    return;
  }
  runtime::SendEditorCommand(kEditor, runtime::EditorPaste);
  ResetEditorFont();
}

void SelectAllInEditor() {
  if (runtime::IsControlValid(kEditor)) {
    // From 0 to -1 means the whole text, whatever its length.
    runtime::SetEditorSelection(kEditor, 0, -1);
  }
}

void UndoInFocusedControl() {
  const int focused = runtime::GetFocusedControl();
  // Zero or less is no control number, so undo then does nothing.
  if (focused > 0 && runtime::IsControlValid(focused)) {
    runtime::SendEditorCommand(focused, runtime::EditorUndo);
  }
}

void InsertSpecialCharacter() {
  const int item = runtime::GetEventMenuItem();
  for (const worksheet::SpecialCharacterItem &special : worksheet::SpecialCharacterItems()) {
    if (special.Item == item) {
      // A character may consist of several pieces; they are inserted one by one in list order.
      for (const QString &piece : special.Pieces) {
        worksheet::InsertTextAtFieldCursor(piece);
      }
    }
  }
}

void PlaceSinglePicture() {
  // The layout is stored before the tool starts and also passed to it; both must name the same
  // layout.
  Globals.EmbeddedPictureLayout = kSinglePictureLayout;
  worksheet::StartEmbeddedPictureTool(kSinglePictureLayout);
}

void PlaceTwoPictures() {
  Globals.EmbeddedPictureLayout = kTwoPicturesLayout;
  worksheet::StartEmbeddedPictureTool(kTwoPicturesLayout);
}

void TakeMoneyPiece() {
  board::ActivateMoneyTool(MoneyCodeOfItem(runtime::GetEventMenuItem()));
}

} // namespace shell::program

/*
 * Puts a given text into whatever the current working mode is typing in and then redraws the
 * board. For the calculation box, the field number is looked up in a table of member pointers, so
 * text and cursor are changed directly in the global state; a mode that uses the board's rich-text
 * editor hands the text to that control. The redraw follows even when nothing was inserted,
 * provided the canvas exists.
 */
#include "worksheet/field_text.h"

#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "worksheet/text_box_tool.h"

#include <algorithm>
#include <array>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

// A typed field of the calculation box: its text and its cursor (characters before it).
struct TypedField {
  int Number;
  QString shell::GlobalState::*Text;
  std::int32_t shell::GlobalState::*Cursor;
};
// CalcBoxField values without a row here, such as 2 to 4, insert nothing.
constexpr std::array kTypedFields{
    TypedField{1, &shell::GlobalState::TermText, &shell::GlobalState::TypedTextCursor},
    TypedField{5, &shell::GlobalState::LargeCharText, &shell::GlobalState::LargeLetterCursor},
    TypedField{6, &shell::GlobalState::TwoPerCellText, &shell::GlobalState::TwoPerCellCursor},
    TypedField{7, &shell::GlobalState::LargeLoweredText, &shell::GlobalState::LoweredLetterCursor},
    TypedField{8, &shell::GlobalState::ThreePerCellText, &shell::GlobalState::ThreePerCellCursor},
    TypedField{9, &shell::GlobalState::FractionBarText, &shell::GlobalState::FractionBarCursor},
};

void InsertIntoCalcBoxField(const QString &text) {
  const auto field = std::ranges::find(kTypedFields, Globals.CalcBoxField, &TypedField::Number);
  if (field == kTypedFields.end()) {
    return;
  }
  QString &typed = Globals.*(field->Text);
  std::int32_t &cursor = Globals.*(field->Cursor);
  // The stored cursor can lie outside the text, and QString::insert past the end would pad with
  // spaces. With cursor 9 in a text of 4 characters, a 2-character insertion goes in at 4 and the
  // cursor ends at 6.
  const auto at = std::clamp<qsizetype>(cursor, 0, typed.size());
  typed.insert(at, text);
  cursor = static_cast<std::int32_t>(at + text.size());
}

} // namespace

void InsertTextAtFieldCursor(const QString &text) {
  if (shell::TypesIntoCalcBoxFields(Globals.WorkMode)) {
    InsertIntoCalcBoxField(text);
  } else if (shell::EditsInBoardEditor(Globals.WorkMode) && runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::InsertEditorText(C::BoardTextEditor, text);
  }
  if (!runtime::IsControlValid(C::BoardCanvas)) {
    return;
  }
  // Stays at 1 afterwards; code that needs a full redraw sets it to 0 first, as
  // ReleaseEditedObject does.
  Globals.QuickRedraw = 1;
  if (shell::ShowsTextBoxPreview(Globals.WorkMode) &&
      Globals.DocumentType != shell::DocumentTypeCodes::Script) {
    DrawTextboxPreview(); // the board redrawn with the text box's preview over it
  } else {
    board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace worksheet

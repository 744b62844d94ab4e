/*
 * Routes typed characters and cursor keys to one text and its cursor, both kept in Globals. The
 * tool in use decides the slot, and for the task box CalcBoxField narrows it to one field. A slot
 * holds pointers into Globals, so whoever writes through it changes the shared state directly.
 */
#include "board/tools/boxes/calc_box_typing.h"

#include "arithmetic/host/term_check.h"
#include "arithmetic/typed_entry.h"
#include "board/tool_frame/tool_table.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace board {

namespace {

namespace CalcTypingModes = shell::WorkModeCodes;
using shell::Globals;

// The task box's fields that hold a text of their own.
namespace TaskBoxTextFields {
// Fields 2 to 4 have no number here: with CalcBoxField 3 the lookup reaches the default case and
// yields no slot.
constexpr int OnePerCell = 1;
constexpr int LargeChar = 5;
constexpr int TwoPerCell = 6;
constexpr int LargeLowered = 7;
constexpr int ThreePerCell = 8;
constexpr int FractionBars = 9;
} // namespace TaskBoxTextFields

std::optional<TypingSlot> TaskBoxFieldSlot(int calcBoxField) {
  switch (calcBoxField) {
  case TaskBoxTextFields::OnePerCell:
    return TypingSlot{&Globals.TermText, &Globals.TypedTextCursor};
  case TaskBoxTextFields::LargeChar:
    return TypingSlot{&Globals.LargeCharText, &Globals.LargeLetterCursor};
  case TaskBoxTextFields::TwoPerCell:
    return TypingSlot{&Globals.TwoPerCellText, &Globals.TwoPerCellCursor};
  case TaskBoxTextFields::LargeLowered:
    return TypingSlot{&Globals.LargeLoweredText, &Globals.LoweredLetterCursor};
  case TaskBoxTextFields::ThreePerCell:
    return TypingSlot{&Globals.ThreePerCellText, &Globals.ThreePerCellCursor};
  case TaskBoxTextFields::FractionBars:
    return TypingSlot{&Globals.FractionBarText, &Globals.FractionBarCursor};
  default:
    return std::nullopt;
  }
}

// The same pair as task box field 1, so all three boxes edit one shared term.
TypingSlot TermSlot() {
  return {&Globals.TermText, &Globals.TypedTextCursor};
}

// The text a typed character goes to in the box in use.
std::optional<TypingSlot> TypedCharacterSlot() {
  if (IsToolInUse(CalcTypingModes::TaskBoxEntry)) {
    return TaskBoxFieldSlot(Globals.CalcBoxField);
  }
  if (IsToolInUse(CalcTypingModes::ActionBoxTaskEntry) || IsToolInUse(CalcTypingModes::ResultBoxEntry)) {
    return TermSlot();
  }
  return std::nullopt;
}

} // namespace

bool TypeIntoCalcBoxInUse(char16_t key) {
  const std::optional<TypingSlot> slot = TypedCharacterSlot();
  if (!slot) {
    return false;
  }
  // The box's key filter and the "x" typed as "·" follow the rules of the box in use.
  const arithmetic::TypedEdit after = arithmetic::ApplyTypedCharacter(Globals.WorkMode, Globals.CalcBoxField,
                                                                      {*slot->Text, *slot->Cursor}, key);
  *slot->Text = after.Text;
  *slot->Cursor = after.Cursor;
  // True means a slot was found, even if the edit left the text as it was.
  return true;
}

std::optional<TypingSlot> CursorKeySlotInUse(bool deleteKey) {
  // Delete in the result box falls through to the empty result. The Actionbox gets no slot for
  // either kind of key, though it takes typed characters.
  if (IsToolInUse(CalcTypingModes::ResultBoxEntry) && !deleteKey) {
    return TermSlot();
  }
  if (IsToolInUse(CalcTypingModes::TaskBoxEntry)) {
    return TaskBoxFieldSlot(Globals.CalcBoxField);
  }
  return std::nullopt;
}

arithmetic::TermCheckResult CheckTermOfCalcBoxInUse(const QString &term) {
  return arithmetic::host::CheckTermSyntax(term, Globals.WorkMode);
}

} // namespace board

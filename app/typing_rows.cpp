/*
 * Ties typed characters, keys, popup items and the controls of calculation entry to their handlers
 * in three tables. The character and control rows are compile-time constants, while the item rows
 * are assembled at run time, because the special characters come from the worksheet's own list.
 * Where several rows share a handler, the row does not tell it which number was meant.
 */
#include "app/typing_rows.h"

#include "app/board_typing.h"
#include "app/task_box_controls.h"
#include "app/text_popup.h"
#include "shell/codes.h"
#include "shell/numbers.h"
#include "worksheet/text_context_menu.h"

#include <array>
#include <vector>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;
namespace Modes = WorkModeCodes;

// The numbers here are work modes, not keys or controls: the mode decides which entry receives a
// typed character.
constexpr std::array kCharacterRows{
    NumberedHandler{Modes::TaskBoxEntry, TypeIntoTaskBox},
    NumberedHandler{Modes::ActionBoxTaskEntry, TypeActionBoxTask},
    NumberedHandler{Modes::ResultBoxEntry, TypeResultBoxTerm},
};

// Keys are numbered as items too, so cursor keys and popup items can stand in one table.
constexpr std::array kKeyAndEditRows{
    NumberedHandler{Items::KeyLeft, MoveTypingCursorLeft},
    NumberedHandler{Items::KeyRight, MoveTypingCursorRight},
    NumberedHandler{Items::KeyDelete, DeleteAtTypingCursor},
    NumberedHandler{Items::KeyUp, MoveTypingCursorUp},
    NumberedHandler{Items::KeyDown, MoveTypingCursorDown},
    NumberedHandler{Items::CalcReturn, EnterCalcAnswer},
    NumberedHandler{Items::AltR, StartEraserByKey},
    NumberedHandler{Items::AltW, SwitchMarkerByKey},
    NumberedHandler{Items::AltY, MoveInstrumentByKey},
    NumberedHandler{Items::TextCut, CutInEditor},
    NumberedHandler{Items::TextCopy, CopyInEditor},
    NumberedHandler{Items::TextPaste, PasteInEditor},
    NumberedHandler{Items::TextSelectAll, SelectAllInEditor},
    NumberedHandler{Items::TextUndo, UndoInFocusedControl},
    NumberedHandler{Items::SinglePicture, PlaceSinglePicture},
    NumberedHandler{Items::TwoPicturesSideBySide, PlaceTwoPictures},
};

std::vector<NumberedHandler> MakeItemRows() {
  std::vector<NumberedHandler> rows(kKeyAndEditRows.begin(), kKeyAndEditRows.end());
  for (const worksheet::SpecialCharacterItem &special : worksheet::SpecialCharacterItems()) {
    rows.push_back({special.Item, InsertSpecialCharacter});
  }
  // Both ends are included, and every number between them gets a row, so the range must hold money
  // items only. Item 401 has money code 1 and item 415 has 15.
  for (int item = Items::FirstMoneyValue; item <= Items::LastMoneyValue; ++item) {
    rows.push_back({item, TakeMoneyPiece});
  }
  return rows;
}

// Six buttons share the layer handler and nine fields the answer handler; a new answer field needs
// its own row here.
constexpr std::array kControlRows{
    NumberedHandler{C::CharAreaOneButton, ChooseTaskBoxLayer},
    NumberedHandler{C::CharAreaTwoButton, ChooseTaskBoxLayer},
    NumberedHandler{C::CharAreaLargeButton, ChooseTaskBoxLayer},
    NumberedHandler{C::CharAreaLoweredButton, ChooseTaskBoxLayer},
    NumberedHandler{C::CharAreaThreeButton, ChooseTaskBoxLayer},
    NumberedHandler{C::CharAreaFractionButton, ChooseTaskBoxLayer},
    NumberedHandler{C::AnswerField, HandleAnswerFieldEvent},
    NumberedHandler{C::CarryToAddField, HandleAnswerFieldEvent},
    NumberedHandler{C::WrittenDigitField, HandleAnswerFieldEvent},
    NumberedHandler{C::NotedCarryField, HandleAnswerFieldEvent},
    NumberedHandler{C::BorrowNewField, HandleAnswerFieldEvent},
    NumberedHandler{C::BorrowLendField, HandleAnswerFieldEvent},
    NumberedHandler{C::BorrowThirdField, HandleAnswerFieldEvent},
    NumberedHandler{C::PartialDividendField, HandleAnswerFieldEvent},
    NumberedHandler{C::QuotientDigitField, HandleAnswerFieldEvent},
    NumberedHandler{C::WrittenCalcHelpButton, ShowWrittenCalcHint},
    NumberedHandler{C::TimesTableButton, ShowStepTimesTable},
    NumberedHandler{C::BuildingBlocksButton, ShowStepBuildingBlocks},
};

} // namespace

std::span<const NumberedHandler> TypingCharacterRows() {
  return kCharacterRows;
}

std::span<const NumberedHandler> TypingItemRows() {
  // Filled on the first call, not during program start, and kept so that the returned span stays
  // valid.
  static const std::vector<NumberedHandler> rows = MakeItemRows();
  return rows;
}

std::span<const NumberedHandler> TypingControlRows() {
  return kControlRows;
}

} // namespace shell::program

// The eraser's deletion by kind: an entry of the object-kind combo that deletes starts its
// deletion mode, and "Löschen ausführen" removes every object of its kinds on the current
// page and layer.
#include "board/render/board_redraw.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_controls.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_sorting.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Items = shell::ItemNumbers;
namespace E = ObjectKindEntries;
using eraser::Checked;
using eraser::FullRedrawBoard;
using eraser::Hide;
using eraser::HideAll;
using eraser::KindEntry;
using eraser::QuickRedrawBoard;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Show;
using toolcontrols::ShowAndEnable;

void SetMainMenuCheck(int item, bool checked) {
  runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, item, checked);
}

// Without a valid instruction label the hint is dropped and the mode starts all the same.
void ShowDeletionHint(const QString &text) {
  if (runtime::IsControlValid(C::InstructionLabel)) {
    runtime::SetControlText(C::InstructionLabel, text);
  }
}

// Stores the menu check before clearing it, because EraseAllObjectsOfKind sets the check again
// from the stored value once the deletion is done.
void HideDimensionsForDeletion() {
  Globals.DimensionsHiddenBeforeDelete = Checked(Items::HideDimensionLines) ? 1 : 0;
  SetMainMenuCheck(Items::HideDimensionLines, false);
}

} // namespace

// Hides the buttons of the previous choice first, so that the early returns for a money piece, an
// empty caption or a searching entry leave none of them on screen. Only an entry that deletes gets
// as far as showing the delete button again, with a caption that fits what it removes.
void ReactToObjectKindChoice() {
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::WindowButton, C::RoofWindowButton,
                     C::DoorButton, C::ChimneyButton, C::TurnOverMoneyButton, C::ExchangeMoneyButton,
                     C::NextHitButton, C::DeleteKindButton});
  const int entry = KindEntry();
  if (entry == E::SingleMoneyPiece) {
    help::ShowHelpPageOf(help::HelpPlace::MoneyBoxObjectKind);
    return;
  }
  const QString caption = runtime::GetControlText(C::ObjectKindCombo);
  if (caption.isEmpty()) {
    return;
  }
  switch (UseOfKindEntry(entry)) {
  case KindEntryUse::DeleteFills:
    runtime::SetControlText(C::DeleteKindButton, QStringLiteral("Alle Füllfarben LÖSCHEN"));
    EnterDeleteFillsMode();
    break;
  case KindEntryUse::DeleteLines:
  // A group entry shares caption and entry function with the line entries, but
  // EnterDeleteLinesMode leaves it in idle mode, since only DeleteLines entries have a work mode
  // of their own.
  case KindEntryUse::DeleteGroup:
    runtime::SetControlText(C::DeleteKindButton, QStringLiteral("Alle Linien LÖSCHEN"));
    EnterDeleteLinesMode();
    break;
  case KindEntryUse::Search:
    return;
  }
  ShowAndEnable(C::DeleteKindButton);
}

void EnterDeleteLinesMode() {
  Hide(C::DeleteObjectButton);
  Hide(C::NextHitButton);
  Show(C::DeleteKindButton);
  shell::SortObjectsById();
  // Idle is the fallback that stays in force when the entry passes no test below.
  Globals.WorkMode = M::Idle;
  ShowDeletionHint(QStringLiteral("Löschen von Linien:\n\nKlick auf den Schalter \n< Linien L Ö S C H E N "
                                  ">\nentfernt alle Linien der ausgewählten Linienart!"));
  const int entry = KindEntry();
  if (UseOfKindEntry(entry) == KindEntryUse::DeleteLines) {
    // The mode is computed from the entry number, so the line entries and their work modes must be
    // numbered in the same order: entries n and n + 1 give modes that differ by one. The sum has
    // to fit into eight bits.
    Globals.WorkMode = static_cast<std::uint8_t>(shell::WorkModeCodes::DeleteLineGroupEntryOffset + entry);
  }
  HideDimensionsForDeletion();
  // The redraw comes last so that it runs with the new work mode, the sorted list and the cleared
  // menu check.
  FullRedrawBoard();
}

void EnterDeleteFillsMode() {
  Hide(C::DeleteObjectButton);
  Hide(C::NextHitButton);
  Show(C::DeleteKindButton);
  shell::SortObjectsById();
  Globals.WorkMode = M::Idle;
  ShowDeletionHint(
      QStringLiteral("Löschen der Füllfarben:\n\nKlick auf den Schalter \n< ALLE Füllfarben L Ö S C H "
                     "E N >\nentfernt alle Füllfarben"));
  // Entries other than AllFills keep the idle mode set above.
  if (KindEntry() == E::AllFills) {
    Globals.WorkMode = M::ColourFill;
  }
  HideDimensionsForDeletion();
  FullRedrawBoard();
}

// Any answer but Yes only redraws: objects, work mode, delete button and the stored menu check
// stay as they are, so the deletion can still be started again.
void EraseAllObjectsOfKind(int entry) {
  const int answer = runtime::ShowMessageBox(QStringLiteral("LÖSCHEN"), QStringLiteral("Wirklich löschen?"),
                                             runtime::MessageYesNo);
  if (answer != runtime::ResultYes) {
    QuickRedrawBoard();
    return;
  }
  const auto kinds = KindsDeletedByEntry(entry);
  // The predicate looks at the kind alone; the limit to the current layer comes from the scope
  // argument, and the removal is recorded for undo.
  shell::RemoveObjects(
      [&kinds](const DrawingObject &record) { return std::ranges::find(kinds, record.Kind) != kinds.end(); },
      shell::RemovalScope::CurrentLayer, shell::UndoRecording::Recorded);
  RefreshBoardFull();
  QuickRedrawBoard();
  Hide(C::DeleteKindButton);
  Globals.WorkMode = M::ObjectSearch;
  SetMainMenuCheck(Items::HideDimensionLines, Globals.DimensionsHiddenBeforeDelete != 0);
}

} // namespace board

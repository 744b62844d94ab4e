#include "app/idle_mode.h"

#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/boxes/money_box.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/undo_steps.h"
#include "worksheet/edited_object.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace W = WindowNumbers;
namespace M = WorkModeCodes;

constexpr int kIconField = 0;
constexpr int kTextField = 1;
constexpr qint64 kButtonPressed = 1;

constexpr std::array kStepMoveControls{C::StepMoveLeft,  C::StepMoveUp,     C::StepMoveDown,
                                       C::StepMoveRight, C::StepLabel,      C::StepThirtyButton,
                                       C::StepOneButton, C::StepWidthLabel, C::StepSpin};
constexpr std::array kObjectControlButtons{C::NewTextBoxButton, C::ObjectControlApplyButton};

// The object-control window's controls exist once the window is built; the main
// window's are touched the same way, as parts of it may be missing while it is built.
void SetHiddenIfBuilt(int control, bool hidden) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

void SetDisabledIfBuilt(int control, bool disabled) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlDisabled(control, disabled);
  }
}

void HideWindowIfBuilt(int window) {
  if (runtime::IsWindowValid(window)) {
    runtime::SetWindowHidden(window, true);
  }
}

// An unfinished money-piece move: the piece returns to where it was picked.
void ReturnMovedMoneyPiece() {
  board::PutBackPickedMoneyPiece();
  Globals.BoxMoveFlag = 0;
}

QString LayerCountText() {
  if (Globals.LayerCount <= 0) {
    return {};
  }
  return QStringLiteral("Das Arbeitsblatt enthält ") + QString::number(Globals.LayerCount) +
         QStringLiteral(" Transparentfolien.");
}

void GreyTextPopupEditItems() {
  const MenuItemSets::ItemRange items = MenuItemSets::TextPopupEditItems;
  for (int item = items.First; item <= items.Last; ++item) {
    if (runtime::MenuHasItem(MenuNumbers::SymbolPopup, item)) {
      runtime::SetMenuItemDisabled(MenuNumbers::SymbolPopup, item, true);
    }
  }
}

// The steps that end a tool action; skipped when the board is idle already.
void LeaveToolMode() {
  if (HasTimberWindow(Globals.WorkMode)) {
    HideWindowIfBuilt(W::Timber);
  }
  arithmetic::WrittenHost().CloseArithmeticInput();
  arithmetic::ClearWrittenCalcState();
  board::ResetToolState();
  board::SelectToolButton(C::SelectionButton);
  SetDisabledIfBuilt(C::MoneyButton, false);
  Globals.WorkMode = M::Idle;
  EnableCommonMenuItems();
  SetHiddenIfBuilt(C::InstructionLabel, true);
  help::ShowHelpPageOf(Globals.DocumentType == DocumentTypeCodes::Script ? help::HelpPlace::IdleModeScript
                                                                         : help::HelpPlace::IdleMode);
  board::RefreshBoardFull();
  SetHiddenIfBuilt(C::BoardCanvas, false);
  runtime::SetStatusFieldImage(C::StatusBar, kIconField, ImageNumbers::Cursor);
  board::UpdateOrientationThumbnail();
  GreyTextPopupEditItems();
}

} // namespace

void EnterIdleMode() {
  Globals.BoxMoveFlag = 0;
  Globals.RepositionPending = 0; // an abandoned repositioning never turns a later paste into a move
  if (Globals.EditedObjectId != 0) {
    board::DiscardCurrentBoxSprite();
  }
  EnableAllMenuItems();
  ReturnMovedMoneyPiece();
  if (MayHoldReopenedSeries(Globals.WorkMode)) {
    worksheet::ReleaseEditedObject();
  }
  SetHiddenIfBuilt(C::CloseObjectButton, false);
  SetHiddenIfBuilt(C::ObjectFillChoices, true);
  SetHiddenIfBuilt(C::ObjectFillPanel, true);
  SetDisabledIfBuilt(C::BoardCanvas, false);
  if (LeavesSearchMarks(Globals.WorkMode)) {
    board::ClearSearchMarks();
  }
  runtime::SetStatusFieldText(C::StatusBar, kTextField, LayerCountText());
  runtime::EmptyList(EditList);
  if (IsIdleMode(Globals.WorkMode)) {
    if (runtime::IsControlValid(C::SelectionButton)) {
      runtime::SetControlState(C::SelectionButton, kButtonPressed);
    }
    HideWindowIfBuilt(W::ObjectControl);
  } else {
    LeaveToolMode();
  }
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  // The menus were enabled whole: undo and redo say again whether the page (a script
  // document: the script) has a step for them.
  UpdateUndoRedoControls();
}

void HideStepMoveControls() {
  for (const int control : kStepMoveControls) {
    SetHiddenIfBuilt(control, true);
  }
  for (const int control : kObjectControlButtons) {
    SetHiddenIfBuilt(control, false);
  }
}

} // namespace shell::program

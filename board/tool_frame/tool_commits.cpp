#include "board/tool_frame/tool_commits.h"

#include "arithmetic/host/term_check.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/calc_box.h"
#include "board/tools/money_box.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/text_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

// The fields of a calculation box as CalcBoxField numbers them.
constexpr int kMainField = 1;
constexpr int kResultField = 2;
constexpr int kSolutionField = 3;

void SetHiddenIfBuilt(int control, bool hidden) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

void ShowNoTaskMessage() {
  runtime::ShowMessageBox(QString::fromUtf8(kNoTaskTitle), QString::fromUtf8(kNoTaskText));
}

bool AnyTaskText() {
  return !Globals.TermText.isEmpty() || !Globals.TwoPerCellText.isEmpty() ||
         !Globals.LargeCharText.isEmpty() || !Globals.LargeLoweredText.isEmpty() ||
         !Globals.ThreePerCellText.isEmpty() || !Globals.FractionBarText.isEmpty();
}

const shell::DrawingObject *FindObject(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &shell::DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

} // namespace

bool IsBoxTakenFromBoard() {
  return Globals.EditedObjectId != 0 && FindObject(Globals.EditedObjectId) != nullptr;
}

void CommitTaskBoxEntry() {
  if (Globals.CalcBoxField == kMainField) {
    CommitCalcBox();
    return;
  }
  if (!AnyTaskText()) {
    ShowNoTaskMessage();
    return;
  }
  CommitCalcBox();
  SetHiddenIfBuilt(C::CharAreaPanel, true);
}

void CommitSolutionBoxEntry() {
  if (Globals.CalcBoxField == kSolutionField || !Globals.TermText.isEmpty()) {
    CommitCalcBox();
  } else {
    ShowNoTaskMessage();
  }
}

// A stale BoxMoveFlag (the eraser start sets it) must not turn a new box into a move:
// only a box that was really taken up from the board goes back to the board.
void CommitResultBoxEntry() {
  if (Globals.CalcBoxField == kResultField) {
    if (Globals.BoxMoveFlag != 0 && IsBoxTakenFromBoard()) {
      CommitMovedBox();
    } else if (arithmetic::host::ConfirmResultTextSolved()) {
      CommitCalcBox();
    }
    return;
  }
  if (!Globals.TermText.isEmpty()) {
    CommitCalcBox();
  } else {
    ShowNoTaskMessage();
  }
}

void CommitTextBoxEntry() {
  CommitTextBoxText();
  SetHiddenIfBuilt(C::NewTextBoxButton, false);
}

std::optional<ObjectChange> MoveMoneyPieceToSprite(float spriteX, float spriteY) {
  const shell::DrawingObject *piece = FindObject(board::PickedMoneyPiece.PieceId);
  if (piece == nullptr) {
    return std::nullopt;
  }
  const auto zoom = static_cast<float>(Globals.ZoomFactor);
  shell::DrawingObject after = *piece;
  after.X1 = spriteX / zoom;
  after.Y1 = spriteY / zoom;
  return ObjectChange{.Before = *piece, .After = after};
}

// A piece picked on the board and moved is written at the sprite's place as one change
// (undo puts it back); the pick ends whether or not the piece was found.
void CommitMoneyEntry() {
  if (!IsMoneyPiecePicked()) {
    CommitMoneyPiece();
    return;
  }
  if (shell::BoardSprite *sprite =
          shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::MoneyBox)) {
    if (const auto change = MoveMoneyPieceToSprite(sprite->X, sprite->Y)) {
      shell::ChangeObject(change->Before, change->After);
    }
    if (sprite->Image != 0 && runtime::IsImageValid(sprite->Image)) {
      runtime::DisposeImage(sprite->Image);
    }
    runtime::DeleteCurrentElement(shell::BoardSprites);
  }
  EndMoneyPiecePick();
  Globals.ActiveSpriteName.clear();
  Globals.BoxSpriteImage = 0;
  if (runtime::IsWindowValid(shell::WindowNumbers::ObjectControl)) {
    runtime::SetWindowHidden(shell::WindowNumbers::ObjectControl, true);
  }
  SetHiddenIfBuilt(C::ExchangeMoneyButton, true);
  SetHiddenIfBuilt(C::TurnOverMoneyButton, true);
  shell::EnterIdleMode();
  ActivateEraserTool();
}

} // namespace board

// The money box as a board tool: its descriptor, the grab and the drag of a piece (within
// the margins, the tool's anchor with it), what "Abbrechen" drops and the commit of a piece
// placed or moved. The pieces' choice, change and turn live in money_box.cpp.
#include "board/board_globals.h"
#include "board/drags/canvas_drags.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/money_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

// The money piece's buttons hidden while it is grabbed.
constexpr std::array kMoneyPressHiddenButtons{C::ExchangeMoneyButton, C::TurnOverMoneyButton,
                                              C::DeleteTextButton};

void SetMoneyControlHidden(int control, bool hidden) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

const shell::DrawingObject *FindMoneyPieceRecord(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &shell::DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

// A press on the piece grabs it (a piece is never resized).
void PressMoneyBox(const shell::BoardSprite &sprite, const BoardInput &) {
  SpriteReferenceX = sprite.X;
  SpriteReferenceY = sprite.Y;
  for (const int button : kMoneyPressHiddenButtons) {
    SetMoneyControlHidden(button, true);
  }
  BoxResizeMode = 0;
  SetCursor(runtime::CursorMove);
}

void DragMoneyBox(const BoardInput &input) {
  KeepDraggedBoxAsAnchor(input, MarginBoxBounds);
}

// "Abbrechen": the piece's sprite goes, and a piece dragged but not committed goes back.
void DropMoneyBox(shell::BoardSprite &sprite) {
  runtime::DisposeImage(sprite.Image);
  runtime::DeleteCurrentElement(shell::BoardSprites);
  PutBackPickedMoneyPiece();
}

} // namespace

std::optional<ObjectChange> MoveMoneyPieceToSprite(float spriteX, float spriteY) {
  const shell::DrawingObject *piece = FindMoneyPieceRecord(board::PickedMoneyPiece.PieceId);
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
  if (shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox)) {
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
  SetMoneyControlHidden(C::ExchangeMoneyButton, true);
  SetMoneyControlHidden(C::TurnOverMoneyButton, true);
  shell::EnterIdleMode();
  StartToolOfButton(C::EraserButton);
}

namespace {

constexpr ToolRow MoneyRow() {
  ToolRow row = SpriteToolRow(shell::WorkModeCodes::MoneyBox, CommitMoneyEntry);
  row.Leave = LeaveMoneyBox;
  return row;
}
constexpr ToolRow kMoneyModes[] = {MoneyRow()};
// The money button offers the pieces (its press lives above the board); choosing the tool
// leaves it released.
constexpr ToolButton kMoneyButtons[] = {
    {.Button = C::MoneyButton, .StartsTool = false, .StaysReleased = true}};
constexpr ToolSprite kMoneySprites[] = {
    {.Name = Names::MoneyBox, .Drag = DragMoneyBox, .Pressed = PressMoneyBox, .Dropped = DropMoneyBox}};

} // namespace

// A found money piece is lifted by the search and picked up.
constexpr FoundObjectRule kMoneyFinds[] = {
    {.Entry = ObjectKindEntries::SingleMoneyPiece, .TakenUp = TakeUpMoneyPiece}};

constinit const ToolDescriptor kMoneyTool{.Name = "money",
                                          .Modes = kMoneyModes,
                                          .Buttons = kMoneyButtons,
                                          .Sprites = kMoneySprites,
                                          .FoundObjects = kMoneyFinds};

} // namespace board

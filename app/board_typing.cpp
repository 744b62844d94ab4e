#include "app/board_typing.h"

#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/host/solution_box.h"
#include "arithmetic/term_texts.h"
#include "arithmetic/written_answers.h"
#include "board/instruments/sprite_replacement.h"
#include "board/last_click_move.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/pick_object.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/calc_box_typing.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/selection/eraser.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/line_ends.h"
#include "shell/main_window_layout.h"
#include "shell/menu_enabling.h"
#include "shell/object_kinds.h"
#include "worksheet/backups.h"

namespace shell::program {

namespace {

namespace Items = ItemNumbers;

const QString kResultTitle = QStringLiteral("Ergebnis");
const QString kNoTask = QStringLiteral("Es ist keine Aufgabe vorhanden!");
const QString kNoNegatives = QStringLiteral("Keine negativen Zahlen erlaubt!");
const QString kInvalidTask = QStringLiteral("Unerlaubte Eingabe!");

constexpr char16_t kEquals = u'=';
constexpr char16_t kMinus = u'-';
// The written calculation runs at zoom "+ 100 %".
constexpr int kWrittenCalcZoom = 10;
// DrawCalcBoxText: plain layout, no highlight, the result box's object kind.
constexpr std::uint8_t kPlainLayout = 0;
constexpr std::uint8_t kNoHighlight = 0;

char16_t TypedKey() {
  return static_cast<char16_t>(runtime::GetEventWParam());
}

void QuickRedrawBoard() {
  Globals.QuickRedraw = 1;
  board::RedrawBoard(ControlNumbers::BoardCanvas, BoardSprites);
}

void ShowResultMessage(const QString &text) {
  runtime::ShowMessageBox(kResultTitle, text);
}

// A refused term gets one message: the check's own, or this one when the check names none.
void ShowRefusalUnlessSaid(const arithmetic::TermCheckResult &checked) {
  if (checked.Message.isEmpty()) {
    ShowResultMessage(kInvalidTask);
  }
}

// The box being typed: the marker "Rechenbox" its tool put up. A press on a tape measure or an
// instrument makes that item the list's current one, so the current item is never taken for it.
BoardSprite *TypedBox() {
  const auto marker = board::FindFirstSprite(BoardSprites, BoardItemNames::CalcBox);
  return marker != BoardSprites.end() ? &*marker : nullptr;
}

void StoreBoxHome() {
  if (BoardSprite *box = TypedBox()) {
    box->HomeX = CanvasToStored(box->X);
    box->HomeY = CanvasToStored(box->Y);
  }
}

// The written calculation always runs at "+ 100 %", also when the zoom was at "+ 200 %".
void SwitchToWrittenCalcZoom() {
  constexpr int kMenu = MenuNumbers::MainMenu;
  if (runtime::GetMenuItemChecked(kMenu, Items::Zoom10)) {
    return;
  }
  runtime::SetMenuItemChecked(kMenu, Items::Zoom5, false);
  runtime::SetMenuItemChecked(kMenu, Items::Zoom20, false);
  runtime::SetMenuItemChecked(kMenu, Items::Zoom10, true);
  Globals.SavedZoomLevel = Globals.ZoomLevel;
  Globals.ZoomLevel = kWrittenCalcZoom;
  board::ApplyZoomLevel(kWrittenCalcZoom);
  LayoutMainWindow();
}

// The task of the Actionbox: every "=" removed, checked, and with a valid task the written
// calculation starts. The box keeps the task as the check left it.
void CheckActionBoxTask() {
  QString task = Globals.TermText;
  task.remove(kEquals);
  if (task.isEmpty()) {
    ShowResultMessage(kNoTask);
    return;
  }
  if (task.startsWith(kMinus)) {
    ShowResultMessage(kNoNegatives);
    return;
  }
  const arithmetic::TermCheckResult checked = board::CheckTermOfCalcBoxInUse(task);
  // The checked task: the term as the check handed it to the solver (the solver's working
  // term holds the result by now); a refused task as it was typed, without "=".
  Globals.TermText = checked.Rejected == 0 ? checked.Evaluation.WrittenCalcOperandBRaw : task;
  if (checked.Rejected != 0) {
    ShowRefusalUnlessSaid(checked);
    return;
  }
  StoreBoxHome();
  SwitchToWrittenCalcZoom();
  board::StartWrittenCalculation();
  runtime::ActivateAppWindow(WindowNumbers::Main);
}

// The term of the result box: the "=" typed last ends it. A valid term is replaced by its
// result line; whatever the outcome, the object under the mouse is picked afterwards.
void CheckResultBoxTerm() {
  const QString task = Globals.TermText.left(Globals.TermText.size() - 1);
  if (task.isEmpty()) {
    ShowResultMessage(kNoTask);
  } else if (Globals.TermText.startsWith(kMinus)) {
    ShowResultMessage(kNoNegatives);
  } else {
    const QString typed = Globals.TermText;
    const arithmetic::TermCheckResult checked = board::CheckTermOfCalcBoxInUse(task);
    Globals.TermText = typed;
    if (checked.Rejected == 0) {
      StoreBoxHome();
      const QString resultLine = arithmetic::BuildTermResultText(0);
      Globals.TermText = resultLine;
      Globals.TypedTextCursor = static_cast<std::int32_t>(resultLine.size());
      arithmetic::host::DrawCalcBoxText(arithmetic::host::TypedCalcBoxTexts(), kPlainLayout, kNoHighlight,
                                        ObjectKindCodes::ResultBox);
      arithmetic::host::ShowSolutionPath();
      Globals.TermText = resultLine;
      if (const BoardSprite *box = TypedBox()) {
        Globals.ToolAnchorX = box->X;
        Globals.ToolAnchorY = box->Y;
      }
    } else {
      ShowRefusalUnlessSaid(checked);
    }
  }
  board::PickObjectAtCursor();
}

void ActOnCursorKeySlot(bool deleteKey, void (*act)(board::TypingSlot)) {
  Globals.QuickRedraw = 1;
  if (const auto slot = board::CursorKeySlotInUse(deleteKey)) {
    act(*slot);
    board::RedrawBoard(ControlNumbers::BoardCanvas, BoardSprites);
  }
}

} // namespace

void TypeIntoTaskBox() {
  if (board::TypeIntoCalcBoxInUse(TypedKey())) {
    QuickRedrawBoard();
  }
}

void TypeActionBoxTask() {
  const char16_t key = TypedKey();
  board::TypeIntoCalcBoxInUse(key);
  if (key == kEquals) {
    CheckActionBoxTask();
  }
  QuickRedrawBoard();
}

void TypeResultBoxTerm() {
  const char16_t key = TypedKey();
  board::TypeIntoCalcBoxInUse(key);
  if (key == kEquals) {
    CheckResultBoxTerm();
  }
  QuickRedrawBoard();
}

void MoveTypingCursorLeft() {
  ActOnCursorKeySlot(false, [](board::TypingSlot slot) {
    if (*slot.Cursor > 0) {
      *slot.Cursor -= 1;
    }
  });
}

void MoveTypingCursorRight() {
  ActOnCursorKeySlot(false, [](board::TypingSlot slot) {
    if (*slot.Cursor < slot.Text->size()) {
      *slot.Cursor += 1;
    }
  });
}

void DeleteAtTypingCursor() {
  ActOnCursorKeySlot(true, [](board::TypingSlot slot) { slot.Text->remove(*slot.Cursor, 1); });
}

void MoveTypingCursorUp() {
  ActOnCursorKeySlot(false,
                     [](board::TypingSlot slot) { *slot.Cursor = FindLineBreak(*slot.Text, *slot.Cursor); });
}

void MoveTypingCursorDown() {
  ActOnCursorKeySlot(
      false, [](board::TypingSlot slot) { *slot.Cursor = FindNextLineEnd(*slot.Text, *slot.Cursor); });
}

void EnterCalcAnswer() {
  arithmetic::HandleCalcReturnKey();
}

void StartEraserByKey() {
  runtime::SetControlState(ControlNumbers::EraserButton, 0);
  DisableCommonMenuItems();
  worksheet::BackupWorksheet();
  board::ActivateEraserTool();
}

// The marker button shows which marker is active: 0 becomes 1, anything else 0.
void SwitchMarkerByKey() {
  const qint64 state = runtime::GetControlState(ControlNumbers::MarkerSwitchButton);
  runtime::SetControlState(ControlNumbers::MarkerSwitchButton, state == 0 ? 1 : 0);
  board::SwitchActiveMarker();
}

void MoveInstrumentByKey() {
  board::MoveInstrumentToLastClick();
}

} // namespace shell::program

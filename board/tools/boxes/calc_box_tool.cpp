// The calculation boxes as a board tool: the task box, the result box, the solution view, the
// Actionbox's task entry and the layer move. Their descriptor, the marker's drag and release
// onto the grid, what the quick redraw shows while a box is typed and the commits with their
// "no task" message. Their start and the box commits they share with the Actionbox live in
// calc_box.cpp.
#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/host/term_check.h"
#include "board/drags/canvas_drags.h"
#include "board/instruments/sprite_drawing.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/calc_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cstdint>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using shell::Globals;

// The fields of a calculation box as CalcBoxField numbers them.
constexpr int kCalcBoxMainField = 1;
constexpr int kCalcBoxResultField = 2;
constexpr int kCalcBoxSolutionField = 3;

void ShowNoTaskMessage() {
  runtime::ShowMessageBox(QString::fromUtf8(kNoTaskTitle), QString::fromUtf8(kNoTaskText));
}

bool AnyTaskText() {
  return !Globals.TermText.isEmpty() || !Globals.TwoPerCellText.isEmpty() ||
         !Globals.LargeCharText.isEmpty() || !Globals.LargeLoweredText.isEmpty() ||
         !Globals.ThreePerCellText.isEmpty() || !Globals.FractionBarText.isEmpty();
}

// The marker snaps onto the grid and keeps the place as its home.
void ReleaseCalcBox(const BoardInput &) {
  shell::BoardSprite *box = ActiveBoxSprite(Names::CalcBox);
  if (box == nullptr) {
    return;
  }
  const SnappedAnchor snapped = SnapToolAnchor();
  box->X = box->HomeX = snapped.X;
  box->Y = box->HomeY = snapped.Y;
}

// The marker "Rechenbox" with the box's text as the host draws it while it is typed.
void DrawCalcBoxFeedback(const shell::BoardSpriteList &sprites) {
  if (const shell::BoardSprite *box = runtime::CurrentElement(sprites);
      box != nullptr && box->Name == Names::CalcBox) {
    DrawSpritePicture(*box);
  }
  arithmetic::host::DrawCalcBoxText(arithmetic::host::TypedCalcBoxTexts(), 0, 0, Globals.WorkMode);
}

} // namespace

void KeepDraggedBoxAsAnchor(const BoardInput &input, BoxDragBounds bounds) {
  if (const shell::BoardSprite *box = DragBoxSpriteWithin(input, bounds)) {
    Globals.ToolAnchorX = box->X;
    Globals.ToolAnchorY = box->Y;
  }
}

void DragCalcBox(const BoardInput &input) {
  KeepDraggedBoxAsAnchor(input, nullptr);
}

void ReleaseCalcBoxEntry(const BoardInput &input) {
  FinishToolRelease(input, ReleaseCalcBox, ReleaseRedraw::Quick);
}

void DrawCalcBoxEntryFeedback(const shell::BoardSpriteList &sprites) {
  DrawCalcBoxFeedback(sprites);
}

void CommitTaskBoxEntry() {
  if (Globals.CalcBoxField == kCalcBoxMainField) {
    CommitCalcBox();
    return;
  }
  if (!AnyTaskText()) {
    ShowNoTaskMessage();
    return;
  }
  CommitCalcBox();
  if (runtime::IsControlValid(C::CharAreaPanel)) {
    runtime::SetControlHidden(C::CharAreaPanel, true);
  }
}

void CommitSolutionBoxEntry() {
  if (Globals.CalcBoxField == kCalcBoxSolutionField || !Globals.TermText.isEmpty()) {
    CommitCalcBox();
  } else {
    ShowNoTaskMessage();
  }
}

// A stale BoxMoveFlag (the eraser start sets it) must not turn a new box into a move:
// only a box that was really taken up from the board goes back to the board.
void CommitResultBoxEntry() {
  if (Globals.CalcBoxField == kCalcBoxResultField) {
    if (Globals.BoxMoveFlag != 0 && IsBoxTakenFromBoard()) {
      CommitMovedBox();
    } else if (arithmetic::host::ConfirmResultTextSolved(Globals.WorkMode)) {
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

namespace {

// A calculation box typed into: its feedback draws the current element while it is the
// box, so the current element is left where the box's own procedures put it.
constexpr ToolRow CalcBoxEntryRow(std::uint8_t mode, ToolProcedure commit) {
  ToolRow row = BoxRow(mode, commit, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback);
  row.KeepCurrentSprite = nullptr;
  return row;
}

constexpr ToolRow kCalcBoxesModes[] = {
    CalcBoxEntryRow(M::TaskBoxEntry, CommitTaskBoxEntry),
    CalcBoxEntryRow(M::SolutionPathDrawing, CommitSolutionBoxEntry),
    CalcBoxEntryRow(M::ActionBoxTaskEntry, nullptr),
    CalcBoxEntryRow(M::ResultBoxEntry, CommitResultBoxEntry),
    BoxRow(M::LayerMove, nullptr, ReleaseCalcBoxEntry, DrawSpritesFeedback),
};
template <int Button> void StartCalcBox() {
  ActivateCalcBoxTool(Button);
}
// "Lösungsbox" starts no tool: it shows the solution window again.
constexpr ToolButton kCalcBoxesButtons[] = {
    {.Button = C::TaskBoxButton, .Starter = StartCalcBox<C::TaskBoxButton>},
    {.Button = C::ResultBoxButton, .Starter = StartCalcBox<C::ResultBoxButton>},
    {.Button = C::SolutionPathButton, .StartsTool = false},
};
constexpr int kCalcBoxesPanels[] = {C::AnswerBar};
constexpr ToolSprite kCalcBoxesSprites[] = {{.Name = Names::CalcBox,
                                             .Drag = DragCalcBox,
                                             .Stowing = SpriteStowing::SaveHomeAndPark,
                                             .Step = StepItem::CalcBox,
                                             .Dropped = ReleaseBoxObject}};

} // namespace

// A found task, result or Actionbox is taken up into its box fields or entry mode and opens
// in its box tool; on a script page only a task box.
constexpr FoundObjectRule kCalcBoxesFinds[] = {
    {.Entry = ObjectKindEntries::SingleTaskBox,
     .TakenUp = TakeUpTaskBox,
     .Edited = EditSelectedCalcBox,
     .EditedOnScriptPage = true},
    {.Entry = ObjectKindEntries::SingleResultBox, .TakenUp = TakeUpResultBox, .Edited = EditSelectedCalcBox},
    {.Entry = ObjectKindEntries::SingleActionBox, .TakenUp = TakeUpActionBox, .Edited = EditSelectedCalcBox}};

constinit const ToolDescriptor kCalcBoxesTool{.Name = "calculation boxes",
                                              .Modes = kCalcBoxesModes,
                                              .Buttons = kCalcBoxesButtons,
                                              .OptionPanels = kCalcBoxesPanels,
                                              .Sprites = kCalcBoxesSprites,
                                              .FoundObjects = kCalcBoxesFinds};

} // namespace board

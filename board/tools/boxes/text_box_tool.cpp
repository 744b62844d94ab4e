// The text box as a board tool: its descriptor, its drag (the editor follows the frame), its
// release, resize and commit. Its start lives with the worksheet, above the board.
#include "board/drags/canvas_drags.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/text_box.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// The editor sits 2 mm inside the frame.
constexpr int kTextBoxEditorInsetMm = 2;
constexpr float kTextBoxMmPerCell = 5.0F;

void DrawTextBoxPreviewAgain() {
  shell::DrawTextboxPreview();
}

void ReleaseTextBox(const BoardInput &) {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    shell::DrawTextboxPreview();
    FocusBoardTextEditor();
  }
}

// A drag step redraws the board with the box's text over it.
void RedrawTextBoxAfterDrag() {
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  shell::DrawTextboxPreview();
}

void SetHiddenIfBuiltForTextBox(int control, bool hidden) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

} // namespace

void DragTextBox(const BoardInput &input) {
  const shell::BoardSprite *box = DragBoxSpriteWithin(input, SheetBoxBounds);
  if (box == nullptr || !runtime::IsControlValid(C::BoardTextEditor)) {
    return;
  }
  const float inset = kTextBoxEditorInsetMm * shell::Globals.CellPixels / kTextBoxMmPerCell;
  runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(box->X + inset)),
                            static_cast<int>(std::lround(box->Y + inset)), runtime::kKeepCoordinate,
                            runtime::kKeepCoordinate);
}

void ReleaseTextBoxEntry(const BoardInput &input) {
  FinishToolRelease(input, ReleaseTextBox, ReleaseRedraw::ByPreview);
}

void CommitTextBoxEntry() {
  CommitTextBoxText();
  SetHiddenIfBuiltForTextBox(C::NewTextBoxButton, false);
}

namespace {

constexpr ToolRow kTextBoxModes[] = {
    BoxRow(shell::WorkModeCodes::TextBoxEntry, CommitTextBoxEntry, ReleaseTextBoxEntry, DrawSpritesFeedback)};
constexpr ToolButton kTextBoxButtons[] = {{.Button = C::TextBoxButton}};
constexpr int kTextBoxPanels[] = {C::TextBoxPanel};
constexpr ToolSprite kTextBoxSprites[] = {{.Name = Names::TextBox,
                                           .Drag = DragTextBox,
                                           .Stowing = SpriteStowing::Park,
                                           .Step = StepItem::TextBox,
                                           .Dragged = RedrawTextBoxAfterDrag,
                                           .Pressed = PressBoxFrame,
                                           .Resized = DrawTextBoxPreviewAgain,
                                           .Shown = DrawBoxFrameEdgeLines,
                                           .Dropped = ReleaseBoxObject}};

} // namespace

// A found text box is taken up for the editor and opens in the text box tool on a worksheet
// page (on a script page the board's text editor takes it).
constexpr FoundObjectRule kTextBoxFinds[] = {
    {.Entry = ObjectKindEntries::SingleTextBox, .TakenUp = TakeUpTextBox, .Edited = OpenTextboxForEditing}};

constinit const ToolDescriptor kTextBoxTool{.Name = "text box",
                                            .Modes = kTextBoxModes,
                                            .Buttons = kTextBoxButtons,
                                            .OptionPanels = kTextBoxPanels,
                                            .Sprites = kTextBoxSprites,
                                            .FoundObjects = kTextBoxFinds};

} // namespace board

#include "board/tools/unmoved_tools.h"

#include "board/drags/canvas_drags.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/calc_box.h"
#include "board/tools/money_box.h"
#include "board/tools/picture_box.h"
#include "board/tools/series/series.h"
#include "shell/board_items.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// The text box's and the picture box's starts live with the worksheet, above the board.
constexpr ToolRow kTextBoxModes[] = {
    BoxRow(M::TextBoxEntry, CommitTextBoxEntry, ReleaseTextBoxEntry, DrawSpritesFeedback)};
// A drag step of the text box redraws the board with the box's text over it.
void RedrawTextBoxAfterDrag() {
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  shell::DrawTextboxPreview();
}
constexpr ToolButton kTextBoxButtons[] = {{.Button = C::TextBoxButton}};
constexpr int kTextBoxPanels[] = {C::TextBoxPanel};
constexpr ToolSprite kTextBoxSprites[] = {{.Name = Names::TextBox,
                                           .Drag = DragBoxSprite,
                                           .Stowing = SpriteStowing::Park,
                                           .Step = StepItem::TextBox,
                                           .Dragged = RedrawTextBoxAfterDrag}};

constexpr ToolRow kPictureBoxModes[] = {
    BoxRow(M::PictureBox, CommitPictureBox, ReleasePictureBoxEntry, DrawPictureBoxEntryFeedback)};
constexpr ToolButton kPictureBoxButtons[] = {{.Button = C::PictureBoxButton, .GreysMenu = false}};
constexpr int kPictureBoxPanels[] = {C::PictureBoxPanel};
constexpr ToolSprite kPictureBoxSprites[] = {
    {.Name = Names::PictureBox, .Drag = DragBoxSprite, .Stowing = SpriteStowing::Park}};

// The calculation boxes; the action box's task entry and the layer move place the
// calculation box too.
constexpr ToolRow kCalcBoxesModes[] = {
    BoxRow(M::TaskBoxEntry, CommitTaskBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::SolutionPathDrawing, CommitSolutionBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::ActionBoxTaskEntry, nullptr, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::ResultBoxEntry, CommitResultBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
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
                                             .Drag = DragBoxSprite,
                                             .Stowing = SpriteStowing::SaveHomeAndPark,
                                             .Step = StepItem::CalcBox}};

constexpr ToolRow MoneyRow() {
  ToolRow row = SpriteToolRow(M::MoneyBox, CommitMoneyEntry);
  row.Leave = LeaveMoneyBox;
  return row;
}
constexpr ToolRow kMoneyModes[] = {MoneyRow()};
constexpr ToolSprite kMoneySprites[] = {{.Name = Names::MoneyBox, .Drag = DragBoxSprite}};

} // namespace

constinit const ToolDescriptor kTextBoxTool{.Name = "text box",
                                            .Modes = kTextBoxModes,
                                            .Buttons = kTextBoxButtons,
                                            .OptionPanels = kTextBoxPanels,
                                            .Sprites = kTextBoxSprites};
constinit const ToolDescriptor kPictureBoxTool{.Name = "picture box",
                                               .Modes = kPictureBoxModes,
                                               .Buttons = kPictureBoxButtons,
                                               .OptionPanels = kPictureBoxPanels,
                                               .Sprites = kPictureBoxSprites};
constinit const ToolDescriptor kCalcBoxesTool{.Name = "calculation boxes",
                                              .Modes = kCalcBoxesModes,
                                              .Buttons = kCalcBoxesButtons,
                                              .OptionPanels = kCalcBoxesPanels,
                                              .Sprites = kCalcBoxesSprites};
constinit const ToolDescriptor kMoneyTool{.Name = "money", .Modes = kMoneyModes, .Sprites = kMoneySprites};

} // namespace board

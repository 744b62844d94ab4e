// The Actionbox as a board tool: its descriptor, the release that snaps the box onto the
// grid, what the quick redraw shows while a calculation is written, and its commit.
#include "board/drags/canvas_drags.h"
#include "board/instruments/sprite_drawing.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/calc_box.h"
#include "runtime/core/list.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// The box sits one pixel left of and below the snapped anchor.
constexpr float kActionBoxSnapOffset = 1;

void SnapReleasedActionBox(const BoardInput &) {
  if (shell::Globals.ActiveSpriteName != Names::ActionBox) {
    return;
  }
  for (shell::BoardSprite &box : shell::BoardSprites) {
    if (box.Name == Names::ActionBox) {
      const SnappedAnchor snapped = SnapToolAnchor();
      box.X = snapped.X - kActionBoxSnapOffset;
      box.Y = snapped.Y + kActionBoxSnapOffset;
      return;
    }
  }
}

// Stowing the box leaves its place as the calculation box marker's home (stored measures),
// where the marker shows again.
constexpr float kNoActionBoxHome = -1;
void KeepActionBoxHomeForCalcBox(const shell::BoardSprite &box) {
  const float homeX = shell::CanvasToStored(box.X);
  const float homeY = shell::CanvasToStored(box.Y);
  if (!(homeX > kNoActionBoxHome || homeY > kNoActionBoxHome)) {
    return;
  }
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == Names::CalcBox) {
      sprite.HomeX = homeX;
      sprite.HomeY = homeY;
      break;
    }
  }
}

template <int Button> void StartActionBox() {
  ActivateCalcBoxTool(Button);
}

} // namespace

void DragActionBox(const BoardInput &input) {
  KeepDraggedBoxAsAnchor(input, MarginBoxBounds);
}

void ReleaseActionBoxEntry(const BoardInput &input) {
  FinishToolRelease(input, SnapReleasedActionBox, ReleaseRedraw::Quick);
}

void DrawActionBoxEntryFeedback(const shell::BoardSpriteList &sprites) {
  if (const shell::BoardSprite *box = runtime::CurrentElement(sprites);
      box != nullptr && box->Name == Names::ActionBox) {
    DrawSpritePicture(*box);
  }
}

void CommitActionBoxEntry() {
  if (shell::Globals.BoxMoveFlag != 0 && IsBoxTakenFromBoard()) {
    CommitMovedBox();
  } else {
    CommitActionBox();
  }
}

namespace {

// The feedback draws the current element while it is the box, so the current element is
// left where the box's own procedures put it.
constexpr ToolRow ActionBoxEntryRow() {
  ToolRow row = BoxRow(shell::WorkModeCodes::WrittenArithmetic, CommitActionBoxEntry, ReleaseActionBoxEntry,
                       DrawActionBoxEntryFeedback);
  row.KeepCurrentSprite = nullptr;
  return row;
}
constexpr ToolRow kActionBoxModes[] = {ActionBoxEntryRow()};
constexpr ToolButton kActionBoxButtons[] = {
    {.Button = C::ActionBoxButton, .Starter = StartActionBox<C::ActionBoxButton>}};
constexpr ToolSprite kActionBoxSprites[] = {{.Name = Names::ActionBox,
                                             .Drag = DragActionBox,
                                             .Stowing = SpriteStowing::SaveHomeAndPark,
                                             .Step = StepItem::ActionBox,
                                             .StowedInUse = KeepActionBoxHomeForCalcBox,
                                             .Dropped = ReleaseBoxObject}};

} // namespace

constinit const ToolDescriptor kActionBoxTool{.Name = "Actionbox",
                                              .Modes = kActionBoxModes,
                                              .Buttons = kActionBoxButtons,
                                              .Sprites = kActionBoxSprites};

} // namespace board

// The eraser's presses and releases on the board canvas, the group move's commit and the
// eraser's descriptor.
#include "board/tools/selection/eraser_tool.h"

#include "board/board_globals.h"
#include "board/orientation_thumbnail.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/reopen.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;

// The buttons a press of the object search hides.
constexpr std::array kSearchPressHiddenButtons{C::DeleteKindButton, C::DeleteObjectButton,
                                               C::DeleteTextButton, C::EditFoundObjectButton,
                                               C::NextHitButton};

} // namespace

void PressObjectSearch(const BoardInput &) {
  SetCursor(runtime::CursorCross);
  for (const int button : kSearchPressHiddenButtons) {
    if (runtime::IsControlValid(button)) {
      runtime::SetControlHidden(button, true);
    }
  }
  // Only the search's own marks: the Suppressed flag also hides soft-deleted script
  // elements and objects taken into an editor, which a click must not bring back.
  ClearSearchMarks();
  if (const ToolSprite *held = FindToolSprite(shell::Globals.ActiveSpriteName);
      held != nullptr && held->LetGoBySearch) {
    shell::Globals.ActiveSpriteName.clear();
  }
}

void PressAsObjectSearch(const BoardInput &input) {
  shell::Globals.WorkMode = M::ObjectSearch;
  PressObjectSearch(input);
}

void ReleaseObjectSearch(const BoardInput &input) {
  LastClickPoint = MousePoint(input);
  SearchObjectAtCursor();
  UpdateOrientationThumbnail();
}

void CommitGroupMoveEntry() {
  shell::EnterIdleMode();
}

namespace {

// The eraser searches the object under the mouse; the deletion modes and the moves of a
// group turn into it with the next press.
constexpr ToolRow ObjectSearchRow() {
  ToolRow row = SpriteToolRow(M::ObjectSearch, nullptr);
  row.Press = PressObjectSearch;
  row.Release = ReleaseObjectSearch;
  row.QuickRedrawAfterRefresh = false;
  return row;
}
// The deletion modes draw the group they delete in the highlight colour.
constexpr ToolRow DeletionRow(std::uint8_t mode, HighlightGroup highlighted) {
  ToolRow row = SearchOnPressRow(mode, nullptr);
  row.Highlighted = highlighted;
  return row;
}
// A group move draws the series highlighted, and a found series is opened for moving.
constexpr ToolRow GroupMoveRow() {
  ToolRow row = SearchOnPressRow(M::EditListGroupMove, CommitGroupMoveEntry);
  row.Highlighted = HighlightGroup::Series;
  row.MovesFoundSeries = true;
  return row;
}
constexpr ToolRow kEraserModes[] = {
    ObjectSearchRow(),
    DeletionRow(M::DeleteGuideLines, HighlightGroup::GuideLines),
    DeletionRow(M::DeleteThinLines, HighlightGroup::ThinLines),
    DeletionRow(M::DeleteSolidLines, HighlightGroup::SolidLines),
    DeletionRow(M::DeleteDashedLines, HighlightGroup::DashedLines),
    DeletionRow(M::DeleteDashDotLines, HighlightGroup::DashDotLines),
    DeletionRow(M::DeleteDashDoubleDotLines, HighlightGroup::DashDoubleDotLines),
    DeletionRow(M::DeleteThickLines, HighlightGroup::ThickLines),
    DeletionRow(M::DeleteDimensions, HighlightGroup::Dimensions),
    DeletionRow(M::DeleteTextFields, HighlightGroup::TextBoxes),
    GroupMoveRow(),
};
constexpr ToolButton kEraserButtons[] = {{.Button = C::EraserButton, .Starter = ActivateEraserTool}};
constexpr int kEraserPanels[] = {C::ObjectKindPanel};

} // namespace

// A found line, timber element, arc or dimension is opened again in the tool that made it
// (a dimension is removed).
constexpr FoundObjectRule kEraserFinds[] = {
    {.Entry = ObjectKindEntries::SingleLine, .Edited = ReopenObjectInTool},
    {.Entry = ObjectKindEntries::TimberWall, .Edited = ReopenObjectInTool},
    {.Entry = ObjectKindEntries::Eaves, .Edited = ReopenObjectInTool},
    {.Entry = ObjectKindEntries::SingleDimension, .Edited = ReopenObjectInTool}};

constinit const ToolDescriptor kEraserTool{.Name = "eraser",
                                           .Modes = kEraserModes,
                                           .Buttons = kEraserButtons,
                                           .OptionPanels = kEraserPanels,
                                           .FoundObjects = kEraserFinds};

} // namespace board

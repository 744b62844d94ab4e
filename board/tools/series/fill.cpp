/*
 * Collects clicked points for colour fills and keeps them as series records until the series
 * commit stores them. A button click arrives at ActivateFillColourTool, which starts the mode
 * through StartFill or, when the mode already runs, just presses the button again. In the mode the
 * press sets the cursor and the release hands AddFillPoint to the shared release step. The
 * descriptor at the end ties mode, button and starter together.
 */
#include "board/tools/series/fill.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/series/series.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/series/series_segments.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace W = shell::WindowNumbers;
namespace SettingsRow = shell::ToolSettingsRow;
using shell::Globals;

constexpr qint64 kFillButtonPressed = 1;
constexpr int kFillIconField = 0;
// A fill point's record in the series: the point, the colour and this mark.
constexpr std::int32_t kFillPointParam = -1;

using toolcontrols::ShowAndEnable;

void StartFill() {
  // Arithmetic input is closed and the tool state reset before anything is set, so the values
  // written below belong to the new mode and are not exposed to the reset.
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  Globals.ToolStepUndo = 1;
  SelectToolButton(C::FillButton);
  Globals.WorkMode = shell::WorkModeCodes::ColourFill;
  ShowAndEnable(C::ColourButton);
  shell::EnableCommonMenuItems();
  shell::HideStepMoveControls();
  // Shown after the hide above, so the apply button is visible whatever that call covers.
  ShowAndEnable(C::ObjectControlApplyButton);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kFillIconField, shell::ImageNumbers::Fill);
  }
}

void AddFillPoint(const BoardInput &input) {
  MarkerFrom = MousePoint(input);
  shell::DrawingObject record;
  record.Colour = static_cast<shell::Colour32>(Globals.DrawColour);
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.IntParam = kFillPointParam;
  record.Kind = K::ColourFill;
  // The record joins the series before the drawing, so the preview can include the new point.
  AddSeriesSegment(record);
  DrawSeriesPreview();
}

// The fill points draw their figure over the quick redraw and keep their colours when the
// colour changes.
constexpr ToolRow FillToolRow() {
  ToolRow row = SpriteToolRow(M::ColourFill, CommitSeriesEntry);
  row.Press = PressFillPoint;
  row.Release = ReleaseFillPoint;
  row.FigurePreview = DrawFillPointsPreview;
  row.ColourChanged = nullptr;
  row.Highlighted = HighlightGroup::Fills;
  row.QuickRedrawAfterRefresh = false;
  // The commit finds this figure through the tool's row; as it is not closable, each point is
  // written as an object of its own.
  row.Figure = &kFillPointsFigure;
  return row;
}
constexpr ToolRow kFillModes[] = {FillToolRow()};
constexpr ToolButton kFillButtons[] = {{.Button = C::FillButton,
                                        .SettingsRow = SettingsRow::Fill,
                                        .Kept = SettingsKept::ColourOnly,
                                        .Starter = ActivateFillColourTool}};

} // namespace

void PressFillPoint(const BoardInput &) {
  SetCursor(runtime::CursorCross);
}

void ReleaseFillPoint(const BoardInput &input) {
  FinishToolRelease(input, AddFillPoint, ReleaseRedraw::ByPreview);
}

void ActivateFillColourTool() {
  shell::RestrictMenusForTool();
  if (IsToolInUse(shell::WorkModeCodes::ColourFill)) {
    // A repeated click must not reach StartFill, whose reset would run in the middle of a fill.
    if (runtime::IsControlValid(C::FillButton)) {
      runtime::SetControlState(C::FillButton, kFillButtonPressed);
    }
  } else {
    StartFill();
  }
  help::ShowHelpPageOf(help::HelpPlace::FillColourTool);
}

constinit const ToolDescriptor kFillTool{.Name = "fill", .Modes = kFillModes, .Buttons = kFillButtons};

} // namespace board

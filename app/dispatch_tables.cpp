/*
 * Collects the handler rows of the program's areas into one table for each kind of event and finds
 * the handler of a number in such a table. Each table is joined on its first request and kept for
 * the rest of the run, so the spans handed out stay valid. The focus table is filtered from the
 * finished control table, and so holds no row that the control table lacks. Handlers take no
 * arguments; one that needs details has to ask the runtime for the current event.
 */
#include "app/dispatch_tables.h"

#include "app/assignment_items.h"
#include "app/canvas_rows.h"
#include "app/curve_panel_rows.h"
#include "app/dimension_rows.h"
#include "app/eraser_rows.h"
#include "app/hammer_rows.h"
#include "app/instrument_panel_rows.h"
#include "app/marker_panel_rows.h"
#include "app/menu_event_rows.h"
#include "app/panel_control_rows.h"
#include "app/ruler_rows.h"
#include "app/series_rows.h"
#include "app/settings_item_rows.h"
#include "app/setup_window_controls.h"
#include "app/step_move_rows.h"
#include "app/task_box_controls.h"
#include "app/tool_bar_rows.h"
#include "app/tool_button_rows.h"
#include "app/tool_frame_rows.h"
#include "app/typing_rows.h"
#include "app/ways_out.h"
#include "app/window_events.h"
#include "help/help_pane.h"
#include "runtime/external_programs.h"
#include "sheets/scale_calculator.h"
#include "shell/about_panel.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "shell/web_site.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace shell::program {

namespace {

namespace Items = ItemNumbers;
namespace Windows = WindowNumbers;

// The gallery thumbnails (from FirstDynamicControl on) are handled before this table.
constexpr std::array<NumberedHandler, 0> kControlHandlers{};

// The site's address is a build setting; a build without one links to nothing.
void OpenWebSite() {
  // The check comes first so that an empty address never starts an external program.
  if (!shell::WebSiteAddress().isEmpty()) {
    runtime::RunExternalProgram(shell::WebSiteUrl());
  }
}

constexpr std::array kMainMenuItemHandlers{
    NumberedHandler{Items::Quit, QuitByMenu},
    NumberedHandler{Items::OpenAssignment, OpenAssignmentByMenu},
    NumberedHandler{Items::About, OpenAboutPanel},
    NumberedHandler{Items::WebSite, OpenWebSite},
    NumberedHandler{Items::Help, help::ShowHelpContents},
    NumberedHandler{Items::PersonalSettings, OpenPersonalSettingsWindow},
};

// The scale calculator's Return key.
constexpr std::array kScaleCalculatorItemHandlers{
    NumberedHandler{Items::ScaleCalculatorReturn, sheets::ConvertScaleCalculatorValue},
};

// Windows 15 and 18 have a close box that does nothing.
constexpr std::array kCloseRequestHandlers{
    NumberedHandler{Windows::Main, QuitByCloseBox},
    NumberedHandler{Windows::PersonalSettings, ClosePersonalSettings},
    NumberedHandler{Windows::AssignmentData, CloseAssignmentData},
    NumberedHandler{Windows::SheetProperties, ConfirmSheetProperties},
    NumberedHandler{Windows::StepPhotoViewer, CloseStepPhotoViewer},
    NumberedHandler{Windows::MathKit, CloseMathKit},
    NumberedHandler{Windows::ScaleCalculator, CloseScaleCalculator},
    NumberedHandler{Windows::TimesTable, CloseTimesTable},
    NumberedHandler{Windows::Orientation, CloseOrientation},
};

// A window without a row here gets no handler from this table when it is resized.
constexpr std::array kResizeHandlers{
    NumberedHandler{Windows::Main, ResizeMainWindow},
    NumberedHandler{Windows::StepPhotoViewer, ResizeStepPhotoViewer},
};

// Adds no rows of its own; those of the typed characters come from TypingCharacterRows.
constexpr std::array<NumberedHandler, 0> kTypedCharacterHandlers{};

// Each area of the program keeps its rows in a file of its own (`<area>_rows.cpp`); the
// tables join them once, in the order listed here.
std::vector<NumberedHandler> JoinRows(std::initializer_list<std::span<const NumberedHandler>> parts) {
  // The rows are copied, so the joined table does not depend on the parts after this call.
  // Duplicates are kept, and the order of the parts decides which one FindHandler meets first.
  std::vector<NumberedHandler> rows;
  for (const auto part : parts) {
    rows.insert(rows.end(), part.begin(), part.end());
  }
  return rows;
}

} // namespace

// The static vector is filled once, on the first call, and not changed afterwards. That keeps its
// storage in place, which the returned span relies on; adding rows to it later could move the
// storage and leave earlier spans dangling.
std::span<const NumberedHandler> ControlHandlers() {
  static const std::vector<NumberedHandler> rows =
      JoinRows({kControlHandlers, ToolButtonControlRows(), ToolFrameControlRows(), PanelControlRows(),
                TypingControlRows(), CurvePanelRows(), SeriesControlRows(), EraserControlRows(),
                HammerControlRows(), InstrumentPanelRows(), StepMoveControlRows(), MarkerPanelControlRows(),
                CanvasControlRows(), RulerControlRows(), DimensionControlRows()});
  return rows;
}

std::span<const NumberedHandler> FocusHandlers() {
  // The handlers that tell the keyboard focus from a change; every other handler acts on any
  // event of its control as on a change, a step or a click.
  static constexpr EventHandler kFocusAware[] = {ClearScaleResultOnFocus, HandleAnswerFieldEvent};
  // Built once from the complete control table, so a focus-aware handler only needs its row in its
  // own area's table. The rows keep their numbers and order.
  static const std::vector<NumberedHandler> rows = [] {
    std::vector<NumberedHandler> aware;
    // Rows are matched by function pointer, not by control number. Each control whose row names
    // one of these handlers is included, but a row that wraps such a handler in another function
    // would drop out.
    std::ranges::copy_if(ControlHandlers(), std::back_inserter(aware), [](const NumberedHandler &row) {
      return std::ranges::find(kFocusAware, row.Handle) != std::end(kFocusAware);
    });
    return aware;
  }();
  return rows;
}

// The program-wide items stand first and so win over a later area's row with the same item number.
std::span<const NumberedHandler> MainMenuItemHandlers() {
  static const std::vector<NumberedHandler> rows = JoinRows(
      {kMainMenuItemHandlers, ToolFrameMenuItemRows(), MenuEventRows(), SettingsItemRows(), TypingItemRows(),
       ViewFilterItemRows(), RulerItemRows(), DimensionItemRows(), ToolBarItemRows()});
  return rows;
}

std::span<const NumberedHandler> ScaleCalculatorItemHandlers() {
  static const std::vector<NumberedHandler> rows = JoinRows({kScaleCalculatorItemHandlers});
  return rows;
}

std::span<const NumberedHandler> CloseRequestHandlers() {
  static const std::vector<NumberedHandler> rows = JoinRows({kCloseRequestHandlers});
  return rows;
}

std::span<const NumberedHandler> ResizeHandlers() {
  static const std::vector<NumberedHandler> rows = JoinRows({kResizeHandlers});
  return rows;
}

// The number looked up here is a working mode, not a key; the handler finds out for itself which
// character was typed.
std::span<const NumberedHandler> TypedCharacterHandlers() {
  static const std::vector<NumberedHandler> rows = JoinRows({kTypedCharacterHandlers, TypingCharacterRows()});
  return rows;
}

// Searches from the front and returns the first match: with the rows {7, A} and {7, B}, number 7
// gives A and B is never reached. An unknown number or an empty table gives nullptr, so the result
// must be tested before it is called.
EventHandler FindHandler(std::span<const NumberedHandler> table, int number) {
  const auto found =
      std::ranges::find_if(table, [number](const NumberedHandler &row) { return row.Number == number; });
  return found != table.end() ? found->Handle : nullptr;
}

} // namespace shell::program

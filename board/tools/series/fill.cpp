#include "board/tools/fill.h"

#include "arithmetic/written_host.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using shell::Globals;

constexpr qint64 kPressed = 1;
constexpr int kIconField = 0;

using toolcontrols::ShowAndEnable;

void StartFill() {
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  Globals.ToolStepUndo = 1;
  SelectToolButton(C::FillButton);
  Globals.WorkMode = shell::WorkModeCodes::ColourFill;
  ShowAndEnable(C::ColourButton);
  shell::EnableCommonMenuItems();
  shell::HideStepMoveControls();
  ShowAndEnable(C::ObjectControlApplyButton);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, shell::ImageNumbers::Fill);
  }
}

} // namespace

void ActivateFillColourTool() {
  shell::RestrictMenusForTool();
  if (IsToolInUse(shell::WorkModeCodes::ColourFill)) {
    if (runtime::IsControlValid(C::FillButton)) {
      runtime::SetControlState(C::FillButton, kPressed);
    }
  } else {
    StartFill();
  }
  help::ShowHelpPageOf(help::HelpPlace::FillColourTool);
}

} // namespace board

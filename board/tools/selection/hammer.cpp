/*
 * Sends the found object to its editing procedure, chosen by document type and by the entry of the
 * object-kind combo box. A script page has its own path, which ends by hiding the move controls
 * and showing the object window. Elsewhere the rule found for the entry is run with
 * SelectedObjectId, after the search marks are narrowed for some entries.
 */
#include "board/tools/selection/hammer.h"

#include "board/object_control_window.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace E = ObjectKindEntries;
using shell::Globals;

bool Valid(int control) {
  return runtime::IsControlValid(control);
}

using toolcontrols::Enable;
using toolcontrols::Show;

int ObjectKindEntry() {
  // Without a valid combo box the entry counts as SingleLine, so callers get a usable entry in
  // either case.
  return Valid(C::ObjectKindCombo) ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
                                   : E::SingleLine;
}

// On a script page the text elements are edited in the board's text editor; boxes and
// pictures in their editors.
void EditOnScriptPage() {
  Globals.WorkMode = M::Idle;
  const int entry = ObjectKindEntry();
  // The text box entry is tested before the rules, so a rule for it is not consulted on this path.
  if (entry == E::SingleTextBox) {
    Enable(C::BoardTextEditor);
  } else if (const FoundObjectRule *rule = FindFoundObjectRule(entry);
             rule != nullptr && rule->Edited != nullptr && rule->EditedOnScriptPage) {
    rule->Edited(Globals.SelectedObjectId);
  }
  shell::HideStepMoveControls();
  Show(C::MoveToLastClickButton, false);
  Show(C::StepMovePad, false);
  ShowObjectControlWindow();
}

} // namespace

void EditFoundObject() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    EditOnScriptPage();
    return;
  }
  const int entry = ObjectKindEntry();
  if (entry == E::SingleLine || entry == E::TimberWall || entry == E::Eaves) {
    ClearSearchMarksExceptGroup(Globals.SelectedObjectId);
  }
  const ToolRow *tool = ToolRowInUse();
  // Only a tool in use that moves found series puts the group move first; having no tool counts as
  // plain.
  const FoundRulePrecedence precedence = tool != nullptr && tool->MovesFoundSeries
                                             ? FoundRulePrecedence::GroupMoveFirst
                                             : FoundRulePrecedence::PlainOnly;
  if (const FoundObjectRule *rule = FindFoundObjectRule(entry, precedence);
      rule != nullptr && rule->Edited != nullptr) {
    rule->Edited(Globals.SelectedObjectId);
  }
}

} // namespace board

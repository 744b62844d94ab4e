/*
 * Chooses between the minimal and the full worksheet menu. On a page change lined paper settles
 * the choice; otherwise the selected entry of the grade combo decides.
 */
#include "worksheet/menu_choice.h"

#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

namespace worksheet {

namespace {

constexpr qint64 kMinimalMenuGrade = 0; // "2. Klasse"

} // namespace

void BuildWorksheetMenuForGrade() {
  if (runtime::GetControlState(shell::ControlNumbers::GradeCombo) == kMinimalMenuGrade) {
    shell::BuildMinimalMenu();
  } else {
    shell::BuildFullWorksheetMenu();
  }
}

void BuildWorksheetMenuForPageChange(int previousPaperStyle) {
  const int paperStyle = shell::Globals.PaperStyle;
  // Styles are compared, not menus: switching between two different lined styles still rebuilds
  // the minimal menu.
  if (paperStyle == previousPaperStyle) {
    return;
  }
  if (shell::IsLinedPaperStyle(paperStyle)) {
    shell::BuildMinimalMenu();
  } else {
    BuildWorksheetMenuForGrade();
  }
}

} // namespace worksheet

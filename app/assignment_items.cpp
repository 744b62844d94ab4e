#include "app/assignment_items.h"

#include "runtime/controls.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "worksheet/opening.h"

namespace shell::program {

namespace {
// The assignment's file exists: opening reads it instead of making a new one.
constexpr std::uint8_t kAssignmentFileMade = 1;
} // namespace

void OpenAssignmentByMenu() {
  Globals.TemplateFlag = 0;
  Globals.AssignmentFileState = kAssignmentFileMade;
  worksheet::OpenWorksheet(worksheet::OpenModes::Normal, QString());
  runtime::SetControlHidden(ControlNumbers::Splitter, false);
}

} // namespace shell::program

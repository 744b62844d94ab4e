#include "arithmetic/host/term_check.h"

#include "arithmetic/term_state.h"
#include "arithmetic/work_modes.h"
#include "runtime/dialogs.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace arithmetic::host {

static_assert(kWorkModeTaskBox == shell::WorkModeCodes::TaskBoxEntry);
static_assert(kWorkModeSolutionBox == shell::WorkModeCodes::SolutionPathDrawing);
static_assert(kWorkModeActionBoxTask == shell::WorkModeCodes::ActionBoxTaskEntry);
static_assert(kWorkModeResultBox == shell::WorkModeCodes::ResultBoxEntry);
static_assert(kWorkModeWrittenArithmetic == shell::WorkModeCodes::WrittenArithmetic);

TermCheckResult CheckTermSyntax(const QString &term) {
  TermGlobals().WorkMode = shell::Globals.WorkMode;
  TermCheckResult result = arithmetic::CheckTermSyntax(term);
  if (!result.Message.isEmpty()) {
    runtime::ShowMessageBox(kTermCheckTitle, result.Message);
  }
  if (result.Evaluation.TermText) {
    shell::Globals.TermText = *result.Evaluation.TermText;
  }
  return result;
}

} // namespace arithmetic::host

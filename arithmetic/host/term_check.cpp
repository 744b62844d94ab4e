/*
 * Wraps the engine's term check for the calc boxes, adding the message box and the update of the
 * shared TermText. ConfirmResultTextSolved first judges the text alone and runs the check again
 * only for a term that still ends with "=".
 */
#include "arithmetic/host/term_check.h"

#include "arithmetic/term_state.h"
#include "arithmetic/work_modes.h"
#include "runtime/dialogs.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace arithmetic::host {

namespace {

constexpr QChar kResultEquals = u'=';
const QString kResultMessageTitle = QStringLiteral("Ergebnis");
const QString kNoTermMessage = QStringLiteral("Es ist keine Aufgabe vorhanden!");
const QString kRefusedTermMessage = QStringLiteral("Unerlaubte Eingabe!");

} // namespace

// Mode numbers pass between shell and engine as plain integers, so the build must stop if the two
// sets differ.
static_assert(kWorkModeTaskBox == shell::WorkModeCodes::TaskBoxEntry);
static_assert(kWorkModeSolutionBox == shell::WorkModeCodes::SolutionPathDrawing);
static_assert(kWorkModeActionBoxTask == shell::WorkModeCodes::ActionBoxTaskEntry);
static_assert(kWorkModeResultBox == shell::WorkModeCodes::ResultBoxEntry);
static_assert(kWorkModeWrittenArithmetic == shell::WorkModeCodes::WrittenArithmetic);

TermCheckResult CheckTermSyntax(const QString &term, int workMode) {
  // The mode has to be set before the engine's check runs, as its rules depend on it.
  TermGlobals().WorkMode = workMode;
  TermCheckResult result = arithmetic::CheckTermSyntax(term);
  if (!result.Message.isEmpty()) {
    runtime::ShowMessageBox(kTermCheckTitle, result.Message);
  }
  if (result.Evaluation.TermText) {
    shell::Globals.TermText = *result.Evaluation.TermText;
  }
  return result;
}

bool IsSolvedResultText(const QString &text) {
  const qsizetype equals = text.lastIndexOf(kResultEquals);
  // "3+4=7" passes; "3+4=" has nothing after the sign, "=7" nothing before it, and without "=" the
  // index is -1.
  return equals > 0 && equals + 1 < text.size();
}

bool ConfirmResultTextSolved(int workMode) {
  auto &g = shell::Globals;
  if (IsSolvedResultText(g.TermText)) {
    return true;
  }
  if (!g.TermText.isEmpty() && !g.TermText.endsWith(kResultEquals)) {
    return true; // a term without "=" is taken over as typed
  }
  // Here the text is either empty or ends with "=". For an empty text left(-1) gives the empty
  // string again.
  const QString typed = g.TermText;
  const QString term = typed.left(typed.size() - 1);
  if (term.isEmpty()) {
    runtime::ShowMessageBox(kResultMessageTitle, kNoTermMessage);
    return false;
  }
  // The "=" typed last was refused: the check says again why.
  const TermCheckResult checked = CheckTermSyntax(term, workMode);
  // An accepted check overwrites TermText, so the typed text is put back.
  g.TermText = typed;
  if (checked.Rejected != 0 && checked.Message.isEmpty()) {
    runtime::ShowMessageBox(kResultMessageTitle, kRefusedTermMessage);
  }
  return checked.Rejected == 0;
}

} // namespace arithmetic::host

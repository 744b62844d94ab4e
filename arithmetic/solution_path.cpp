/*
 * Turns recorded term steps into the aligned lines of the solution path. It walks the groups in
 * ascending order and, within a group, the records in list order, so a later evaluation replaces
 * an earlier one.
 */
#include "arithmetic/solution_path.h"

#include "arithmetic/term_records.h"
#include "arithmetic/term_state.h"

namespace arithmetic {

namespace {

constexpr QChar kLineBreak = u'\r';

QString Squeezed(QString text) {
  return text.remove(u' ').remove(u'=');
}

QString Indent(int count) {
  return count > 0 ? QString(count, u' ') : QString();
}

} // namespace

QString BuildSolutionPathText(int lastGroup) {
  QString text;
  int width = 0;
  bool firstLineTaken = false;
  bool evaluationEnded = true;
  for (int group = 0; group <= lastGroup; ++group) {
    for (const TermStep &step : TermGlobals().TermSteps) {
      if (step.StepNo != group) {
        continue;
      }
      // The text is cleared when the next evaluation's first record arrives, not at the final
      // result, so the last finished path survives to the return.
      if (evaluationEnded) {
        // A new evaluation: its text replaces what an earlier one left.
        text.clear();
        width = 0;
        firstLineTaken = false;
        evaluationEnded = false;
      }
      switch (step.StepType) {
      case StepTypeEnteredTerm:
      case StepTypeTaskTerm:
        if (!firstLineTaken && !step.StepText.isEmpty()) {
          const QString term = QString(step.StepText).remove(u' ');
          text = term + u'=' + kLineBreak;
          width = static_cast<int>(term.size());
          firstLineTaken = true;
        }
        break;
      case StepTypeExplained: {
        // With the first line "12+3·4" the width is 6, so the step "3·4" gets three blanks and its
        // "=" falls under the first one. A term longer than the first line gets no indent.
        const QString term = Squeezed(step.StepText);
        text += Indent(width - static_cast<int>(term.size())) + term + u'=' +
                QString(step.StepNote).remove(u'=') + kLineBreak;
        break;
      }
      case StepTypeFinalResult:
        text += Indent(width) + u'=' + Squeezed(step.StepText);
        evaluationEnded = true;
        break;
      default:
        break;
      }
    }
  }
  return text;
}

} // namespace arithmetic

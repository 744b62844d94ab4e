#include "runtime/dialogs.h"

#include "runtime/core/system.h"
#include "runtime/scenario.h"

#include <QApplication>
#include <QMessageBox>
#include <deque>

namespace runtime {

namespace {

struct DialogScript {
  bool scripted = false;
  std::deque<DialogAnswer> answers;
  QList<DialogRecord> log;
  std::function<void(const DialogRecord &)> unanswered;
  std::function<void()> readAhead;
};

DialogScript &Script() {
  static DialogScript script;
  return script;
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & kMessageIconMask) {
  case MessageIconError:
    return QMessageBox::Critical;
  case MessageIconQuestion:
    return QMessageBox::Question;
  case MessageIconWarning:
    return QMessageBox::Warning;
  case MessageIconInfo:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

// The result a message box gives when it is closed without a choice.
int DismissResult(int flags) {
  switch (flags & kMessageButtonMask) {
  case MessageYesNo:
    return ResultNo;
  case MessageYesNoCancel:
    return ResultCancel;
  default:
    return ResultOk;
  }
}

bool AnswerFits(const DialogAnswer &answer, const QString &kind) {
  if (answer.dialog.isEmpty() || answer.dialog == kind) {
    return true;
  }
  return answer.dialog == QLatin1String("file") &&
         (kind == QLatin1String("open") || kind == QLatin1String("save"));
}

} // namespace

void QueueDialogAnswer(const DialogAnswer &answer) {
  Script().answers.push_back(answer);
  SetDialogScriptMode(true);
}

void QueueButtonAnswer(int result) {
  QueueDialogAnswer({DialogAnswer::Kind::Button, result, {}, QStringLiteral("message")});
}

void QueueTextAnswer(const QString &text) {
  QueueDialogAnswer({DialogAnswer::Kind::Text, ResultOk, text, {}});
}

void QueueCancelAnswer() {
  QueueDialogAnswer({DialogAnswer::Kind::Cancel, ResultCancel, {}, {}});
}

void SetDialogScriptMode(bool scripted) {
  Script().scripted = scripted;
  // While the script answers the dialogs, nobody watches the program's pauses.
  SetPausesSkipped(scripted);
}

bool IsDialogScriptMode() {
  return Script().scripted;
}

void SetUnansweredDialogHandler(std::function<void(const DialogRecord &)> handler) {
  Script().unanswered = std::move(handler);
}

bool TakeDialogAnswer(const DialogRecord &dialog, DialogAnswer &answer) {
  // A dialog of the start-up can come before the first wait for an event.
  StartScenarioFromEnvironment();
  DialogScript &script = Script();
  script.log.append(dialog);
  if (script.answers.empty() && script.readAhead) {
    script.readAhead();
  }
  if (!script.answers.empty()) {
    answer = script.answers.front();
    script.answers.pop_front();
    if (!AnswerFits(answer, dialog.kind)) {
      if (script.unanswered) {
        DialogRecord wrong = dialog;
        wrong.text += QStringLiteral(" (the next answer was meant for a %1 dialog)").arg(answer.dialog);
        script.unanswered(wrong);
      }
      answer = DialogAnswer{DialogAnswer::Kind::Cancel, ResultCancel, {}, {}};
    }
    return true;
  }
  if (script.scripted && script.unanswered) {
    script.unanswered(dialog);
  }
  return false;
}

void SetDialogAnswerReader(std::function<void()> reader) {
  Script().readAhead = std::move(reader);
}

const QList<DialogRecord> &DialogLog() {
  return Script().log;
}

void ClearDialogLog() {
  Script().log.clear();
}

void ResetDialogScript() {
  Script().answers.clear();
  Script().log.clear();
  SetDialogScriptMode(false);
}

ScriptedText TakeTextAnswer(const DialogRecord &dialog, QString &text) {
  DialogAnswer answer;
  if (TakeDialogAnswer(dialog, answer)) {
    if (answer.kind == DialogAnswer::Kind::Text) {
      text = answer.text;
      return ScriptedText::Answered;
    }
    if (answer.kind == DialogAnswer::Kind::Button && Script().unanswered) {
      DialogRecord wrong = dialog;
      wrong.text += QStringLiteral(" (answered with a button instead of a text)");
      Script().unanswered(wrong);
    }
    return ScriptedText::Cancelled;
  }
  return IsDialogScriptMode() || QApplication::instance() == nullptr ? ScriptedText::Cancelled
                                                                     : ScriptedText::NotScripted;
}

int PendingDialogAnswers() {
  return static_cast<int>(Script().answers.size());
}

int ShowMessageBox(const QString &title, const QString &text, int flags) {
  DialogAnswer answer;
  if (TakeDialogAnswer({QStringLiteral("message"), title, text}, answer)) {
    if (answer.kind == DialogAnswer::Kind::Text && Script().unanswered) {
      Script().unanswered(
          {QStringLiteral("message"), title, text + QStringLiteral(" (answered with a text)")});
    }
    return answer.kind == DialogAnswer::Kind::Button ? answer.result : DismissResult(flags);
  }
  if (IsDialogScriptMode() || QApplication::instance() == nullptr) {
    return DismissResult(flags);
  }
  QMessageBox box(IconOf(flags), title, text);
  switch (flags & kMessageButtonMask) {
  case MessageYesNo:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  case MessageYesNoCancel:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  default:
    box.setStandardButtons(QMessageBox::Ok);
    break;
  }
  switch (box.exec()) {
  case QMessageBox::Yes:
    return ResultYes;
  case QMessageBox::No:
    return ResultNo;
  case QMessageBox::Cancel:
    return ResultCancel;
  case QMessageBox::Ok:
    return ResultOk;
  default:
    return DismissResult(flags);
  }
}

} // namespace runtime

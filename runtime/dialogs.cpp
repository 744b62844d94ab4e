#include "runtime/dialogs.h"

#include "runtime/core/system.h"
#include "runtime/dialog_stacking.h"
#include "runtime/end_requests.h"
#include "runtime/scenario.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <deque>

namespace runtime {

namespace {

struct DialogScript {
  bool Scripted = false;
  std::deque<DialogAnswer> Answers;
  QList<DialogRecord> Log;
  std::function<void(const DialogRecord &)> Unanswered;
  std::function<void()> ReadAhead;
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

// Room the window manager's title bar takes besides the title: the window's icon and its
// buttons (close, and often minimise and maximise), with their margins.
constexpr int kTitleBarRoom = 160;

// A message box is laid out for its text; a title longer than the text would be cut in the
// title bar ("Kein Ordn…"). The box is made at least as wide as its title needs.
void MakeRoomForTitle(QMessageBox &box, const QString &title) {
  auto *grid = qobject_cast<QGridLayout *>(box.layout());
  if (grid == nullptr) {
    return;
  }
  const int titleWidth =
      QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + kTitleBarRoom;
  // The layout owns the spacer.
  grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                grid->rowCount(), 0, 1, grid->columnCount());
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
  if (answer.Dialog.isEmpty() || answer.Dialog == kind) {
    return true;
  }
  return answer.Dialog == QLatin1String("file") &&
         (kind == QLatin1String("open") || kind == QLatin1String("save"));
}

} // namespace

void QueueDialogAnswer(const DialogAnswer &answer) {
  Script().Answers.push_back(answer);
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
  Script().Scripted = scripted;
  // While the script answers the dialogs, nobody watches the program's pauses.
  SetPausesSkipped(scripted);
}

bool IsDialogScriptMode() {
  return Script().Scripted;
}

void SetUnansweredDialogHandler(std::function<void(const DialogRecord &)> handler) {
  Script().Unanswered = std::move(handler);
}

bool TakeDialogAnswer(const DialogRecord &dialog, DialogAnswer &answer) {
  // A dialog of the start-up can come before the first wait for an event.
  StartScenarioFromEnvironment();
  DialogScript &script = Script();
  script.Log.append(dialog);
  if (script.Answers.empty() && script.ReadAhead) {
    script.ReadAhead();
  }
  if (!script.Answers.empty()) {
    answer = script.Answers.front();
    script.Answers.pop_front();
    if (!AnswerFits(answer, dialog.Kind)) {
      if (script.Unanswered) {
        DialogRecord wrong = dialog;
        wrong.Text += QStringLiteral(" (the next answer was meant for a %1 dialog)").arg(answer.Dialog);
        script.Unanswered(wrong);
      }
      answer = DialogAnswer{DialogAnswer::Kind::Cancel, ResultCancel, {}, {}};
    }
    return true;
  }
  if (script.Scripted && script.Unanswered) {
    script.Unanswered(dialog);
  }
  return false;
}

void SetDialogAnswerReader(std::function<void()> reader) {
  Script().ReadAhead = std::move(reader);
}

const QList<DialogRecord> &DialogLog() {
  return Script().Log;
}

void ClearDialogLog() {
  Script().Log.clear();
}

void ResetDialogScript() {
  Script().Answers.clear();
  Script().Log.clear();
  SetDialogScriptMode(false);
}

ScriptedText TakeTextAnswer(const DialogRecord &dialog, QString &text) {
  DialogAnswer answer;
  if (TakeDialogAnswer(dialog, answer)) {
    if (answer.Kind == DialogAnswer::Kind::Text) {
      text = answer.Text;
      return ScriptedText::Answered;
    }
    if (answer.Kind == DialogAnswer::Kind::Button && Script().Unanswered) {
      DialogRecord wrong = dialog;
      wrong.Text += QStringLiteral(" (answered with a button instead of a text)");
      Script().Unanswered(wrong);
    }
    return ScriptedText::Cancelled;
  }
  return IsDialogScriptMode() || QApplication::instance() == nullptr ? ScriptedText::Cancelled
                                                                     : ScriptedText::NotScripted;
}

int PendingDialogAnswers() {
  return static_cast<int>(Script().Answers.size());
}

int ShowMessageBox(const QString &title, const QString &text, int flags) {
  DialogAnswer answer;
  if (TakeDialogAnswer({QStringLiteral("message"), title, text}, answer)) {
    if (answer.Kind == DialogAnswer::Kind::Text && Script().Unanswered) {
      Script().Unanswered(
          {QStringLiteral("message"), title, text + QStringLiteral(" (answered with a text)")});
    }
    return answer.Kind == DialogAnswer::Kind::Button ? answer.Result : DismissResult(flags);
  }
  // Without a display nobody could answer; the box's event loop would meet the lost
  // connection again.
  if (IsDialogScriptMode() || QApplication::instance() == nullptr || IsDisplayLost()) {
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
  MakeRoomForTitle(box, title);
  OpenAboveWindowsKeptOnTop(box);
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

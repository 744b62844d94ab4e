#pragma once
// Message boxes and the scripted answer queue.
//
// Every dialog of the program goes through the runtime. When answers have been queued
// (tests, the scenario runner), a dialog takes the next answer instead of opening a
// window; with scripted mode on and no answer left, the dialog fails loudly instead of
// blocking (see SetDialogScriptMode).
#include <QString>
#include <QStringList>
#include <functional>

namespace runtime {

// Buttons and icons of ShowMessageBox, combinable with "|".
enum MessageBoxFlag : int {
  MessageOk = 0x0,
  MessageYesNoCancel = 0x3,
  MessageYesNo = 0x4,
  MessageIconError = 0x10,
  MessageIconQuestion = 0x20,
  MessageIconWarning = 0x30,
  MessageIconInfo = 0x40,
};
constexpr int kMessageButtonMask = 0xF;
constexpr int kMessageIconMask = 0xF0;

// Results of ShowMessageBox.
enum MessageResult : int {
  ResultOk = 1,
  ResultCancel = 2,
  ResultYes = 6,
  ResultNo = 7,
};

// Shows a modal message box and returns which button closed it.
int ShowMessageBox(const QString &title, const QString &text, int flags = MessageOk);

// One scripted answer. `text` carries a path, a colour, a font description or a printer
// choice for the dialog kinds that return one; `result` carries a button result.
struct DialogAnswer {
  enum class Kind { Button, Text, Cancel };
  Kind kind = Kind::Button;
  int result = ResultOk;
  QString text;
};

// A dialog that was shown (or answered from the script), for tests to inspect.
struct DialogRecord {
  QString kind; // "message", "open", "save", "folder", "colour", "font", "printer"
  QString title;
  QString text;
};

// Appends an answer to the scripted queue and turns scripted mode on.
void QueueDialogAnswer(const DialogAnswer &answer);
void QueueButtonAnswer(int result);
void QueueTextAnswer(const QString &text);
void QueueCancelAnswer();

// Scripted mode: dialogs never open a window. A dialog without a queued answer calls
// the unanswered-dialog handler (tests make it fail the test) and then returns the
// cancelling result of its kind.
void SetDialogScriptMode(bool scripted);
bool IsDialogScriptMode();
void SetUnansweredDialogHandler(std::function<void(const DialogRecord &)> handler);

// Takes the next queued answer for a dialog of the given kind; false when none is
// queued (the unanswered handler has then been called in scripted mode). Used by every
// dialog of the runtime.
bool TakeDialogAnswer(const DialogRecord &dialog, DialogAnswer &answer);

// Every dialog shown since the last ClearDialogLog, oldest first.
const QList<DialogRecord> &DialogLog();
void ClearDialogLog();
// Drops unused answers, clears the log and leaves scripted mode.
void ResetDialogScript();
int PendingDialogAnswers();

} // namespace runtime

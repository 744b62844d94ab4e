#pragma once
// Message boxes, file, folder, colour and font dialogs, and the scripted answer queue.
// (The printer dialog is in printing.h.)
//
// Every dialog of the program goes through the runtime. When answers have been queued
// (tests, the scenario runner), a dialog takes the next answer instead of opening a
// window; with scripted mode on and no answer left, the dialog fails loudly instead of
// blocking (see SetDialogScriptMode).
//
// Scripted answers by dialog kind (text answers, QueueTextAnswer):
//   open, save   a file path; a relative path is taken from the current folder; "PATH|N"
//                also chooses the dialog's pattern N (from 0), see ParseFileAnswer
//   folder       a folder path, the same way
//   colour       "#RRGGBB", or the colour as a number 0xBBGGRR (decimal or 0x hex)
//   font         "family,size[,bold][,italic][,underline][,strikeout]"
//   printer      see printing.h
// A cancel answer cancels any kind; a button answer is for message boxes only.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

// File dialogs. `patterns` lists pairs of a label and its patterns, all separated by
// "|", e.g. "Brettolo (*.smz)|*.smz|Bilder|*.bmp;*.png"; `pattern` is the pair shown
// first. The result is the chosen path with "/" separators, empty when cancelled. The save
// dialog also reports the pair the user left chosen in `chosenPattern` (from 0) when given.
QString AskForOpenFile(const QString &title, const QString &defaultPath, const QString &patterns,
                       int pattern = 0);
QString AskForSaveFile(const QString &title, const QString &defaultPath, const QString &patterns,
                       int pattern = 0, int *chosenPattern = nullptr);
// The chosen folder with "/" separators and a trailing "/", empty when cancelled.
QString AskForFolder(const QString &title, const QString &startFolder);

// The colour dialog, starting at `colour` (0xBBGGRR); the chosen colour, or -1 when
// cancelled.
int AskForColour(int colour);

// A font as the font dialog shows and returns it; style holds the FontFlag bits
// (fonts.h) for bold, italic, underline and strike-out.
struct FontChoice {
  QString Family;
  int Size = 0; // points
  int Style = 0;
};
// The font dialog, starting at `font`; true and the choice in `font` when confirmed,
// false (and `font` unchanged) when cancelled.
bool AskForFont(FontChoice &font);

// The Qt name filters of a "label|patterns|..." list (for the file dialogs).
QStringList NameFiltersOf(const QString &patterns);
// A font as the font dialog's scripted answer writes it, and back; false when the text
// is no font.
QString FontChoiceText(const FontChoice &font);
bool ParseFontChoice(const QString &text, FontChoice &font);
// A file dialog's scripted answer: a path, optionally followed by "|" and the number of the
// pattern chosen (from 0); `pattern` is -1 without one. False when a "|" is followed by
// anything but that number.
bool ParseFileAnswer(const QString &text, QString &path, int &pattern);
// A colour answer as text: "#RRGGBB" or a number 0xBBGGRR; false when it is neither.
bool ParseColourAnswer(const QString &text, int &colour);

// One scripted answer. `text` carries a path, a colour, a font description or a printer
// choice for the dialog kinds that return one; `result` carries a button result.
struct DialogAnswer {
  enum class Kind { Button, Text, Cancel };
  Kind Kind = Kind::Button;
  int Result = ResultOk;
  QString Text;
  // The dialog kind the answer is meant for (a DialogRecord kind, or "file" for open and
  // save); empty for any. An answer that meets another kind of dialog cancels it and is
  // reported like a missing answer.
  QString Dialog;
};

// A dialog that was shown (or answered from the script), for tests to inspect.
struct DialogRecord {
  QString Kind; // "message", "open", "save", "folder", "colour", "font", "printer"
  QString Title;
  QString Text;
};

// Appends an answer to the scripted queue and turns scripted mode on.
void QueueDialogAnswer(const DialogAnswer &answer);
void QueueButtonAnswer(int result);
void QueueTextAnswer(const QString &text);
void QueueCancelAnswer();
// The text answers of the colour and font dialogs.
void QueueColourAnswer(int colour);
void QueueFontAnswer(const FontChoice &font);

// Scripted mode: dialogs never open a window, and PauseMilliseconds does not wait. A dialog without a queued
// answer calls the unanswered-dialog handler (tests make it fail the test) and then returns the cancelling
// result of its kind.
void SetDialogScriptMode(bool scripted);
bool IsDialogScriptMode();
void SetUnansweredDialogHandler(std::function<void(const DialogRecord &)> handler);

// Asked for more answers when a dialog finds the queue empty (the scenario reads the
// answers that follow in its script). An empty function removes it.
void SetDialogAnswerReader(std::function<void()> reader);

// Takes the next queued answer for a dialog of the given kind; false when none is
// queued (the unanswered handler has then been called in scripted mode). Used by every
// dialog of the runtime.
bool TakeDialogAnswer(const DialogRecord &dialog, DialogAnswer &answer);

// The absolute path (with "/" separators) that a scripted path answer names: a
// relative path is taken from the current folder, as the user would type it.
QString ScriptedAnswerPath(const QString &answer);

// How a dialog that returns a text ends when the script answers it.
enum class ScriptedText { NotScripted, Cancelled, Answered };
// For the dialogs that return a text: the scripted answer's text, a cancel, or
// NotScripted when the dialog must open its window. In scripted mode a missing answer
// or a button answer counts as a cancel (the unanswered handler is told of either).
ScriptedText TakeTextAnswer(const DialogRecord &dialog, QString &text);

// What a dialog that returns a text gives when the script answers it: `answered` of the
// answer's text, or `cancelled`; nothing when the dialog must open its window.
template <typename Result, typename Answered>
std::optional<Result> ScriptedResult(const DialogRecord &dialog, Result cancelled, Answered &&answered) {
  QString text;
  switch (TakeTextAnswer(dialog, text)) {
  case ScriptedText::Answered:
    return answered(text);
  case ScriptedText::Cancelled:
    return cancelled;
  case ScriptedText::NotScripted:
    break;
  }
  return std::nullopt;
}

// Every dialog shown since the last ClearDialogLog, oldest first.
const QList<DialogRecord> &DialogLog();
void ClearDialogLog();
// Drops unused answers, clears the log and leaves scripted mode.
void ResetDialogScript();
int PendingDialogAnswers();

} // namespace runtime

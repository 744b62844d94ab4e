/*
 * Runs the dialogs of the runtime on scripted answers instead of a user. A test queues its answers
 * first; each dialog then takes the next one, returns its result and leaves a record in the log. A
 * dialog that finds no answer, or one of the wrong kind, is reported to a handler and ends as if
 * cancelled. Queue, log and handler live outside the tests, so those that open dialogs begin with
 * a ScriptedDialogs object or a reset. The parsers for answer texts and file patterns are also
 * tested directly.
 */
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "tests/support/dialog_script.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(Dialogs, MessageBoxesTakeScriptedAnswersInOrderAndAreLogged) {
  testsupport::ScriptedDialogs dialogs;
  runtime::QueueButtonAnswer(runtime::ResultYes);
  runtime::QueueCancelAnswer();
  EXPECT_EQ(
      runtime::ShowMessageBox("Backup", "Soll der Backup-Ordner gelöscht werden?", runtime::MessageYesNo),
      runtime::ResultYes);
  // A cancelled Yes/No box counts as No; a cancelled Yes/No/Cancel box as Cancel.
  EXPECT_EQ(runtime::ShowMessageBox("Frage", "Weiter?", runtime::MessageYesNo), runtime::ResultNo);
  // Stops the test on a wrong size, since the next lines index into the log.
  ASSERT_EQ(runtime::DialogLog().size(), 2);
  EXPECT_EQ(runtime::DialogLog()[0].Title, "Backup");
  EXPECT_EQ(runtime::DialogLog()[1].Text, "Weiter?");
}

TEST(Dialogs, UnansweredDialogIsReportedAndDismissed) {
  runtime::ResetDialogScript();
  runtime::SetDialogScriptMode(true);
  // The handler holds a reference to this local, so it has to be removed before the test returns.
  QString seen;
  runtime::SetUnansweredDialogHandler(
      [&](const runtime::DialogRecord &d) { seen = d.Title + ": " + d.Text; });
  // A dismissed box gives the result that fits its buttons: Ok where there is nothing to cancel,
  // Cancel where that button exists.
  EXPECT_EQ(runtime::ShowMessageBox("Speichern", "Speichern fehlgeschlagen!"), runtime::ResultOk);
  EXPECT_EQ(runtime::ShowMessageBox("X", "Y", runtime::MessageYesNoCancel), runtime::ResultCancel);
  // Each report overwrites the text, so what remains comes from the second box.
  EXPECT_EQ(seen, "X: Y");
  runtime::SetUnansweredDialogHandler(nullptr);
  runtime::ResetDialogScript();
}

} // namespace

namespace {

using runtime::DialogAnswer;

TEST(Dialogs, FileAndFolderDialogsTakeScriptedPathsFromTheCurrentFolder) {
  testsupport::ScriptedDialogs dialogs;
  const QString here = QDir::currentPath();
  // A relative path is resolved against the current folder, an absolute one is taken as it is, and
  // backslashes become slashes.
  runtime::QueueTextAnswer(QStringLiteral("work/x.smz"));
  runtime::QueueTextAnswer(QStringLiteral("/tmp/aufgabe.smzp"));
  runtime::QueueTextAnswer(QStringLiteral("sub\\ordner"));
  runtime::QueueCancelAnswer();
  runtime::QueueCancelAnswer();
  EXPECT_EQ(runtime::AskForSaveFile(QStringLiteral("Bitte Datei zum Speichern auswählen"),
                                    QStringLiteral("x"), QStringLiteral("Brettolo (*.smz)|*.smz")),
            here + "/work/x.smz");
  EXPECT_EQ(runtime::AskForOpenFile(QStringLiteral("Ö F F N E N"), QString(),
                                    QStringLiteral("Arbeitsauftrag *.smzp|*.smzp|Verteiler *.smv|*.smv"), 1),
            "/tmp/aufgabe.smzp");
  EXPECT_EQ(runtime::AskForFolder(QStringLiteral("Speicherpfad"), QStringLiteral("C:\\")),
            here + "/sub/ordner/")
      << "a folder ends with its separator";
  // A cancelled file or folder dialog returns empty text, which is how a caller recognises it.
  EXPECT_TRUE(runtime::AskForOpenFile(QStringLiteral("a"), QString(), QString()).isEmpty());
  EXPECT_TRUE(runtime::AskForFolder(QStringLiteral("b"), QString()).isEmpty());
  const QList<runtime::DialogRecord> &log = runtime::DialogLog();
  // Cancelled dialogs are logged as well: three answered and two cancelled make five records.
  ASSERT_EQ(log.size(), 5);
  EXPECT_EQ(log[0].Kind, "save");
  EXPECT_EQ(log[1].Kind, "open");
  EXPECT_EQ(log[2].Kind, "folder");
  EXPECT_EQ(log[2].Text, "C:\\") << "the record shows the start folder";
}

// The save dialog reports the pattern left chosen: the one the answer names when the dialog
// offers it, else the one shown first.
TEST(Dialogs, TheSaveDialogReportsTheChosenPattern) {
  testsupport::ScriptedDialogs dialogs;
  const QString patterns = QStringLiteral("BMP Format|*.bmp|JPEG Format|*.jpg|PNG Format|*.png");
  struct Case {
    const char *Answer;
    int Shown;
    const char *Path; // empty: cancelled
    int Chosen;
  };
  // The number behind the last bar names the pattern, counted from 0, so "a|b.png|0" is the file
  // "a|b.png" with pattern 0. In "bild|9" no pattern 9 is offered: the path is taken and the shown
  // pattern 2 stays. In "bild.png|x" the ending is not a number, so the whole answer counts as
  // cancelled.
  const Case cases[] = {
      {"bild.jpg|1", 0, "/tmp/bild.jpg", 1}, {"bild.png|2", 1, "/tmp/bild.png", 2},
      {"bild", 1, "/tmp/bild", 1},           {"bild|9", 2, "/tmp/bild", 2},
      {"a|b.png|0", 2, "/tmp/a|b.png", 0},   {"bild.png|x", 1, "", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Answer);
    runtime::QueueTextAnswer(QStringLiteral("/tmp/") + QString::fromUtf8(c.Answer));
    // Starts at a value no case expects, so the check also proves that a cancelled dialog fills in
    // the shown pattern.
    int chosen = -1;
    EXPECT_EQ(runtime::AskForSaveFile(QStringLiteral("Speichern"), QString(), patterns, c.Shown, &chosen),
              QString::fromUtf8(c.Path));
    EXPECT_EQ(chosen, c.Chosen);
  }
  QString path;
  int pattern = 0;
  EXPECT_TRUE(runtime::ParseFileAnswer(QStringLiteral("x.png"), path, pattern));
  // -1 tells that the answer named no pattern, which is why a written "-1" is refused below.
  EXPECT_EQ(pattern, -1);
  for (const char *wrong : {"x.png|", "x.png|-1", "x.png|1a"}) {
    EXPECT_FALSE(runtime::ParseFileAnswer(QString::fromUtf8(wrong), path, pattern)) << wrong;
  }
}

TEST(Dialogs, ColourAndFontDialogsTakeTheirAnswersAndCancel) {
  testsupport::ScriptedDialogs dialogs;
  runtime::QueueColourAnswer(0x0000FF);
  runtime::QueueTextAnswer(QStringLiteral("#00FF80"));
  runtime::QueueCancelAnswer();
  runtime::QueueFontAnswer({QStringLiteral("Courier New"), 12, runtime::FontBold | runtime::FontItalic});
  runtime::QueueCancelAnswer();
  EXPECT_EQ(runtime::AskForColour(0), 0x0000FF) << "red is 0x0000FF";
  // The text form is written red, green, blue, but the number holds red in its lowest byte:
  // #00FF80 has red 00, green FF and blue 80, which gives 0x80FF00.
  EXPECT_EQ(runtime::AskForColour(0), 0x80FF00);
  // Cancelling returns -1, which no 24-bit colour can equal, and not the start colour.
  EXPECT_EQ(runtime::AskForColour(0x123456), -1);
  // The font is passed in as the start choice and overwritten only when the dialog is answered.
  runtime::FontChoice font{QStringLiteral("Courier New"), 8, 0};
  ASSERT_TRUE(runtime::AskForFont(font));
  EXPECT_EQ(font.Family, "Courier New");
  EXPECT_EQ(font.Size, 12);
  EXPECT_EQ(font.Style, runtime::FontBold | runtime::FontItalic);
  EXPECT_FALSE(runtime::AskForFont(font));
  EXPECT_EQ(font.Size, 12) << "a cancelled dialog leaves the font";
  EXPECT_EQ(runtime::DialogLog()[0].Text, "#000000") << "the record shows the start colour";
}

TEST(Dialogs, AnswersOfTheWrongKindAndMissingAnswersAreReported) {
  runtime::ResetDialogScript();
  QStringList reported;
  runtime::SetUnansweredDialogHandler(
      [&](const runtime::DialogRecord &d) { reported.append(d.Kind + ": " + d.Title); });
  // Three answers, none fitting the dialog that will take it: a button for the open dialog, a
  // colour for the save dialog, a text for the message box.
  runtime::QueueButtonAnswer(runtime::ResultYes);
  runtime::QueueColourAnswer(0xFF);
  runtime::QueueTextAnswer(QStringLiteral("x.smz"));
  EXPECT_TRUE(runtime::AskForOpenFile(QStringLiteral("Öffnen"), QString(), QString()).isEmpty());
  EXPECT_TRUE(runtime::AskForSaveFile(QStringLiteral("Speichern"), QString(), QString()).isEmpty());
  // An unfitting answer is used up, not kept for later. Had the Yes stayed in the queue, this box
  // would have taken it and returned Yes.
  EXPECT_EQ(runtime::ShowMessageBox(QStringLiteral("Frage"), QStringLiteral("?"), runtime::MessageYesNo),
            runtime::ResultNo);
  EXPECT_EQ(runtime::AskForColour(0), -1) << "nothing left: cancelled";
  // Each of the four dialogs is reported once, in the order of the calls, the last because the
  // queue was empty.
  EXPECT_EQ(reported, QStringList({"open: Öffnen", "save: Speichern", "message: Frage", "colour: Farbe"}));
  runtime::SetUnansweredDialogHandler(nullptr);
  runtime::ResetDialogScript();
}

TEST(Dialogs, NameFiltersShowEachLabelWithItsPatterns) {
  // Labels and patterns alternate between the bars. The patterns follow the label in brackets,
  // with blanks in place of semicolons.
  EXPECT_EQ(runtime::NameFiltersOf(QStringLiteral("Arbeitsauftrag *.smzp|*.smzp|Bilder|*.bmp;*.jpg;*.png")),
            QStringList({"Arbeitsauftrag *.smzp (*.smzp)", "Bilder (*.bmp *.jpg *.png)"}));
  // A label that already ends with its patterns in brackets does not get them a second time.
  EXPECT_EQ(runtime::NameFiltersOf(QStringLiteral("Brettolo (*.smz)|*.smz")),
            QStringList({"Brettolo (*.smz)"}));
  EXPECT_TRUE(runtime::NameFiltersOf(QString()).isEmpty());
}

TEST(Dialogs, FontAndColourAnswerTexts) {
  runtime::FontChoice font;
  // The text lists family, size and then any styles, parted by commas, and FontChoiceText writes
  // the same form back.
  EXPECT_TRUE(runtime::ParseFontChoice(QStringLiteral("Comic Sans MS,10,bold,underline"), font));
  EXPECT_EQ(runtime::FontChoiceText(font), "Comic Sans MS,10,bold,underline");
  // Refused in turn: a missing size, a size that is not a number, and an unknown style word.
  EXPECT_FALSE(runtime::ParseFontChoice(QStringLiteral("Arial"), font));
  EXPECT_FALSE(runtime::ParseFontChoice(QStringLiteral("Arial,zehn"), font));
  EXPECT_FALSE(runtime::ParseFontChoice(QStringLiteral("Arial,10,fett"), font));
  int colour = 0;
  EXPECT_TRUE(runtime::ParseColourAnswer(QStringLiteral("0x00FF00"), colour));
  EXPECT_EQ(colour, 0x00FF00);
  // Also refused are five digits instead of six, a word, and a number that needs more than 24
  // bits.
  EXPECT_FALSE(runtime::ParseColourAnswer(QStringLiteral("#12345"), colour));
  EXPECT_FALSE(runtime::ParseColourAnswer(QStringLiteral("grün"), colour));
  EXPECT_FALSE(runtime::ParseColourAnswer(QStringLiteral("0x1000000"), colour));
}

} // namespace

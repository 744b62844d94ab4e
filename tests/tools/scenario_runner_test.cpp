// The scenario runner drives the small test window through its own event loop.
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Twice the limit handed to the runner. A program that hangs is thus ended by the runner after 60
// seconds, which reports it with code 124, before this test gives up on the runner itself.
constexpr int kRunTimeoutMs = 120000;
constexpr int kRunnerTimeoutSeconds = 60;
// This code and the four below come from the driven program, and the runner passes them on
// unchanged; its own codes are 2, 124 and 125. A script error is a line that cannot be carried out
// as written, such as an unknown command or a control that does not exist.
constexpr int kScriptError = 3;
// A dialog came up and the script had no answer that fits its kind.
constexpr int kUnansweredDialog = 4;
// The script ran out while the program was still waiting for events.
constexpr int kNotEnded = 5;
// The program itself used a control number that does not exist, as opposed to the script naming
// one.
constexpr int kUnknownNumber = 6;
// The control, menu item or window exists, but a user could not have reached it at that moment.
constexpr int kRefused = 7;

struct RunResult {
  // Stays -1 when the runner did not finish, a value that none of the tests expects.
  int ExitCode = -1;
  // The runner forwards the channels of its program, so this holds the program's messages as well
  // as the runner's own.
  QString Errors;
};

// Runs the script with the test window in the folder.
RunResult RunScenario(const testsupport::TempFolder &folder, const QString &script) {
  // The script is stored in the folder that also serves as the program's working directory, so the
  // relative file names in it lead back to this folder.
  const QString scriptPath = folder.write(QStringLiteral("script.txt"), script.toUtf8());
  QProcess runner;
  // Both program paths are string literals set by the build, as QStringLiteral demands. The
  // options have to stand before the three plain arguments, because the runner stops looking for
  // options at the first word without dashes.
  runner.start(QStringLiteral(SCENARIO_RUNNER),
               {QStringLiteral("--timeout"), QString::number(kRunnerTimeoutSeconds),
                QStringLiteral(SCENARIO_WINDOW), folder.path(), scriptPath});
  // Also false when the runner could not be started. The second wait reaps the killed process
  // before its QProcess is destroyed.
  if (!runner.waitForFinished(kRunTimeoutMs)) {
    runner.kill();
    runner.waitForFinished();
    return {};
  }
  return {runner.exitCode(), QString::fromLocal8Bit(runner.readAllStandardError())};
}

TEST(ScenarioRunner, DrivesTheWindowThroughClicksTypingMenusDialogsAndTheCanvas) {
  testsupport::TempFolder folder;
  // A dialog's answer may follow the step that opens it, as with menu 11, or wait in advance, as
  // with menu 12. The state is dumped between the steps because later ones overwrite the mirrored
  // text.
  const RunResult run = RunScenario(folder, QStringLiteral("# counter, mirrored field, typing\n"
                                                           "button 2\n"
                                                           "button 2\n"
                                                           "set 3 Hallo Welt\n"
                                                           "button 5\n"
                                                           "type 3+4=\n"
                                                           "menu 13\n"
                                                           "dump state first.txt\n"
                                                           "menu 11\n"
                                                           "answer yes\n"
                                                           "dump state asked.txt\n"
                                                           "answer file work/x.smz\n"
                                                           "menu 12\n"
                                                           "dump state opened.txt\n"
                                                           "canvas down 20 30\n"
                                                           "canvas move 60 30\n"
                                                           "canvas up 60 30\n"
                                                           "canvas move 100 100\n"
                                                           "snap canvas board.png\n"
                                                           "dump controls controls.txt\n"
                                                           "dump dialogs dialogs.txt\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The whole file is compared. Two clicks give counter 2, field 3 shows up in the mirror line and
  // the typed keys in theirs. The last three lines still hold their starting values, since no step
  // has touched the spin, the list or the scroll area.
  EXPECT_EQ(
      folder.read(QStringLiteral("first.txt")),
      QByteArray("counter 2\nmirror Hallo Welt\ntyped 3+4=\ngrid 1\nsteps 0 0\nchosen -1\nscrolls 0\n"));
  // The window notes a yes as "ja" in its mirror line, which shows that the answer reached the
  // code that had asked.
  EXPECT_TRUE(folder.read(QStringLiteral("asked.txt")).contains("mirror ja\n"));
  // The script named a relative file; the program receives it as an absolute path inside the
  // folder.
  EXPECT_TRUE(folder.read(QStringLiteral("opened.txt"))
                  .contains(("mirror " + folder.path() + "/work/x.smz\n").toUtf8()))
      << folder.read(QStringLiteral("opened.txt")).toStdString();

  // The stroke runs from (20, 30) to (60, 30) while the button is held; the move after
  // the release draws nothing.
  const QImage board(folder.file(QStringLiteral("board.png")));
  // The size is settled first, since reading a pixel outside an image is invalid.
  ASSERT_EQ(board.size(), QSize(200, 150));
  // Halfway along the stroke from (20, 30) to (60, 30).
  EXPECT_EQ(board.pixel(40, 30), qRgb(255, 0, 0));
  // Halfway between the release at (60, 30) and the later move to (100, 100). It would be red if
  // that move had still drawn.
  EXPECT_EQ(board.pixel(80, 65), qRgb(255, 255, 255));

  const QByteArray controls = folder.read(QStringLiteral("controls.txt"));
  // Nothing cuts this checkbox, so its shown part equals its bounds. The line break after
  // "container=" pins that it lies in no container.
  EXPECT_TRUE(controls.contains("5 checkbox window=0 text=\"Gitter\" state=1 hidden=0 disabled=0 "
                                "bounds=220,40,150,24 shown=220,40,150,24 "
                                "container=\n"))
      << controls.toStdString();
  // What shows of a control: nothing of a hidden one, the part its container and its window
  // leave of the others, in the window's client area.
  for (const char *shown :
       {"21 button window=0 text=\"Versteckt\" state=0 hidden=1 disabled=0 bounds=10,272,60,24 shown= "
        "container=\n",
        "24 button window=0 text=\"Abgeschnitten\" state=0 hidden=0 disabled=0 bounds=40,0,60,24 "
        "shown=260,272,20,24 container=23\n",
        "25 button window=0 text=\"Draußen\" state=0 hidden=0 disabled=0 bounds=360,272,100,24 "
        "shown=360,272,40,24 container=\n"}) {
    // Button 24 starts 40 pixels into container 23 and shows from x 260 on, which puts the
    // container's left edge at 220. Of its 60 pixels 20 are left, so the container ends at 280.
    // Button 25 starts at 360 and keeps 40 of its 100 pixels, as the client area ends at 400.
    EXPECT_TRUE(controls.contains(shown)) << shown << "\n" << controls.toStdString();
  }
  EXPECT_TRUE(controls.contains("124 canvas window=0")) << controls.toStdString();
  // The whole log is compared, so exactly these two dialogs may have come up, in this order.
  // Answered dialogs are listed too.
  EXPECT_EQ(folder.read(QStringLiteral("dialogs.txt")),
            QByteArray("message \"Frage\" \"Weiter?\"\nopen \"Öffnen\" \"\"\n"));
}

// One script that must fail, with the way it must fail. The texts are string literals, so copies
// of the struct may share the pointers.
struct FailingScript {
  // Becomes part of the test's name, so it has to be unique in the list and made of letters,
  // digits and underscores.
  const char *Name;
  // Read as UTF-8, as is the message.
  const char *Script;
  int ExitCode;
  // A part of the error output, not the whole of it.
  const char *Message;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it a failure would show the bytes of the struct.
void PrintTo(const FailingScript &script, std::ostream *out) {
  *out << script.Name;
}

// Adds no state of its own; it ties the scripts listed below to the test that runs them.
class ScenarioRunnerFailure : public testing::TestWithParam<FailingScript> {};

// Code and message are both checked because many cases share a code: a button refused for being
// hidden must not pass as one refused for being disabled.
TEST_P(ScenarioRunnerFailure, EndsWithItsCodeAndSaysWhy) {
  testsupport::TempFolder folder;
  const RunResult run = RunScenario(folder, QString::fromUtf8(GetParam().Script));
  EXPECT_EQ(run.ExitCode, GetParam().ExitCode);
  EXPECT_TRUE(run.Errors.contains(QString::fromUtf8(GetParam().Message))) << run.Errors.toStdString();
}

// A point in a message is the middle of the control, counted from its own corner and rounded down:
// a button of 100 x 24 gives (49, 11), one of 60 x 24 gives (29, 11) and the checkbox of 150 x 24
// gives (74, 11). A control thus counts as reachable by its middle, even if another part of it
// shows. The scripts end with "quit", so that a step wrongly let through ends the program with 0;
// the script that tests a missing end leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScenarioRunnerFailure,
    testing::Values(
        FailingScript{"UnansweredDialog", "menu 11\nquit\n", kUnansweredDialog,
                      "unanswered message dialog \"Frage\": Weiter?"},
        FailingScript{"AnswerOfAnotherKind", "answer yes\nmenu 12\nquit\n", kUnansweredDialog,
                      "unanswered open dialog \"Öffnen\""},
        FailingScript{"ScriptEndsBeforeTheProgram", "button 2\n", kNotEnded, "still waits for events"},
        FailingScript{"UnknownCommand", "button 2\njump 3\nquit\n", kScriptError,
                      "scenario line 2 \"jump 3\""},
        FailingScript{"MissingControl", "button 99\nquit\n", kScriptError, "control 99 cannot be clicked"},
        // The runner presses only what a user could.
        FailingScript{
            "HiddenControl", "button 21\nquit\n", kRefused,
            "scenario line 1 \"button 21\": button 21 \"Versteckt\" cannot be pressed: it is hidden"},
        FailingScript{"DisabledControl", "button 22\nquit\n", kRefused,
                      "button 22 \"Gesperrt\" cannot be pressed: it is disabled"},
        FailingScript{
            "CutAwayByItsContainer", "button 24\nquit\n", kRefused,
            "button 24 \"Abgeschnitten\" cannot be pressed: its point (29, 11) lies outside the shown "
            "part of container 23"},
        FailingScript{"OutsideTheWindow", "button 25\nquit\n", kRefused,
                      "button 25 \"Draußen\" cannot be pressed: its point (49, 11) lies outside its window 0 "
                      "\"Szenario-Test\""},
        FailingScript{
            "UnderAnotherWindow", "menu 18\nbutton 2\nquit\n", kRefused,
            "button 2 \"Zählen\" cannot be pressed: its point (49, 11) lies under window 1 \"Darüber\""},
        FailingScript{"InAHiddenContainer", "button 38\nquit\n", kRefused,
                      "button 38 \"Verdeckt\" cannot be pressed: container 37 that holds it is hidden"},
        FailingScript{
            "InADisabledContainer", "button 40\nquit\n", kRefused,
            "button 40 \"Gesperrt drin\" cannot be pressed: container 39 that holds it is disabled"},
        FailingScript{
            "UnderAnotherControl", "button 35\nquit\n", kRefused,
            "button 35 \"Unten\" cannot be pressed: its point (39, 11) lies under button 36 \"Oben\""},
        FailingScript{
            "ScrolledAwayInItsScrollArea", "button 42\nquit\n", kRefused,
            "button 42 \"Tief unten\" cannot be pressed: its point (39, 11) lies outside the shown part "
            "of scrollarea 6"},
        FailingScript{"OutsideTheScreen", "menu 58\nbutton 5\nquit\n", kRefused,
                      "checkbox 5 \"Gitter\" cannot be pressed: its point (74, 11) lies outside the screen"},
        // The desktop may keep no hint: the window raised last lies on top. A window kept on top
        // stays above a plain window shown after it, as the program raises it again; a tool window
        // does not.
        FailingScript{
            "UnderAWindowKeptOnTop", "menu 56\nmenu 18\nbutton 2\nquit\n", kRefused,
            "button 2 \"Zählen\" cannot be pressed: its point (49, 11) lies under window 2 \"Obenauf\""},
        FailingScript{
            "UnderAToolWindow", "menu 57\nbutton 2\nquit\n", kRefused,
            "button 2 \"Zählen\" cannot be pressed: its point (49, 11) lies under window 3 \"Werkzeug\""},
        FailingScript{
            "ToolWindowUnderAPlainWindowShownLater", "menu 57\nmenu 18\nbutton 2\nquit\n", kRefused,
            "button 2 \"Zählen\" cannot be pressed: its point (49, 11) lies under window 1 \"Darüber\""},
        FailingScript{
            "TabArrowCutAway", "select 31 7\nquit\n", kRefused,
            "tabpanel 31 \"Reiter 1\" cannot be pressed: its point (151, 11) lies outside the shown part "
            "of container 32"},
        FailingScript{
            "SpinArrowCutAway", "spin 33 up\nquit\n", kRefused,
            "spin 33 cannot be pressed: its point (71, 7) lies outside the shown part of container 34"},
        FailingScript{
            "TreeRowNotShown", "select 41 10\nquit\n", kRefused,
            "tree 41 cannot be chosen: its item 10 \"Zeile 11\" lies outside the rows the tree shows"},
        FailingScript{"MenuBarHidden", "menu 52\nquit\n", kRefused,
                      "menu item \"Unsichtbar\" cannot be chosen: its menu bar is not shown"},
        FailingScript{"MenuOfAWindowNotShown", "menu 54\nquit\n", kRefused,
                      "menu item \"Nirgends\" cannot be chosen: its window 4 \"Versteckt\" is not shown"},
        FailingScript{"MenuItemDisabled", "menu 55\nquit\n", kRefused,
                      "menu item \"Gesperrt\" cannot be chosen: it is disabled"},
        FailingScript{"PopupNotOpen", "menu 51\nquit\n", kRefused,
                      "menu item \"Aufklappen\" cannot be chosen: its popup menu is not open"},
        FailingScript{
            "MenuBarUnderAnotherWindow", "menu 18\nmenu 14\nquit\n", kRefused,
            "menu item \"Beenden\" cannot be chosen: the title \"Datei\" lies under window 1 \"Darüber\""},
        FailingScript{"KeyToAWindowNotActive", "menu 18\nkey alt+w\nquit\n", kRefused,
                      "the key alt+w cannot be pressed: window 0 \"Szenario-Test\" is not the active window "
                      "(window 1 \"Darüber\" is)"},
        FailingScript{
            "TypingIntoAFocusedField", "set 3 x\ntype y\nquit\n", kRefused,
            "typing cannot reach window 0 \"Szenario-Test\": the keys go into textfield 3 \"x\", which "
            "has the keyboard focus"},
        FailingScript{
            "TypingToAWindowNotActive", "typeto 5 x\nquit\n", kRefused,
            "typing cannot reach window 5 \"Ohne Schließfeld\": window 5 \"Ohne Schließfeld\" is not the "
            "active window"},
        FailingScript{"ClosingAWindowNotShown", "close 4\nquit\n", kRefused,
                      "window 4 \"Versteckt\" cannot be closed: it is not shown"},
        FailingScript{"ClosingAWindowWithoutCloseBox", "close 5\nquit\n", kRefused,
                      "window 5 \"Ohne Schließfeld\" cannot be closed: it has no close box"},
        FailingScript{"BesideTheCanvas", "canvas down 250 30\nquit\n", kRefused,
                      "canvas 124 cannot be pressed: its point (250, 30) lies outside it (200 x 150)"},
        FailingScript{"NoCanvas", "canvas 2 down 1 1\nquit\n", kScriptError, "control 2 is no canvas"},
        FailingScript{"MenuItemNotOffered", "menu 77\nquit\n", kScriptError, "menu item 77 is not offered"},
        FailingScript{"KeyBoundToNothing", "key delete\nquit\n", kScriptError,
                      "window 0 binds nothing to delete"},
        FailingScript{"SpinWithoutDirection", "spin 8 sideways\nquit\n", kScriptError,
                      "the direction is up or down"},
        FailingScript{"PrintedWithoutFolder", "printed\nquit\n", kScriptError, "scenario line 1 \"printed\""},
        FailingScript{"FilePatternNoNumber", "answer file bild.png|png\nquit\n", kScriptError,
                      "no pattern number after \"|\""},
        FailingScript{"UnknownNumber", "menu 16\nquit\n", kUnknownNumber,
                      "SetControlText: control 99 does not exist"}),
    [](const testing::TestParamInfo<FailingScript> &info) { return std::string(info.param.Name); });

// A seam logs itself once on the error output; the dump lists each seam hit once.
// Spin arrows, combo choices, scrolling and bound keys arrive as the user's would; the
// controls dump shows a combo box's items and a scroll area's position (scrolling vertically
// keeps the horizontal position).
TEST(ScenarioRunner, StepsSpinsChoosesItemsScrollsAndPressesKeys) {
  testsupport::TempFolder folder;
  // The scroll area gets two numbers first, across and down, then one, which moves it down alone.
  // The pair makes it visible whether the second command disturbs the horizontal position.
  const RunResult run = RunScenario(folder, QStringLiteral("spin 8 up 3\n"
                                                           "spin 8 down\n"
                                                           "select 9 1\n"
                                                           "scroll 6 40 150\n"
                                                           "scroll 6 120\n"
                                                           "key alt+w\n"
                                                           "dump state state.txt\n"
                                                           "dump controls controls.txt\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Three steps up and one down are counted apart, hence "3 1", not their difference. The list
  // choice counts from zero, so 1 is the second item. The grid is switched by alt+w here, and the
  // two scroll commands give "scrolls 2".
  EXPECT_TRUE(folder.read(QStringLiteral("state.txt")).endsWith("grid 1\nsteps 3 1\nchosen 1\nscrolls 2\n"))
      << folder.read(QStringLiteral("state.txt")).toStdString();
  const QByteArray controls = folder.read(QStringLiteral("controls.txt"));
  // The items stand in one field with a bar between them, in list order.
  EXPECT_TRUE(controls.contains("items=\"Hilfslinie|dünne Linie\"")) << controls.toStdString();
  // 40 is left from the first scroll, while 120 has replaced its 150.
  EXPECT_TRUE(controls.contains("6 scrollarea window=0") && controls.contains("scroll=40,120"))
      << controls.toStdString();
}

// What a user first opens, scrolls or moves is reached after it: the tab out of view after the
// arrow's clicks, the button after the scroll, the popup's item after the right button, the
// typing after a click away from the field, the window's keys after it is active again.
TEST(ScenarioRunner, ReachesWhatAUserReachesAfterOpeningScrollingOrClickingFirst) {
  testsupport::TempFolder folder;
  // Several steps lift a refusal that the failing scripts above expect. Scrolling area 6 brings
  // button 42 into view, and "right" opens the popup that holds item 51. The click on button 2
  // takes the focus from field 3 before the typing. Closing window 1, which menu 18 had opened,
  // makes window 0 active again for alt+w.
  const RunResult run = RunScenario(folder, QStringLiteral("select 30 7\n"
                                                           "select 41 1\n"
                                                           "scroll 6 300\n"
                                                           "button 42\n"
                                                           "right\n"
                                                           "menu 51\n"
                                                           "set 3 Feld\n"
                                                           "button 2\n"
                                                           "type ab\n"
                                                           "menu 18\n"
                                                           "close 1\n"
                                                           "key alt+w\n"
                                                           "dump state state.txt\n"
                                                           "dump controls controls.txt\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray controls = folder.read(QStringLiteral("controls.txt"));
  // Tabs count from zero, so choice 7 is the eighth, "Reiter 8".
  EXPECT_TRUE(controls.contains("30 tabpanel window=0 text=\"Reiter 8\" state=7 ")) << controls.toStdString();
  // Row 1 is the second one and is in view from the start. Row 10 of the same tree is refused in
  // the list above because it would have to be scrolled to first.
  EXPECT_TRUE(controls.contains("41 tree window=0 text=\"Zeile 2\" state=1 ")) << controls.toStdString();
  const QByteArray state = folder.read(QStringLiteral("state.txt"));
  // One text covers two results: "ab" arrived as typing to the window, not in field 3, and alt+w
  // reached the window after the other one was closed.
  EXPECT_TRUE(state.contains("typed ab\ngrid 1\n")) << state.toStdString();
}

TEST(ScenarioRunner, ListsAndLogsTheSeamsTheProgramWentThrough) {
  testsupport::TempFolder folder;
  // The first dump comes before any seam is hit. Item 15 is then chosen twice, so that a repeated
  // hit would show up as a second entry.
  const RunResult run = RunScenario(folder, QStringLiteral("dump seams none.txt\n"
                                                           "menu 15\n"
                                                           "menu 15\n"
                                                           "dump seams hit.txt\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // With no seam hit the dump has no lines, not even a heading.
  EXPECT_EQ(folder.read(QStringLiteral("none.txt")), QByteArray());
  EXPECT_EQ(folder.read(QStringLiteral("hit.txt")), QByteArray("ShowPreview\n"));
  // Counted rather than searched for, because a second message for the same seam would be the
  // failure.
  EXPECT_EQ(run.Errors.count(QStringLiteral("ShowPreview is not built yet")), 1) << run.Errors.toStdString();
}

// "printed" writes every page the program prints into the folder it names, as it was sent.
TEST(ScenarioRunner, WritesThePrintedPagesIntoTheFolder) {
  testsupport::TempFolder folder;
  // The folder must be named before menu 17 starts the printing. The printer dialog is answered
  // after it, with the output file and, behind the bar, the orientation.
  const RunResult run = RunScenario(folder, QStringLiteral("printed out/pages\n"
                                                           "menu 17\n"
                                                           "answer printer print.pdf|landscape\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage first(folder.file(QStringLiteral("out/pages/page-1.png")));
  const QImage second(folder.file(QStringLiteral("out/pages/page-2.png")));
  // Both pages must have loaded before their sizes and pixels are read.
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_GT(first.width(), first.height()); // landscape, in printer pixels
  // The window marks its pages in different colours, red for the first and blue for the second, so
  // pages that were swapped or written twice are noticed.
  EXPECT_EQ(first.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(second.pixel(10, 10), qRgb(0, 0, 255));
  // Away from the mark the page is white, which rules out an image that is red all over.
  EXPECT_EQ(first.pixel(100, 100), qRgb(255, 255, 255));
  // The page images come in addition to the printer's own output, which still goes to the file
  // named in the answer.
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("print.pdf"))));
  // The job has two pages, and no further image may follow them.
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("out/pages/page-3.png"))));
}

// A file answer may name the pattern the user leaves chosen in the dialog; without one the
// pattern the dialog shows first counts.
TEST(ScenarioRunner, AFileAnswerChoosesTheSaveDialogsPattern) {
  testsupport::TempFolder folder;
  // The same menu item runs twice, once with a pattern number behind the bar and once without. The
  // controls are dumped after each run because the second overwrites the text of the first.
  const RunResult run = RunScenario(folder, QStringLiteral("answer file bild.png|1\n"
                                                           "menu 19\n"
                                                           "dump controls chosen.txt\n"
                                                           "answer file notiz.txt\n"
                                                           "menu 19\n"
                                                           "dump controls preselected.txt\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The window shows the result of its dialog as path and pattern number, joined by a bar.
  // Patterns count from zero, so 1 is the second one.
  EXPECT_TRUE(folder.read(QStringLiteral("chosen.txt"))
                  .contains(("text=\"" + folder.path() + "/bild.png|1\"").toUtf8()))
      << folder.read(QStringLiteral("chosen.txt")).toStdString();
  // No number was given, so the first pattern, 0, is reported. This also shows that the 1 of the
  // earlier answer does not carry over.
  EXPECT_TRUE(folder.read(QStringLiteral("preselected.txt"))
                  .contains(("text=\"" + folder.path() + "/notiz.txt|0\"").toUtf8()))
      << folder.read(QStringLiteral("preselected.txt")).toStdString();
}

TEST(ScenarioRunner, ShortcutAndMenuItemEndTheProgramLikeTheCloseBox) {
  testsupport::TempFolder folder;
  // There is no "quit" here on purpose: menu item 14 has to end the program itself. If it did not,
  // the script would run out and the exit code would be 5.
  const RunResult run = RunScenario(folder, QStringLiteral("menu 14\n"));
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
}

// A control and a drop-down menu are snapped as they show, the menu whether it is open or
// not; a control or a menu item that does not exist, or a step above the menu bar, fails the line.
TEST(ScenarioRunner, SnapsAControlAndTheMenuThatHoldsAnItem) {
  testsupport::TempFolder folder;
  // The optional number between item and file says how many menus to go up from the one holding
  // the item. Zero is that menu itself, so the last two snaps must show the same.
  const RunResult run = RunScenario(folder, QStringLiteral("snap control 2 button.png\n"
                                                           "snap menu 12 menu.png\n"
                                                           "snap menu 12 0 same_menu.png\n"
                                                           "quit\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The snap holds the button alone, at its full 100 x 24 pixels.
  EXPECT_EQ(QImage(folder.file(QStringLiteral("button.png"))).size(), QSize(100, 24));
  const QImage menu(folder.file(QStringLiteral("menu.png")));
  // A menu 200 pixels wide has to be more than 50 high, which a single row would hardly reach. A
  // missing image fails here as well, since 0 is not greater than 0, and so the comparison below
  // cannot pass on two empty images.
  EXPECT_GT(menu.height(), menu.width() / 4) << "the drop-down holds the menu's eight items";
  EXPECT_EQ(QImage(folder.file(QStringLiteral("same_menu.png"))), menu);

  // In order: a control that does not exist, a menu item that does not exist, and one step up from
  // a menu that hangs directly on the menu bar.
  for (const char *wrong : {"snap control 99 x.png\n", "snap menu 98 x.png\n", "snap menu 12 1 x.png\n"}) {
    // Names the script in the failure message, as the three share one check.
    SCOPED_TRACE(wrong);
    // The program is started anew for each script, since a failed line ends it. The added "quit"
    // makes sure that a line wrongly accepted would end with 0.
    EXPECT_EQ(RunScenario(folder, QString::fromLatin1(wrong) + QStringLiteral("quit\n")).ExitCode,
              kScriptError);
  }
}

} // namespace

/*
 * Drives the runtime with short text scripts and checks which events reach a program's loop, what
 * the dialogs return and how a scenario fails. The fixture builds one button, field, canvas and
 * menu, and Play stands in for the program by taking events until EventNone. Failures arrive
 * through a callback that stores them in failure_, so a test reads that member after the loop or
 * dialog call that caused them. The two dialog tests start the scenario themselves, because their
 * dialogs open after an event has arrived, outside Play's loop.
 */
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/external_programs.h"
#include "runtime/menus.h"
#include "runtime/scenario.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using testsupport::WindowTest;

// The scripts and the expected event words repeat these numbers as plain text, such as "button
// 450", so a changed constant needs the strings changed too.
constexpr int kButton = 450;
constexpr int kField = 511;
constexpr int kCanvas = 124;
constexpr int kMenu = 412;

// Code stays 0 until the callback stores a report; a later report replaces both fields.
struct Failure {
  int Code = 0;
  QString Message;
};

// A scenario run in-process against a small window; the test plays the program's loop.
class ScenarioTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    runtime::CreateButtonControl(kButton, 0, 0, 80, 24, QStringLiteral("Zirkel"));
    runtime::CreateTextFieldControl(kField, 0, 30, 80, 24, QString());
    runtime::CreateCanvasControl(kCanvas, 100, 0, 200, 200);
    runtime::CreateMenuBar(kMenu, kWindow);
    runtime::AddMenuTitle(QStringLiteral("Extras"));
    runtime::AddMenuItem(47, QStringLiteral("Taschenrechner"));
    // Script lines may leave out the canvas: "canvas down 10 20" then goes to kCanvas, which is
    // why its expected event names 124.
    runtime::SetScenarioDefaults({.Window = kWindow, .Canvas = kCanvas});
    Settle();
  }
  void TearDown() override {
    // Stopped first, while the fixture that the failure callback captures still exists.
    runtime::StopScenario();
    runtime::DisposeMenu(kMenu);
    WindowTest::TearDown();
  }
  // Runs the lines; returns every event the loop received, as "code/window/control/type/x,y" words.
  QStringList Play(const QStringList &lines) {
    runtime::StartScenario(lines, [this](int code, const QString &message) { failure_ = {code, message}; });
    QStringList seen;
    for (int code = runtime::WaitForEvent(); code != runtime::EventNone; code = runtime::WaitForEvent()) {
      const runtime::Event &e = runtime::CurrentEvent();
      // Plays the program's reaction to the menu item, so that a later "dump launches" line has a
      // launch to write out.
      if (code == runtime::EventMenu && e.MenuItem == 47) {
        runtime::RunExternalProgram(QStringLiteral("https://example.org"));
      }
      // The fifth part is WParam, which holds 97 and 13 for the typed "a" and "\r". Menu events
      // put their item number in the control's place.
      seen.append(QStringLiteral("%1/%2/%3/%4/%5/%6,%7")
                      .arg(code)
                      .arg(e.Window)
                      .arg(code == runtime::EventMenu ? e.MenuItem : e.Control)
                      .arg(e.Type)
                      .arg(e.WParam)
                      .arg(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseX))
                      .arg(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseY)));
    }
    return seen;
  }

  Failure failure_;
  testsupport::TempFolder folder_;
};

TEST_F(ScenarioTest, LinesBecomeEventsOfTheProgramsLoopInOrder) {
  // Lines and events do not pair one to one. "set 511 12,5" yields types 768 and 14000, and the
  // click after it yields the button's event, then 14001 from the field. "dump launches" yields
  // none and has to follow "menu 47", whose launch it writes.
  const QStringList seen = Play({
      QStringLiteral("# a comment, then an empty line"),
      QString(),
      QStringLiteral("button 450"),
      QStringLiteral("set 511 12,5"),
      // The keys would go into the field while it has the focus: the user clicks the button first,
      // which takes the focus from the field.
      QStringLiteral("button 450"),
      QStringLiteral("typeto 3 a\\r"),
      QStringLiteral("canvas down 10 20"),
      QStringLiteral("canvas 124 wheel 5 6 -1"),
      QStringLiteral("menu 47"),
      QStringLiteral("right 3"),
      QStringLiteral("control 450 14000"),
      QStringLiteral("dump launches ") + folder_.file(QStringLiteral("launches.txt")),
      QStringLiteral("close 3"),
  });
  const QStringList expected = {
      "13100/3/450/0/0/0,0", "13100/3/511/768/0/0,0",     "13100/3/511/14000/0/0,0",
      "13100/3/450/0/0/0,0", "13100/3/511/14001/0/0,0",   "258/3/-1/0/97/0,0",
      "258/3/-1/0/13/0,0",   "13100/3/124/65540/0/10,20", "13100/3/124/65546/0/5,6",
      "13101/3/47/0/0/0,0",  "516/3/-1/0/0/0,0",          "13100/3/450/14000/0/0,0",
      "13116/3/-1/0/0/0,0",
  };
  EXPECT_EQ(seen.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
  EXPECT_EQ(runtime::GetControlText(kField), "12,5");
  // The loop goes on after "close 3", so the lines run out while it still waits, and that is
  // reported with this code.
  EXPECT_EQ(failure_.Code, runtime::kScenarioNotEnded) << failure_.Message.toStdString();
  EXPECT_EQ(folder_.read(QStringLiteral("launches.txt")), "open https://example.org\n")
      << "nothing was started, only logged";
}

TEST_F(ScenarioTest, AWrongLineStopsTheScenarioAndNamesTheLine) {
  // "canvas down 10" lacks its second coordinate. Only the first button's event arrives, as the
  // third line is not played; the message counts lines from 1.
  const QStringList seen =
      Play({QStringLiteral("button 450"), QStringLiteral("canvas down 10"), QStringLiteral("button 450")});
  EXPECT_EQ(seen.size(), 1);
  EXPECT_EQ(failure_.Code, runtime::kScenarioScriptError);
  EXPECT_TRUE(failure_.Message.startsWith(QStringLiteral("scenario line 2 \"canvas down 10\"")))
      << failure_.Message.toStdString();
}

TEST_F(ScenarioTest, ADialogReadsTheAnswersThatFollowItsLine) {
  runtime::StartScenario({QStringLiteral("button 450"), QStringLiteral("# the question comes now"),
                          QStringLiteral("answer yes"), QStringLiteral("answer no"),
                          QStringLiteral("button 450")},
                         [this](int code, const QString &message) {
                           failure_ = {code, message};
                         });
  ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
  EXPECT_EQ(
      runtime::ShowMessageBox(QStringLiteral("Backup"), QStringLiteral("Löschen?"), runtime::MessageYesNo),
      runtime::ResultYes);
  EXPECT_EQ(runtime::PendingDialogAnswers(), 0) << "only the answer needed was read";
  EXPECT_EQ(
      runtime::ShowMessageBox(QStringLiteral("Backup"), QStringLiteral("Löschen?"), runtime::MessageYesNo),
      runtime::ResultNo);
  // A cancelled box returns ResultNo just as an answered one can, so the failure code below is
  // what shows that no answer was read.
  EXPECT_EQ(runtime::ShowMessageBox(QStringLiteral("Backup"), QStringLiteral("Noch einmal?"),
                                    runtime::MessageYesNo),
            runtime::ResultNo)
      << "a button line is no answer: cancelled";
  EXPECT_EQ(failure_.Code, runtime::kScenarioUnansweredDialog);
}

TEST_F(ScenarioTest, AnUnansweredDialogStopsTheScenario) {
  // The answer stands before the button line, so it is already waiting when the event arrives. The
  // message box uses it up, and the colour dialog finds none and returns -1.
  runtime::StartScenario({QStringLiteral("answer no"), QStringLiteral("button 450")},
                         [this](int code, const QString &message) {
                           failure_ = {code, message};
                         });
  ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
  EXPECT_EQ(
      runtime::ShowMessageBox(QStringLiteral("Backup"), QStringLiteral("Löschen?"), runtime::MessageYesNo),
      runtime::ResultNo);
  EXPECT_EQ(runtime::AskForColour(0), -1);
  EXPECT_EQ(failure_.Code, runtime::kScenarioUnansweredDialog);
  EXPECT_EQ(failure_.Message, "unanswered colour dialog \"Farbe\": #000000");
  EXPECT_EQ(runtime::WaitForEvent(), runtime::EventNone);
}

// The runtime knows no window or canvas of its own: lines that name none need the
// program's defaults.
TEST_F(ScenarioTest, LinesNamingNoWindowOrCanvasNeedTheProgramsDefaults) {
  runtime::SetScenarioDefaults({});
  for (const char *line : {"canvas down 1 1", "type a", "quit"}) {
    // Each line runs as its own scenario, since an error stops the lines after it. The reset keeps
    // the previous line's failure from passing for this one.
    failure_ = {};
    Play({QString::fromLatin1(line)});
    EXPECT_EQ(failure_.Code, runtime::kScenarioScriptError) << line;
    EXPECT_TRUE(failure_.Message.contains(QStringLiteral("the program set no default"))) << line;
    runtime::StopScenario();
  }
}

} // namespace

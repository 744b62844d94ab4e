/*
 * Checks which control the About panel shows for each page and what text the computer-data page
 * produces. The fixture opens a window holding the tabs, editor, help view and tree. Each test
 * then calls the shell functions directly and reads the outcome back through the runtime: hidden
 * flags, control text, tab state and queued events. Controls are found by fixed numbers, so the
 * window has to be open before a shell call and is closed again after each test.
 */
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/core/system.h"
#include "runtime/windows.h"
#include "shell/about_panel.h"
#include "shell/board_scale.h"
#include "tests/shell/program_folder_fixture.h"

namespace {

namespace cn = shell::ControlNumbers;

// The side panel's controls that the About panel uses, in a window of their own.
class AboutPanel : public shelltest::ProgramFolderTest {
protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    runtime::OpenAppWindow(kWindow, 0, 0, 400, 600, QStringLiteral("Seitenleiste"));
    runtime::CreateTabPanelControl(cn::SideTabs, 0, 0, 400, 30);
    // The tests use AboutPage values as tab states, so the order of these names has to match the
    // page numbers.
    for (const char *tab : {"Über", "Computerdaten", "Lizenz Brettolo"}) {
      runtime::AddControlItem(cn::SideTabs, -1, QString::fromUtf8(tab));
    }
    runtime::CreateEditorControl(cn::InfoEditor, 0, 30, 400, 500, runtime::EditorReadOnly);
    runtime::CreateHelpViewControl(cn::HelpView, 0, 30, 400, 500, QString());
    runtime::CreateTreeControl(cn::Tree, 0, 30, 400, 500);
    // Drops whatever the set-up queued, so that the event loop in the last test sees only later
    // events.
    runtime::ClearEventQueue();
  }
  void TearDown() override {
    runtime::CloseAppWindow(kWindow);
    ProgramFolderTest::TearDown();
  }
  static QString editor() { return runtime::GetControlText(cn::InfoEditor); }

  static constexpr int kWindow = 0;
};

TEST_F(AboutPanel, EachPageShowsItsOwnControl) {
  shell::ShowAboutPage(shell::AboutPage::Author);
  EXPECT_FALSE(runtime::IsControlHidden(cn::InfoEditor));
  EXPECT_TRUE(runtime::IsControlHidden(cn::HelpView));
  EXPECT_TRUE(editor().contains(QStringLiteral("B R E T T O L O")));
  EXPECT_TRUE(editor().contains(QStringLiteral("Version ") + shell::Globals.VersionText));

  shell::ShowAboutPage(shell::AboutPage::Licence);
  EXPECT_TRUE(runtime::IsControlHidden(cn::InfoEditor));
  EXPECT_FALSE(runtime::IsControlHidden(cn::HelpView));
  EXPECT_EQ(runtime::GetControlText(cn::HelpView),
            QStringLiteral("file://") + program() + QStringLiteral("/Lizenz.html"));

  // Numbers just outside the three tabs and one far beyond. The licence page was shown last, so
  // the first round, -1, must actively hide the help view.
  for (const int page : {-1, 3, 127}) {
    shell::ShowAboutPage(page);
    EXPECT_TRUE(runtime::IsControlHidden(cn::InfoEditor)) << page;
    EXPECT_TRUE(runtime::IsControlHidden(cn::HelpView)) << page;
  }
}

TEST_F(AboutPanel, ComputerDataListEveryMonitorAndTheSystem) {
  shell::ShowAboutPage(shell::AboutPage::ComputerData);
  const QString text = editor();
  ASSERT_GE(runtime::CountMonitors(), 1);
  // Monitors are counted from 0 but shown from 1: monitor 0 at 1920 by 1080 must give "Desktop Nr.
  // 1", an empty line, then "Format: 1920*1080".
  for (int monitor = 0; monitor < runtime::CountMonitors(); ++monitor) {
    const QString format = QStringLiteral("Format: %1*%2\n")
                               .arg(runtime::GetMonitorWidth(monitor))
                               .arg(runtime::GetMonitorHeight(monitor));
    EXPECT_TRUE(text.contains(QStringLiteral("Desktop Nr. %1\n\n").arg(monitor + 1) + format))
        << text.toStdString();
  }
  // A refresh rate of 0 stands for an unknown or default rate and must appear as the word, not as
  // "0 Hz".
  const int rate = runtime::GetMonitorRefreshRate(0);
  EXPECT_TRUE(text.contains(rate == 0 ? QStringLiteral("Frequenz: Default\n")
                                      : QStringLiteral("Frequenz: %1 Hz\n").arg(rate)));
  // The user line is matched without a line end, so the test leaves open what follows it.
  for (const QString &line :
       {QStringLiteral("Farbtiefe: %1\n").arg(runtime::GetMonitorDepth(0)), QStringLiteral("DPI: 96\n"),
        QStringLiteral("Eingestellte Schriftgröße: 100 %\n"),
        QStringLiteral("Computername: ") + runtime::GetComputerName() + QStringLiteral("\n"),
        QStringLiteral("Betriebssystem: ") + runtime::GetSystemName() + QStringLiteral("\n"),
        QStringLiteral("CPU: ") + runtime::GetProcessorName() + QStringLiteral("\n"),
        QStringLiteral("Benutzer: ") + runtime::GetLoginUserName()}) {
    EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in\n" << text.toStdString();
  }
  EXPECT_EQ(shell::Globals.OsName, runtime::GetSystemName());
  EXPECT_FALSE(runtime::GetProcessorName().isEmpty());
}

TEST_F(AboutPanel, DisplayScalingIsShownAsFontSize) {
  // 96 DPI counts as 100 %, so 120 / 96 = 1.25 must read 125 %. The text comes straight from its
  // function here and has CR LF line ends, whereas the editor's text is matched with LF alone.
  shell::ApplyDisplayScale(120);
  EXPECT_TRUE(
      shell::ComputerDataText().contains(QStringLiteral("DPI: 120\r\nEingestellte Schriftgröße: 125 %\r\n")));
}

TEST_F(AboutPanel, AboutItemReturnsToTheFirstTabWithoutAChangeEvent) {
  // Starts from another tab, the licence page and a hidden tab control, so opening the panel has
  // to change each of them back.
  runtime::SetControlState(cn::SideTabs, shell::AboutPage::ComputerData);
  shell::ShowAboutPage(shell::AboutPage::Licence);
  runtime::SetControlHidden(cn::SideTabs, true);

  shell::OpenAboutPanel();

  EXPECT_EQ(runtime::GetControlState(cn::SideTabs), shell::AboutPage::Author);
  EXPECT_FALSE(runtime::IsControlHidden(cn::SideTabs));
  EXPECT_TRUE(runtime::IsControlHidden(cn::Tree));
  EXPECT_FALSE(runtime::IsControlHidden(cn::InfoEditor));
  EXPECT_TRUE(runtime::IsControlHidden(cn::HelpView));
  EXPECT_TRUE(editor().contains(QStringLiteral("B R E T T O L O")));
  while (runtime::PollEvent() != runtime::EventNone) {
    EXPECT_NE(runtime::GetEventType(), runtime::ControlChanged) << "control " << runtime::GetEventControl();
  }
}

} // namespace

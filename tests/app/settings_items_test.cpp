// The "Einstellungen" and "Hilfsmittel" items: the viewing direction pair, the tapes kept in
// view, the calculator and the scale calculator.
#include "runtime/external_programs.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QWidget>

namespace programtest {
namespace {

namespace Items = shell::ItemNumbers;
// Sends menu events to the whole main window and checks what each item leaves behind: check marks,
// a shown window, a started program or a message. A recorder stands in for the starting of
// external programs, so a test sees the target that would have been run. The recorder and the PATH
// variable belong to the whole process, so the fixture puts both back after each test.
constexpr int kMainMenu = shell::MenuNumbers::MainMenu;

class SettingsItems : public EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    mainwindowtest::BuildWholeMainWindow(*this);
    // Returning true reports the start as successful although nothing is run. The lambda holds
    // this fixture object, so it must be taken out before the object is gone.
    runtime::SetExternalLaunchRecorder([this](const runtime::ExternalLaunch &launch) {
      started_.append(launch.Target);
      return true;
    });
    // Saved for each test, because the calculator test replaces it.
    path_ = qgetenv("PATH");
  }
  void TearDown() override {
    qputenv("PATH", path_);
    runtime::SetExternalLaunchRecorder({});
    EventTest::TearDown();
  }

  static bool Checked(int item) { return runtime::GetMenuItemChecked(kMainMenu, item); }

  QStringList started_;
  QByteArray path_;
};

TEST_F(SettingsItems, TheViewingDirectionsActAsAPairOfOptions) {
  struct Case {
    const char *Name;
    bool FromRight; // checked before
    int Item;
    bool RightAfter;
  };
  // The last two cases choose the direction that is already checked: it must stay checked, where a
  // plain toggle would clear it.
  const Case cases[] = {
      {"from the left, choose right", false, Items::ViewFromRight, true},
      {"from the right, choose left", true, Items::ViewFromLeft, false},
      {"from the right, choose right again", true, Items::ViewFromRight, true},
      {"from the left, choose left again", false, Items::ViewFromLeft, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::SetMenuItemChecked(kMainMenu, Items::ViewFromRight, c.FromRight);
    runtime::SetMenuItemChecked(kMainMenu, Items::ViewFromLeft, !c.FromRight);
    Deliver(MenuItem(Windows::Main, c.Item));
    EXPECT_EQ(Checked(Items::ViewFromRight), c.RightAfter);
    EXPECT_EQ(Checked(Items::ViewFromLeft), !c.RightAfter);
  }
}

TEST_F(SettingsItems, KeepingTheTapesInViewToggles) {
  for (const bool before : {false, true}) {
    runtime::SetMenuItemChecked(kMainMenu, Items::KeepTapesInView, before);
    Deliver(MenuItem(Windows::Main, Items::KeepTapesInView));
    EXPECT_EQ(Checked(Items::KeepTapesInView), !before);
  }
}

TEST_F(SettingsItems, TheScaleCalculatorIsShownOnTopWithItsReturnKey) {
  // Opened hidden, so that the menu item alone can be what shows it.
  runtime::OpenAppWindow(Windows::ScaleCalculator, 0, 0, 200, 100, QStringLiteral("Massstabsrechner"),
                         runtime::WindowHidden);
  Deliver(MenuItem(Windows::Main, Items::ScaleCalculatorItem));
  EXPECT_FALSE(runtime::IsWindowHidden(Windows::ScaleCalculator));
  EXPECT_TRUE(runtime::GetWindowHandle(Windows::ScaleCalculator)->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(runtime::TriggerMenuItem(Items::ScaleCalculatorReturn));
}

// The calculator is the first calculator program on the search path, started directly.
TEST_F(SettingsItems, TheCalculatorStartsTheCalculatorOnTheSearchPathOrSaysThereIsNone) {
  testsupport::TempFolder bin;
  struct Case {
    const char *Name;
    QStringList Programs;
    QString Started;
  };
  // In the second case both programs exist and kcalc is written first, yet gnome-calculator is
  // expected: the program's own order decides, not that of the files.
  const Case cases[] = {
      {"one calculator", {QStringLiteral("galculator")}, bin.file(QStringLiteral("galculator"))},
      {"the first of the list",
       {QStringLiteral("kcalc"), QStringLiteral("gnome-calculator")},
       bin.file(QStringLiteral("gnome-calculator"))},
      {"none", {}, QString()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    for (const QString &program : c.Programs) {
      QFile file(bin.write(program, "#!/bin/sh\n"));
      // A file without the right to execute would not count as a program on the search path.
      file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // The path is replaced, not extended, so that a calculator installed on the machine cannot be
    // found.
    qputenv("PATH", bin.path().toLocal8Bit());
    started_.clear();
    // Only the case without a calculator shows a message, so only there is an answer queued.
    if (c.Started.isEmpty()) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    Deliver(MenuItem(Windows::Main, Items::Calculator));
    EXPECT_EQ(started_, c.Started.isEmpty() ? QStringList{} : QStringList{c.Started});
    const QStringList dialogs = TakeDialogs();
    EXPECT_EQ(dialogs.size(), c.Started.isEmpty() ? 1 : 0);
    for (const QString &dialog : dialogs) {
      EXPECT_TRUE(dialog.startsWith(QStringLiteral("Taschenrechner: Es wurde kein Taschenrechner gefunden")))
          << dialog.toStdString();
    }
    // The folder serves all cases; a program left in it would be found in the "none" case.
    for (const QString &program : c.Programs) {
      QFile::remove(bin.file(program));
    }
  }
}

} // namespace
} // namespace programtest

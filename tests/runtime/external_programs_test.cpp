/*
 * Checks how RunExternalProgram sorts its argument: web addresses and existing files go to the
 * desktop as URLs, and the Windows calculator's path becomes a search for a calculator in PATH. A
 * recorder receives each launch in place of the system, and PATH is narrowed to a temporary
 * folder, so the outcome depends on what the test puts there. The result is 1 for a launch and 0
 * otherwise.
 */
#include "runtime/external_programs.h"
#include "tests/support/dialog_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = decltype(runtime::ExternalLaunch::Kind);

// Records launches instead of starting anything, and sets PATH for the test.
class ExternalProgramsTest : public testing::Test {
protected:
  void SetUp() override {
    oldPath_ = qgetenv("PATH");
    // Hides the calculators of the machine running the tests.
    qputenv("PATH", folder_.path().toLocal8Bit());
    // Returning true reports the launch as successful, which the expected 1 rests on. The lambda
    // holds `this`, so TearDown must remove it before the fixture goes.
    runtime::SetExternalLaunchRecorder([this](const runtime::ExternalLaunch &launch) {
      launches_.push_back(launch);
      return true;
    });
  }
  void TearDown() override {
    runtime::SetExternalLaunchRecorder(nullptr);
    qputenv("PATH", oldPath_);
  }
  // The search needs a file marked executable; its content does not matter, as it is never run.
  void InstallProgram(const QString &name) {
    QFile program(folder_.write(name, "#!/bin/sh\n"));
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  }

  testsupport::TempFolder folder_;
  testsupport::ScriptedDialogs dialogs_;
  QByteArray oldPath_;
  std::vector<runtime::ExternalLaunch> launches_;
};

TEST_F(ExternalProgramsTest, AddressesAndFilesOpenThroughTheDesktop) {
  const QString sheet = folder_.write(QStringLiteral("Bild 1.png"), "png");
  EXPECT_EQ(runtime::RunExternalProgram(QStringLiteral("https://example.org/brettolo")), 1);
  EXPECT_EQ(runtime::RunExternalProgram(QStringLiteral("www.example.org")), 1);
  EXPECT_EQ(runtime::RunExternalProgram(sheet), 1);
  // A missing file and an empty argument give 0 and leave no record, hence three launches from
  // five calls.
  EXPECT_EQ(runtime::RunExternalProgram(folder_.file(QStringLiteral("fehlt.png"))), 0);
  EXPECT_EQ(runtime::RunExternalProgram(QString()), 0);
  ASSERT_EQ(launches_.size(), 3u);
  EXPECT_EQ(launches_[0].Kind, Kind::OpenUrl);
  EXPECT_EQ(launches_[0].Target, "https://example.org/brettolo");
  EXPECT_EQ(launches_[1].Target, "https://www.example.org");
  EXPECT_EQ(launches_[2].Target, QUrl::fromLocalFile(sheet).toString());
}

TEST_F(ExternalProgramsTest, AFileNameLikeAShellCommandIsOnlyAFile) {
  const QString odd = folder_.write(QStringLiteral("a; rm -rf x.txt"), "text");
  EXPECT_EQ(runtime::RunExternalProgram(odd), 1);
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].Kind, Kind::OpenUrl);
  // Turned back into a path for the comparison, because the URL may write the spaces and the
  // semicolon in encoded form.
  EXPECT_EQ(QUrl(launches_[0].Target).toLocalFile(), odd);
}

TEST_F(ExternalProgramsTest, TheWindowsCalculatorStartsTheFirstCalculatorInPath) {
  // Installed first but not chosen: the order of installation does not decide between the two.
  InstallProgram(QStringLiteral("mate-calc"));
  InstallProgram(QStringLiteral("kcalc"));
  EXPECT_EQ(runtime::RunExternalProgram(QStringLiteral("C:\\WINDOWS\\System32\\calc.exe")), 1);
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].Kind, Kind::StartProgram);
  EXPECT_EQ(launches_[0].Target, folder_.file(QStringLiteral("kcalc")));
  EXPECT_TRUE(launches_[0].Arguments.isEmpty());
}

TEST_F(ExternalProgramsTest, WithoutACalculatorAMessageSaysSo) {
  // Queued beforehand, since the message box asks for its answer inside the call below.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  // Capitals here and small letters in the test above: the name is recognised in either case.
  EXPECT_EQ(runtime::RunExternalProgram(QStringLiteral("C:\\WINDOWS\\System32\\CALC.EXE")), 0);
  EXPECT_TRUE(launches_.empty());
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, "Taschenrechner");
  EXPECT_TRUE(
      runtime::DialogLog()[0].Text.startsWith(QStringLiteral("Es wurde kein Taschenrechner gefunden.")));
}

} // namespace

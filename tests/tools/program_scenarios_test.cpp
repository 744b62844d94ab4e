// The smoke test: the runner starts the real program in a copy of its staged program
// folder, with a storage folder and personal data prepared so that no first-start dialog
// waits, and drives it through its own event loop. With BRETTOLO_SNAPSHOT_DIR set, every
// scenario leaves a picture of the main window there.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

TEST_F(ProgramScenario, StartsAndEndsWithTheCloseBox) {
  RecordStorageFolder();
  WritePersonalData();
  const QString snapshot = SnapshotPath(QStringLiteral("start"));
  const RunResult run = Run(QStringLiteral("snap window 0 %1\ndump dialogs %2\nquit\n")
                                .arg(snapshot, temp_.file(QStringLiteral("dialogs.txt"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_EQ(Read(QStringLiteral("dialogs.txt")), QByteArray()) << "no dialog on a prepared start";
  EXPECT_FALSE(QImage(snapshot).isNull());
  EXPECT_TRUE(QFileInfo::exists(ProgramFile(QStringLiteral("Gfx/HTML/Homepage/allgemein.html"))));
  EXPECT_TRUE(Read(QStringLiteral("Brettolo/system/persdat.txt")).startsWith("Ben\xB6"))
      << "written on the way out";
}

// The start-up's dialogs start the script early, so that every number the start-up names
// after them must exist.
TEST_F(ProgramScenario, StartsWithoutAStoragePathFileAndTheFolderChosenFromTheScript) {
  WritePersonalData();
  const RunResult run = Run(QStringLiteral("answer folder %1\ndump dialogs %2\nquit\n")
                                .arg(Storage(), temp_.file(QStringLiteral("dialogs.txt"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(Read(QStringLiteral("dialogs.txt")));
  EXPECT_TRUE(dialogs.startsWith(QStringLiteral("folder ")))
      << "no path was ever stored: " << dialogs.toStdString();
  EXPECT_EQ(Read(QStringLiteral("Brettolo/system/USB_pfad.txt")),
            (Storage() + QStringLiteral("/\r\n")).toUtf8());
  EXPECT_TRUE(QFileInfo(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")).isDir());
}

TEST_F(ProgramScenario, EndsWithBeenden) {
  RecordStorageFolder();
  WritePersonalData();
  const RunResult run = Run(QStringLiteral("menu 20\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
}

// Every item of the start menu by its number: personal settings, new assignment, open,
// restore from a backup, calculator, About, web site. Items whose handling comes later
// do nothing yet; none may fail or leave a dialog unanswered. The open dialogs are cancelled.
TEST_F(ProgramScenario, ReachesEachItemOfTheStartMenu) {
  RecordStorageFolder();
  WritePersonalData();
  const std::vector<std::pair<int, QString>> items{{206, {}},
                                                   {200, {}},
                                                   {33, QStringLiteral("answer cancel\n")},
                                                   {48, QStringLiteral("answer ok\nanswer cancel\n")},
                                                   {47, {}},
                                                   {43, {}},
                                                   {49, {}}};
  for (const auto &[item, answers] : items) {
    SCOPED_TRACE(item);
    const QString snapshot = SnapshotPath(QStringLiteral("menu-%1").arg(item));
    const RunResult run =
        Run(QStringLiteral("menu %1\n%2snap window 0 %3\nquit\n").arg(item).arg(answers, snapshot));
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_FALSE(QImage(snapshot).isNull());
  }
}

} // namespace

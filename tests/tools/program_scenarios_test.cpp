// The smoke test: the runner starts the real program in a copy of its staged program
// folder, with a storage folder and personal data prepared so that no first-start dialog
// waits, and drives it through its own event loop. With BRETTOLO_SNAPSHOT_DIR set, every
// scenario leaves a picture of the main window there.
#include "runtime/core/codepage.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int kRunTimeoutMs = 150000;
constexpr int kRunnerTimeoutSeconds = 120;
constexpr char kSnapshotVariable[] = "BRETTOLO_SNAPSHOT_DIR";

struct RunResult {
  int ExitCode = -1;
  QString Errors;
};

bool CopyFolder(const QString &from, const QString &to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    const QString target = to + source.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
      return false;
    }
  }
  // Empty folders the program writes into.
  QDirIterator folders(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (folders.hasNext()) {
    if (!QDir().mkpath(to + folders.next().mid(from.size()))) {
      return false;
    }
  }
  return true;
}

class ProgramScenario : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFolder(QStringLiteral(BRETTOLO_PROGRAM_FOLDER), Program()))
        << "the staged program folder " << BRETTOLO_PROGRAM_FOLDER << " could not be copied";
    ASSERT_TRUE(QDir().mkpath(Storage()));
    // A calculator program of the desktop, so that the calculator's item finds one.
    const QString calculator = temp_.write(QStringLiteral("bin/gnome-calculator"), "#!/bin/sh\n");
    QFile::setPermissions(calculator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Program() const { return temp_.file(QStringLiteral("Brettolo")); }
  QString Storage() const { return temp_.file(QStringLiteral("Ablage")); }
  QString ProgramFile(const QString &relative) const { return Program() + u'/' + relative; }

  void WriteProgramFile(const QString &relative, const QString &text) const {
    temp_.write(QStringLiteral("Brettolo/") + relative, runtime::EncodeWindows1252(text));
  }
  void RecordStorageFolder() const {
    WriteProgramFile(QStringLiteral("system/USB_pfad.txt"), Storage() + QStringLiteral("/\r\n"));
  }
  void WritePersonalData() const {
    WriteProgramFile(QStringLiteral("system/persdat.txt"),
                     QStringLiteral("Ben¶Schule:¶Waldschule¶Klasse:¶4b¶\r\n0¶3¶0¶1¶0¶1¶\r\n"
                                    "Deutsch_Brettolo.txt¶3¶\r\n"));
  }

  // "snap window 0 FILE" into the snapshot folder when one is given, else beside the program.
  QString SnapshotPath(const QString &name) const {
    const QString folder = qEnvironmentVariable(kSnapshotVariable);
    return folder.isEmpty() ? temp_.file(name + QStringLiteral(".png"))
                            : folder + u'/' + name + QStringLiteral(".png");
  }

  RunResult Run(const QString &script) const {
    const QString scriptPath = temp_.write(QStringLiteral("script.txt"), script.toUtf8());
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       temp_.file(QStringLiteral("bin")) + u':' + environment.value(QStringLiteral("PATH")));
    runner.setProcessEnvironment(environment);
    runner.start(QStringLiteral(SCENARIO_RUNNER),
                 {QStringLiteral("--timeout"), QString::number(kRunnerTimeoutSeconds),
                  ProgramFile(QStringLiteral(BRETTOLO_PROGRAM_NAME)), Program(), scriptPath});
    if (!runner.waitForFinished(kRunTimeoutMs)) {
      runner.kill();
      runner.waitForFinished();
      return {};
    }
    return {runner.exitCode(), QString::fromLocal8Bit(runner.readAllStandardError())};
  }

  QByteArray Read(const QString &name) const { return temp_.read(name); }

  testsupport::TempFolder temp_;
};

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
  const RunResult run = Run(QStringLiteral("answer ok\nanswer folder %1\ndump dialogs %2\nquit\n")
                                .arg(Storage(), temp_.file(QStringLiteral("dialogs.txt"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(Read(QStringLiteral("dialogs.txt")));
  EXPECT_TRUE(dialogs.startsWith(QStringLiteral(
      "message \"Speicherpfad\" \"Der hinterlegte Speicherpfad existiert nicht mehr!\"\nfolder ")))
      << dialogs.toStdString();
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
// do nothing yet; none may fail or leave a dialog unanswered.
TEST_F(ProgramScenario, ReachesEachItemOfTheStartMenu) {
  RecordStorageFolder();
  WritePersonalData();
  for (const int item : {206, 200, 33, 48, 47, 43, 49}) {
    SCOPED_TRACE(item);
    const QString snapshot = SnapshotPath(QStringLiteral("menu-%1").arg(item));
    const RunResult run = Run(QStringLiteral("menu %1\nsnap window 0 %2\nquit\n").arg(item).arg(snapshot));
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_FALSE(QImage(snapshot).isNull());
  }
}

} // namespace

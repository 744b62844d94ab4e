// The worked examples of the help pages as the picture script runs them in the real program:
// each example takes as many steps as its page shows pictures, and its last entry is the one
// that closes the task.
#include "tests/tools/program_scenario_fixture.h"

#include <QRegularExpression>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr char kScript[] = BRETTOLO_SOURCE_DIR "/assets/help_pictures/scripts/worked_examples.scenario";
constexpr int kAnswerBar = shell::ControlNumbers::AnswerBar;

struct WorkedExample {
  const char *Page;   // the help page of the example
  const char *Prefix; // its pictures' names
  const char *Dumps;  // the script's dumps around the last entry
};

constexpr WorkedExample kExamples[] = {
    {"plus.html", "Plus", "plus"},
    {"minus.html", "Minus", "minus"},
    {"multi.html", "Mal", "times"},
    {"divi.html", "Divi", "divide"},
};

// The step pictures ("Plus1.png" … "Plus_geloest.png") that a text names.
int StepPictures(const QString &text, const QString &prefix) {
  const QRegularExpression step(QStringLiteral("\\b%1(\\d+|_geloest)\\.png\\b").arg(prefix));
  QStringList found;
  for (auto match = step.globalMatch(text); match.hasNext();) {
    found << match.next().captured(0);
  }
  found.removeDuplicates();
  return static_cast<int>(found.size());
}

class WorkedExampleScenario : public ProgramScenario {
protected:
  QString Script() const {
    QFile file(QString::fromLatin1(kScript));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kScript;
    return QString::fromUtf8(file.readAll());
  }

  RunResult RunPrepared(const QString &script) const {
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
    EXPECT_TRUE(QDir().mkpath(ProgramFile(QStringLiteral("shots"))));
    return Run(script);
  }
};

TEST_F(WorkedExampleScenario, EachExampleTakesThePagesStepsAndItsLastEntryClosesTheTask) {
  const QString script = Script();
  // The script up to the first "=" shows whether the written calculation runs at all.
  const QString start = script.left(script.indexOf(QStringLiteral("\ntype =\n")) + 8);
  const RunResult probe = RunPrepared(start + QStringLiteral("dump seams seams.txt\nquit\nanswer no\n"));
  SKIP_WHILE_WAITING_FOR("StartWrittenCalculation", probe, ReadProgramFile(QStringLiteral("seams.txt")));

  const RunResult run = RunPrepared(script);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (const WorkedExample &example : kExamples) {
    SCOPED_TRACE(example.Page);
    const QString page = QString::fromLatin1(
        ReadProgramFile(QStringLiteral("Gfx/HTML/Homepage/") + QString::fromLatin1(example.Page)));
    const QString prefix = QString::fromLatin1(example.Prefix);
    ASSERT_GT(StepPictures(page, prefix), 0);
    EXPECT_EQ(StepPictures(script, prefix), StepPictures(page, prefix));
    const QString dumps = QStringLiteral("shots/") + QString::fromLatin1(example.Dumps);
    EXPECT_TRUE(
        ControlLine(ReadProgramFile(dumps + QStringLiteral("_last.txt")), kAnswerBar).contains("hidden=0"));
    EXPECT_TRUE(
        ControlLine(ReadProgramFile(dumps + QStringLiteral("_solved.txt")), kAnswerBar).contains("hidden=1"));
  }
}

} // namespace

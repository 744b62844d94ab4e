// The worked examples of the help pages as the picture script runs them in the real program:
// each example takes as many steps as its page shows pictures, and its last entry is the one
// that closes the task: the answer field is asked for it and gone after it.
#include "tests/tools/program_scenario_fixture.h"

#include <QRegularExpression>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr char kScripts[] = BRETTOLO_SOURCE_DIR "/assets/help_pictures/scripts/";
constexpr int kAnswerField = shell::ControlNumbers::AnswerField;

struct WorkedExample {
  const char *Script; // the picture script of the example
  const char *Page;   // its help page
  const char *Prefix; // its pictures' names
  const char *Dumps;  // the script's dumps around the last entry
};

constexpr WorkedExample kExamples[] = {
    {"worked_addition.scenario", "plus.html", "Plus", "plus"},
    {"worked_subtraction.scenario", "minus.html", "Minus", "minus"},
    {"worked_multiplication.scenario", "multi.html", "Mal", "times"},
    {"worked_division.scenario", "divi.html", "Divi", "divide"},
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
  static QString Script(const char *name) {
    QFile file(QString::fromLatin1(kScripts) + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
  }

  RunResult RunPrepared(const QString &script) const {
    RecordStorageFolder();
    WritePersonalData();
    // The plain landscape page the scripts open.
    scenariotest::ScenarioAssignment page;
    page.Title = QStringLiteral("Blatt");
    page.PaperStyle = shell::PaperStyleCodes::Plain;
    WriteAssignment(QStringLiteral("Blatt"), page);
    EXPECT_TRUE(QDir().mkpath(ProgramFile(QStringLiteral("shots"))));
    // The screen the help pictures are made on: it holds the window of 1280 x 900 the scripts ask for.
    return Run(script, QStringLiteral("1280x1024"));
  }
};

TEST_F(WorkedExampleScenario, EachExampleTakesThePagesStepsAndItsLastEntryClosesTheTask) {
  for (const WorkedExample &example : kExamples) {
    SCOPED_TRACE(example.Script);
    const QString script = Script(example.Script);
    const RunResult run = RunPrepared(script);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QString page = QString::fromLatin1(
        ReadProgramFile(QStringLiteral("Gfx/HTML/Homepage/") + QString::fromLatin1(example.Page)));
    const QString prefix = QString::fromLatin1(example.Prefix);
    ASSERT_GT(StepPictures(page, prefix), 0);
    EXPECT_EQ(StepPictures(script, prefix), StepPictures(page, prefix));
    const QString dumps = QStringLiteral("shots/") + QString::fromLatin1(example.Dumps);
    EXPECT_TRUE(
        ControlLine(ReadProgramFile(dumps + QStringLiteral("_last.txt")), kAnswerField).contains("hidden=0"));
    EXPECT_TRUE(ControlLine(ReadProgramFile(dumps + QStringLiteral("_solved.txt")), kAnswerField)
                    .contains("hidden=1"));
  }
}

} // namespace

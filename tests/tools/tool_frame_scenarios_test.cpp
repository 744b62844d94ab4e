// The tool frame as a pupil meets it: the fill tool started from its button takes a colour,
// the cursor button ends it, and the fill tool started again brings its colour back.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRegularExpression>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Uses the fill tool twice with the cursor in between. The colour is answered only in the first
// round, so a red swatch in the second must come from what the program kept.
TEST_F(ProgramScenario, TheFillToolBringsBackItsColourAfterTheCursor) {
  RecordStorageFolder();
  WritePersonalData();
  // The file name must match "work/Quer.smzp" in the script.
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("fill"));
  // Order matters: idle.txt is written between the cursor button and the second start, while the
  // swatch and fill.txt are taken after that start.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 422\n"
                                           "button 36\n"
                                           "answer colour 0x0000FF\n"
                                           "button 419\n"
                                           "dump controls idle.txt\n"
                                           "button 422\n"
                                           "snap window 0 %1\n"
                                           "snap image 347 swatch.png\n"
                                           "dump controls fill.txt\n"
                                           "dump dialogs dialogs.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const QByteArray idle = ReadProgramFile(QStringLiteral("idle.txt"));
  // These three checks prove that the tool had really ended; otherwise the colour could simply
  // have stayed in a tool that was never left.
  EXPECT_TRUE(ControlLine(idle, 419).contains(QStringLiteral(" state=1 ")))
      << ControlLine(idle, 419).toStdString();
  EXPECT_TRUE(ControlLine(idle, 422).contains(QStringLiteral(" state=0 ")))
      << ControlLine(idle, 422).toStdString();
  EXPECT_TRUE(ControlLine(idle, 143).contains(QStringLiteral(" disabled=1")))
      << ControlLine(idle, 143).toStdString();

  const QByteArray fill = ReadProgramFile(QStringLiteral("fill.txt"));
  // The two buttons have changed places since the idle dump: the fill tool is pressed and the
  // cursor released.
  EXPECT_TRUE(ControlLine(fill, 422).contains(QStringLiteral(" state=1 ")))
      << ControlLine(fill, 422).toStdString();
  EXPECT_TRUE(ControlLine(fill, 419).contains(QStringLiteral(" state=0 ")));
  const QString apply = ControlLine(fill, 68);
  EXPECT_TRUE(apply.contains(QStringLiteral("text=\"Übernehmen\""))) << apply.toStdString();
  EXPECT_TRUE(apply.contains(QStringLiteral("hidden=0 disabled=0"))) << apply.toStdString();
  // The step pad, and "Abbrechen" on it, stay hidden in this tool.
  EXPECT_TRUE(ControlLine(fill, 180).contains(QStringLiteral("hidden=1")))
      << ControlLine(fill, 180).toStdString();
  EXPECT_TRUE(ControlLine(fill, 69).contains(QStringLiteral("link"))) << ControlLine(fill, 69).toStdString();
  EXPECT_TRUE(ControlLine(fill, 143).contains(QStringLiteral(" state=0 ")))
      << ControlLine(fill, 143).toStdString();
  EXPECT_TRUE(ControlLine(fill, 36).contains(QStringLiteral("hidden=0 disabled=0")))
      << ControlLine(fill, 36).toStdString();

  const QImage swatch(ProgramFile(QStringLiteral("swatch.png")));
  // A missing picture has no pixel to read, so the test stops here first.
  ASSERT_FALSE(swatch.isNull());
  // The script's 0x0000FF carries red in its lowest byte, while qRgb takes red first: 0xFF becomes
  // 255 red, with green and blue 0.
  EXPECT_EQ(swatch.pixel(8, 8), qRgb(255, 0, 0)) << "the colour came back with the fill tool";
  EXPECT_FALSE(QImage(snapshot).isNull());
  // One colour dialog in the whole run, the one answered in the first round: the second start
  // restored the colour without asking again.
  EXPECT_EQ(ReadProgramFile(QStringLiteral("dialogs.txt")).count("colour"), 1);
}

} // namespace

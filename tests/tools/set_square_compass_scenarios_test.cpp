// The set square and the compass as a pupil works them: an angle line and an arc inserted
// with "Übernehmen", and the compass refusing a line type the set square keeps.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

TEST_F(ProgramScenario, AnAngleLineAndAnArcAreInsertedWithUebernehmen) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString setSquare = SnapshotPath(QStringLiteral("set_square"));
  const QString compass = SnapshotPath(QStringLiteral("compass"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 423\n"
                                           "set 484 30\n"
                                           "snap window 0 %1\n"
                                           "button 68\n"
                                           "button 450\n"
                                           "set 487 90\n"
                                           "snap window 0 %2\n"
                                           "button 68\n"
                                           "dump objects objects.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(setSquare, compass));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto objects = ReadObjectDump(QStringLiteral("objects.txt"));
  const scenariotest::DumpedObject *line = nullptr;
  const scenariotest::DumpedObject *arc = nullptr;
  for (const auto &object : objects) {
    const int kind = object.Integer(QStringLiteral("Kind"));
    if (kind == shell::ObjectKindCodes::SetSquareGuideLine) {
      line = &object;
    } else if (kind == shell::ObjectKindCodes::GuideArc) {
      arc = &object;
    }
  }
  ASSERT_NE(line, nullptr) << "a kind-4 line: the set square's row starts on \"Hilfslinie\"";
  EXPECT_NEAR(line->Number(QStringLiteral("X2")) - line->Number(QStringLiteral("X1")), 259.81, 0.01);
  EXPECT_NEAR(line->Number(QStringLiteral("Y1")) - line->Number(QStringLiteral("Y2")), 150.00, 0.01);
  EXPECT_EQ(line->Text(), QStringLiteral("30"));
  ASSERT_NE(arc, nullptr) << "a kind-5 arc";
  EXPECT_EQ(arc->Number(QStringLiteral("X2")), 0);
  EXPECT_EQ(arc->Number(QStringLiteral("Y2")), 90);
  EXPECT_EQ(arc->Number(QStringLiteral("Radius")), 20);
  EXPECT_EQ(arc->Number(QStringLiteral("AngleOffset")), 0);
  EXPECT_FALSE(QImage(setSquare).isNull());
  EXPECT_FALSE(QImage(compass).isNull());
}

TEST_F(ProgramScenario, TheCompassRefusesABroadDashTwoDotLineAndTheSetSquareKeepsItsOwn) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 423\n"
                                           "select 143 1\n"
                                           "button 36\n"
                                           "answer colour 0x0000FF\n"
                                           "button 450\n"
                                           "select 143 5\n"
                                           "answer ok\n"
                                           "dump controls compass.txt\n"
                                           "button 423\n"
                                           "dump controls controls.txt\n"
                                           "snap image 347 swatch.png\n"
                                           "dump dialogs dialogs.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray dialogs = ReadProgramFile(QStringLiteral("dialogs.txt"));
  EXPECT_TRUE(QString::fromUtf8(dialogs).contains(
      QStringLiteral("Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!")))
      << dialogs.toStdString();
  EXPECT_TRUE(dialogs.contains("Zirkel")) << dialogs.toStdString();
  const QString compassCombo = ControlLine(ReadProgramFile(QStringLiteral("compass.txt")), 143);
  EXPECT_TRUE(compassCombo.contains(QStringLiteral(" state=1 "))) << compassCombo.toStdString();
  const QString combo = ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), 143);
  EXPECT_TRUE(combo.contains(QStringLiteral(" state=1 "))) << combo.toStdString();
  const QImage swatch(ProgramFile(QStringLiteral("swatch.png")));
  ASSERT_FALSE(swatch.isNull());
  EXPECT_EQ(swatch.pixel(8, 8), qRgb(255, 0, 0)) << "button 36 shows red";
}

} // namespace

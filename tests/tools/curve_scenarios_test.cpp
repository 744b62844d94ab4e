// The three-point curve as a pupil draws it: the tool started from its button, the handles
// placed by their coordinate spins (each within its spin's range: handle A stays right of the
// margin's tool space), "Übernehmen", and the stored curve read back.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

TEST_F(ProgramScenario, AThreePointCurvePlacedByItsSpinsIsStoredAsAGuideCurve) {
  RecordStorageFolder();
  WritePersonalData();
  // The assignment has to be on disk before the run, since the script's second line opens
  // work/Quer.smzp.
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("curve"));
  // Each pair of "set" lines gives one handle its x and y, and buttons 417 and 420 come between
  // the pairs. The window is snapped before button 68, the dump written after it, so the dump
  // holds the stored curve.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 428\n"
                                           "set 469 250\n"
                                           "set 470 200\n"
                                           "button 417\n"
                                           "set 473 300\n"
                                           "set 474 100\n"
                                           "button 420\n"
                                           "set 477 500\n"
                                           "set 478 200\n"
                                           "snap window 0 %1\n"
                                           "button 68\n"
                                           "dump objects curve.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  // The dump also lists the sheet's set-up records; they are dropped so that the count below
  // covers drawn objects only.
  auto objects = ReadObjectDump(QStringLiteral("curve.txt"));
  std::erase_if(objects, [](const scenariotest::DumpedObject &object) {
    return shell::IsSheetSetupKind(object.Integer(QStringLiteral("Kind")));
  });
  // This must stop the test on a mismatch, as front() on an empty vector is undefined.
  ASSERT_EQ(objects.size(), 1u);
  const scenariotest::DumpedObject &curve = objects.front();
  EXPECT_EQ(curve.Integer(QStringLiteral("Kind")), shell::ObjectKindCodes::GuideCurve);
  // The first handle is stored in X3/Y3 and the third in X4/Y4, while the second, (300, 100),
  // fills both X1/Y1 and X2/Y2.
  const std::pair<const char *, double> points[] = {{"X3", 250}, {"Y3", 200}, {"X1", 300}, {"Y1", 100},
                                                    {"X2", 300}, {"Y2", 100}, {"X4", 500}, {"Y4", 200}};
  for (const auto &[field, value] : points) {
    EXPECT_DOUBLE_EQ(curve.Number(QString::fromLatin1(field)), value) << field;
  }
  // The curve is a single record that heads its own group.
  EXPECT_EQ(curve.Integer(QStringLiteral("Id")), curve.Integer(QStringLiteral("GroupId")));
  // Checks only that a picture was written and loads, not what it shows.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace

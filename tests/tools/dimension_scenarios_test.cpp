// The dimensioning tool as a pupil meets it on a landscape sheet at "M 1:1" in millimetres:
// started from its button, set horizontal, the start marker stepped sixty pixels to the
// right, and the dimension committed; then with the first reading method and arrow ends
// chosen in the menu before the tool starts, and the number turned above the line.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRegularExpression>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr int kDimensionNumber = 9;
constexpr int kExtensionStroke = 10;
constexpr int kHorizontalDimensionLine = 11;
constexpr int kSteps = 60;

// The records of the dimension groups (the page's set-up records left out).
std::vector<DumpedObject> DimensionRecords(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> records;
  for (const DumpedObject &object : objects) {
    const int kind = object.Integer(QStringLiteral("Kind"));
    if (kind == kDimensionNumber || kind == kExtensionStroke || kind == kHorizontalDimensionLine) {
      records.push_back(object);
    }
  }
  return records;
}

QString SixtyStepsRight() {
  QString steps;
  for (int i = 0; i < kSteps; ++i) {
    steps += QStringLiteral("button 400\n");
  }
  return steps;
}

class DimensionScenario : public ProgramScenario {
protected:
  // Opens the landscape sheet "Quer", runs the steps (which dump the objects into
  // "dim.txt") and reads back the four records of the one dimension.
  void RunAndReadDimension(const QString &steps) {
    const RunResult run = RunOnQuer(steps);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    Records = DimensionRecords(ReadObjectDump(QStringLiteral("dim.txt")));
    ASSERT_EQ(Records.size(), 4U) << ReadProgramFile(QStringLiteral("dim.txt")).toStdString();
  }

  std::vector<DumpedObject> Records;
};

TEST_F(DimensionScenario, AHorizontalDimensionOfSixtyPixelsReadsTwentyAboveItsLine) {
  const QString snapshot = SnapshotPath(QStringLiteral("dimension"));
  ASSERT_NO_FATAL_FAILURE(RunAndReadDimension(QStringLiteral("button 436\n"
                                                             "button 54\n") +
                                              SixtyStepsRight() +
                                              QStringLiteral("snap window 0 %1\n"
                                                             "button 68\n"
                                                             "dump objects dim.txt\n"
                                                             "dump controls controls.txt\n"
                                                             "quit\n"
                                                             "answer no\n")
                                                  .arg(snapshot)));
  const int group = Records[0].Integer(QStringLiteral("Id"));
  const int kinds[] = {kHorizontalDimensionLine, kExtensionStroke, kExtensionStroke, kDimensionNumber};
  for (std::size_t i = 0; i < Records.size(); ++i) {
    EXPECT_EQ(Records[i].Integer(QStringLiteral("Kind")), kinds[i]) << i;
    EXPECT_EQ(Records[i].Integer(QStringLiteral("GroupId")), group) << i;
  }
  const DumpedObject &number = Records[3];
  EXPECT_EQ(number.Text(), QStringLiteral("20"));
  EXPECT_NEAR(number.Number(QStringLiteral("X1")), 389, 0.01);
  EXPECT_NEAR(number.Number(QStringLiteral("Y1")), 96, 0.01);
  EXPECT_EQ(number.Integer(QStringLiteral("IntParam")), 0);
  const QString controls = QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt")));
  EXPECT_TRUE(
      controls.contains(QRegularExpression(QStringLiteral("(^|\\n)73 [^\\n]* text=\"Masslinie einfügen\""))))
      << "the take-line button names the dimension line";
  EXPECT_FALSE(QImage(snapshot).isNull());
}

TEST_F(DimensionScenario, TheFirstReadingMethodTurnsTheNumberAboveTheLine) {
  const QString snapshot = SnapshotPath(QStringLiteral("dimension_turned"));
  ASSERT_NO_FATAL_FAILURE(RunAndReadDimension(QStringLiteral("menu 91\n"
                                                             "menu 21\n"
                                                             "button 436\n"
                                                             "button 54\n"
                                                             "select 146 2\n") +
                                              SixtyStepsRight() +
                                              QStringLiteral("button 68\n"
                                                             "snap window 0 %1\n"
                                                             "dump objects dim.txt\n"
                                                             "quit\n"
                                                             "answer no\n")
                                                  .arg(snapshot)));
  const DumpedObject &number = Records[3];
  EXPECT_EQ(number.Text(), QStringLiteral("20"));
  EXPECT_EQ(number.Integer(QStringLiteral("IntParam")), 180);
  // Turned above: its first point at the right end of the text, 1 mm above the line.
  EXPECT_NEAR(number.Number(QStringLiteral("X1")), 398, 0.01);
  EXPECT_NEAR(number.Number(QStringLiteral("Y1")), 102, 0.01);
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace

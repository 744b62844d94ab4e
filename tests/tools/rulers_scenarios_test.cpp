// The page rulers and the guide rulers as a pupil uses them: "LinealW" stepped down the
// sheet to 20 mm and a full-page guide line added there, and the turnable guide ruler shown,
// parked, shown again and zoomed.
#include "tests/tools/program_scenario_fixture.h"

#include <QRegularExpression>
#include <optional>

namespace {

using scenariotest::DumpedObject;
using scenariotest::LineStartingWith;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

class RulerScenario : public ProgramScenario {
public:
  // "Quer" opened, the steps run and the program left without saving.
  RunResult RunOnQuerAndQuit(const QString &steps) const {
    return RunOnQuer(steps + QStringLiteral("quit\nanswer no\n"));
  }

  std::optional<DumpedObject> Sprite(const QString &file, const QString &name) const {
    for (const DumpedObject &sprite : ReadObjectDump(file)) {
      if (sprite.Field(QStringLiteral("Name")) == name) {
        return sprite;
      }
    }
    return std::nullopt;
  }
};

TEST_F(RulerScenario, TwoHundredStepsDownPutTheGuideLineTwentyMillimetresDown) {
  const QString snapshot = SnapshotPath(QStringLiteral("guide-line-20mm"));
  const RunResult run = RunOnQuerAndQuit(QStringLiteral("button 429\n"
                                                        "spin 479 down 200\n"
                                                        "dump sprites ruler.txt\n"
                                                        "button 68\n"
                                                        "dump objects guide.txt\n"
                                                        "dump controls panel.txt\n"
                                                        "snap window 0 %1\n")
                                             .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString spin = LineStartingWith(ReadProgramFile(QStringLiteral("panel.txt")), QStringLiteral("479 "));
  EXPECT_TRUE(spin.contains(QStringLiteral("text=\"20.0\""))) << spin.toStdString();
  const auto objects = ReadObjectDump(QStringLiteral("guide.txt"));
  // The page's set-up records come first; the guide line is the one record of kind 20.
  std::vector<DumpedObject> lines;
  for (const DumpedObject &object : objects) {
    if (object.Number(QStringLiteral("Kind")) == 20) {
      lines.push_back(object);
    }
  }
  ASSERT_EQ(lines.size(), 1u) << ReadProgramFile(QStringLiteral("guide.txt")).toStdString();
  const DumpedObject &line = lines.front();
  EXPECT_EQ(line.Number(QStringLiteral("Kind")), 20);
  EXPECT_NEAR(line.Number(QStringLiteral("Y1")), 149.1, 0.01);
  EXPECT_DOUBLE_EQ(line.Number(QStringLiteral("Y2")), 1.0);
  // From the left margin (b 30 + 2 cells) to the right margin (b 30 + 59.4 cells - 2 cells).
  EXPECT_NEAR(line.Number(QStringLiteral("X1")), 60, 0.01);
  EXPECT_NEAR(line.Number(QStringLiteral("X2")), 891, 0.01);
  const auto ruler = Sprite(QStringLiteral("ruler.txt"), QStringLiteral("LinealW"));
  ASSERT_TRUE(ruler.has_value());
  EXPECT_NEAR(ruler->Number(QStringLiteral("Y")), 149.1, 0.01);
  EXPECT_FALSE(QImage(snapshot).isNull());
}

TEST_F(RulerScenario, TheTurnableGuideRulerKeepsItsSpotWhenParkedAndZoomed) {
  const QString shownSnapshot = SnapshotPath(QStringLiteral("turnable-ruler-shown"));
  const QString snapshot = SnapshotPath(QStringLiteral("turnable-ruler-zoomed"));
  const RunResult run = RunOnQuerAndQuit(QStringLiteral("menu 67\n"
                                                        "dump sprites shown.txt\n"
                                                        "snap window 0 %1\n"
                                                        "menu 67\n"
                                                        "dump sprites parked.txt\n"
                                                        "menu 67\n"
                                                        "dump sprites again.txt\n"
                                                        "menu 37\n"
                                                        "dump sprites zoomed.txt\n"
                                                        "snap window 0 %2\n")
                                             .arg(shownSnapshot, snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString name = QStringLiteral("HilfslinealD");
  const auto shown = Sprite(QStringLiteral("shown.txt"), name);
  const auto parked = Sprite(QStringLiteral("parked.txt"), name);
  const auto again = Sprite(QStringLiteral("again.txt"), name);
  const auto zoomed = Sprite(QStringLiteral("zoomed.txt"), name);
  ASSERT_TRUE(shown && parked && again && zoomed);
  const double x = shown->Number(QStringLiteral("X"));
  const double y = shown->Number(QStringLiteral("Y"));
  EXPECT_GT(x, 0);
  EXPECT_LT(y, 630) << "on the sheet";
  EXPECT_GT(parked->Number(QStringLiteral("X")), 891) << "parked right of the sheet";
  EXPECT_DOUBLE_EQ(again->Number(QStringLiteral("X")), x);
  EXPECT_DOUBLE_EQ(again->Number(QStringLiteral("Y")), y);
  EXPECT_NEAR(zoomed->Number(QStringLiteral("X")), 2 * x, 0.01);
  EXPECT_NEAR(zoomed->Number(QStringLiteral("Y")), 2 * y, 0.01);
  EXPECT_FALSE(QImage(shownSnapshot).isNull());
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace

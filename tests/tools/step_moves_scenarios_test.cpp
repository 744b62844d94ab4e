// The step moves as a pupil uses them: the set square nudged in exact steps before its line
// is added, and pressed against its bound and back.
#include "tests/tools/program_scenario_fixture.h"

#include <QStringList>
#include <optional>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr int kFurtherPresses = 3;
constexpr int kPressesPastTheBound = 60; // more than the sheet's height in steps of 10

class StepMoveScenario : public ProgramScenario {
public:
  // Opens the landscape assignment, starts the set square with step 9 and runs the rest.
  RunResult RunWithSetSquare(const QString &rest) {
    return RunOnQuer(QStringLiteral("button 423\n"
                                    "set 492 9\n") +
                     rest + QStringLiteral("dump seams seams.txt\nquit\nanswer no\n"));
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

TEST_F(StepMoveScenario, ThreePressesRightMoveTheNewLineByThirty) {
  QString presses;
  for (int press = 0; press < kFurtherPresses; ++press) {
    presses += QStringLiteral("button 396\n");
  }
  std::optional<double> x1[2];
  for (const bool pressed : {false, true}) {
    const RunResult run = RunWithSetSquare((pressed ? presses : QString()) +
                                           QStringLiteral("button 68\ndump objects moved.txt\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const auto objects = ReadObjectDump(QStringLiteral("moved.txt"));
    ASSERT_FALSE(objects.empty());
    x1[pressed ? 1 : 0] = objects.back().Number(QStringLiteral("X1"));
  }
  EXPECT_DOUBLE_EQ(*x1[1] - *x1[0], 30);
}

TEST_F(StepMoveScenario, TheSetSquarePressedUpStopsAndComesBackDown) {
  QString presses;
  for (int press = 0; press < kPressesPastTheBound; ++press) {
    presses += QStringLiteral("button 375\n");
  }
  const RunResult run = RunWithSetSquare(presses + QStringLiteral("dump sprites before.txt\n"
                                                                  "button 375\n"
                                                                  "dump sprites sprites.txt\n"
                                                                  "button 368\n"
                                                                  "dump sprites back.txt\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto before = Sprite(QStringLiteral("before.txt"), QStringLiteral("Geo"));
  const auto stopped = Sprite(QStringLiteral("sprites.txt"), QStringLiteral("Geo"));
  const auto back = Sprite(QStringLiteral("back.txt"), QStringLiteral("Geo"));
  ASSERT_TRUE(before && stopped && back);
  // Enough presses of 10 pixels carry it past its bound; the last ones move nothing.
  EXPECT_DOUBLE_EQ(stopped->Number(QStringLiteral("Y")), before->Number(QStringLiteral("Y")));
  EXPECT_DOUBLE_EQ(back->Number(QStringLiteral("Y")), stopped->Number(QStringLiteral("Y")) + 10);
  EXPECT_DOUBLE_EQ(back->Number(QStringLiteral("X")), stopped->Number(QStringLiteral("X")));
}

} // namespace

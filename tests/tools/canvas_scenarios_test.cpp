// The board canvas as a pupil uses it: the set square dragged before its line is drawn,
// the screenshot frame pulled up and to the left, and the board scrolled with the wheel.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QPoint>
#include <QRegularExpression>

namespace {

using scenariotest::LineStartingWith;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

double FieldOf(const QString &line, const QString &name) {
  const QRegularExpression field(QStringLiteral("\\b%1=(-?[0-9.e+-]+)").arg(name));
  return field.match(line).captured(1).toDouble();
}

class CanvasScenario : public ProgramScenario {
protected:
  void SetUp() override {
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  }
};

TEST_F(CanvasScenario, TheSetSquareDraggedBeforeItsLineIsDrawn) {
  const auto runWith = [this](const QString &drag) {
    const RunResult run = Run(QStringLiteral("menu 33\n"
                                             "answer file work/Quer.smzp\n"
                                             "button 423\n"
                                             "%1"
                                             "dump sprites sprites.txt\n"
                                             "button 68\n"
                                             "dump objects dragged.txt\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(drag));
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    return std::pair(
        LineStartingWith(ReadProgramFile(QStringLiteral("sprites.txt")), QStringLiteral("Name=Geo ")),
        ReadObjectDump(QStringLiteral("dragged.txt")));
  };
  const auto [restingSquare, restingLines] = runWith({});
  const auto [draggedSquare, draggedLines] =
      runWith(QStringLiteral("canvas down 340 300\ncanvas move 390 300\ncanvas up 390 300\n"));
  ASSERT_FALSE(restingSquare.isEmpty()) << "the set square is on the board";
  ASSERT_FALSE(draggedSquare.isEmpty());
  // (340, 300) lies inside the triangle: the drag carries it 50 pixels to the right.
  EXPECT_EQ(FieldOf(draggedSquare, QStringLiteral("X")), FieldOf(restingSquare, QStringLiteral("X")) + 50);
  EXPECT_EQ(FieldOf(draggedSquare, QStringLiteral("Y")), FieldOf(restingSquare, QStringLiteral("Y")));
  ASSERT_FALSE(restingLines.empty()) << "the set square's line was added";
  ASSERT_FALSE(draggedLines.empty());
  EXPECT_EQ(draggedLines.back().Number(QStringLiteral("X1")),
            restingLines.back().Number(QStringLiteral("X1")) + 50);
}

TEST_F(CanvasScenario, TheScreenshotFrameIsOutlinedWhileItIsPulled) {
  const QString snapshot = SnapshotPath(QStringLiteral("canvas_frame"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 116\n"
                                           "canvas down 300 300\n"
                                           "canvas move 200 250\n"
                                           "snap canvas frame.png\n"
                                           "snap window 0 %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage frame(ProgramFile(QStringLiteral("frame.png")));
  ASSERT_FALSE(frame.isNull());
  constexpr QRgb kMagenta = 0xFFFF00FFu;
  // Its four edges: from the mouse at (200, 250) to one pixel short of the press point.
  for (const QPoint p : {QPoint(200, 275), QPoint(299, 275), QPoint(250, 250), QPoint(250, 299)}) {
    EXPECT_EQ(frame.pixel(p), kMagenta) << p.x() << ", " << p.y();
  }
  EXPECT_NE(frame.pixel(250, 275), kMagenta);
  EXPECT_NE(frame.pixel(199, 275), kMagenta);
}

// The wheel scrolls the board as the desktop's wheel scrolls everywhere: turned away from the
// user up, towards the user down, by the same ten pixels for every step of a slow or a fast turn.
// The pupil first scrolls to where the mouse stands (the zoom keeps the middle of the view).
TEST_F(CanvasScenario, TheWheelScrollsTheBoardTheDesktopsWayTenPixelsAStep) {
  const int turns[] = {-1, -2, +1, +2};
  QString script = QStringLiteral("menu 33\n"
                                  "answer file work/Quer.smzp\n"
                                  "menu 38\n"
                                  "scroll 464 300 300\n"
                                  "dump controls turn0.txt\n");
  for (int turn = 1; turn <= 4; ++turn) {
    script +=
        QStringLiteral("canvas wheel 600 600 %1\ndump controls turn%2.txt\n").arg(turns[turn - 1]).arg(turn);
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The board's scroll position as "x,y" from the line of scroll area 464.
  const auto scroll = [this](int turn) {
    const QString area =
        LineStartingWith(ReadProgramFile(QStringLiteral("turn%1.txt").arg(turn)), QStringLiteral("464 "));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(" scroll=(\\d+),(\\d+)\\b")).match(area);
    EXPECT_TRUE(match.hasMatch()) << area.toStdString();
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
  };
  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE(turns[turn - 1]);
    EXPECT_EQ(scroll(turn) - scroll(turn - 1), QPoint(0, -10 * turns[turn - 1]));
  }
}

} // namespace

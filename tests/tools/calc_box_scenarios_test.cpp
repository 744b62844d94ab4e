// The calculation boxes as a pupil works them: the text and calculation bar from the menu
// "Werkzeugleisten", a task typed into the task box and taken over (drawn once, as it was
// typed), a term typed into the result box with its "=", its solution path shown in the
// solution window.
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QSet>
#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

constexpr QRgb kBoxTextBlue = 0x0000FF;
constexpr QRgb kResultPurple = 0x800080;

// The records of one kind, in list order.
std::vector<DumpedObject> BoxRecordsOfKind(const std::vector<DumpedObject> &objects, int kind) {
  std::vector<DumpedObject> found;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      found.push_back(object);
    }
  }
  return found;
}

int CountBoxTextPixels(const QImage &picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      count += (picture.pixel(x, y) & 0xFFFFFFu) == colour ? 1 : 0;
    }
  }
  return count;
}

TEST_F(ProgramScenario, ATaskTypedIntoTheTaskBoxIsTakenOverAsAHeadAndOneLine) {
  const QString snapshot = SnapshotPath(QStringLiteral("taskbox"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 443\n"
                                                 "type 12,5+3\n"
                                                 "snap canvas %1\n"
                                                 "button 68\n"
                                                 "dump objects box.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_GT(CountBoxTextPixels(QImage(snapshot), kBoxTextBlue), 0) << "the typed task in blue";
  const auto boxes = BoxRecordsOfKind(ReadObjectDump(QStringLiteral("box.txt")), K::TaskBox);
  ASSERT_EQ(boxes.size(), 2U);
  const DumpedObject &head = boxes[0];
  EXPECT_EQ(head.Integer(QStringLiteral("Id")), head.Integer(QStringLiteral("GroupId")));
  EXPECT_TRUE(head.Text().isEmpty());
  EXPECT_GT(head.Number(QStringLiteral("X2")), 0) << "the box is as wide as its task";
  const DumpedObject &line = boxes[1];
  EXPECT_EQ(line.Integer(QStringLiteral("GroupId")), head.Integer(QStringLiteral("Id")));
  EXPECT_EQ(line.Text(), QStringLiteral("12,5+3"));
  EXPECT_EQ(line.Number(QStringLiteral("X1")), head.Number(QStringLiteral("X1")));
}

// The ink of the box's text inside `area`: the pixels where blue leads, as "x,y".
QSet<QString> BoxTextInk(const QImage &picture, const QRect &area) {
  constexpr int kInkLead = 0x40;
  QSet<QString> ink;
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) >= kInkLead) {
        ink.insert(QStringLiteral("%1,%2").arg(x).arg(y));
      }
    }
  }
  return ink;
}

// A task taken over with "Übernehmen" is drawn once, as it was typed: with a decimal comma on
// the line between two cells, with brackets and operators, at "- 50 %" and at "+ 100 %".
TEST_F(ProgramScenario, AStoredTaskBoxDrawsTheInkOfTheTypedOne) {
  const struct {
    const char *Name;
    const char *Task;
  } tasks[] = {{"plain", "12+3"}, {"comma", "12,5+3"}, {"brackets", "(1,5+2)-3,25"}};
  const struct {
    int Item;
    int Factor;
  } zooms[] = {{shell::ItemNumbers::Zoom5, 1}, {shell::ItemNumbers::Zoom10, 2}};
  constexpr int kCellAtZoomFive = 15;
  constexpr QPoint kMarkerAtZoomFive(170, 92);
  constexpr QPoint kMarkerMovedAtZoomFive(300, 200);
  for (const auto &task : tasks) {
    for (const auto &zoom : zooms) {
      const QString name = QString::fromUtf8(task.Name) + QString::number(zoom.Factor);
      SCOPED_TRACE(name.toStdString());
      const QString typed = SnapshotPath(name + QStringLiteral("-typed"));
      const QString stored = SnapshotPath(name + QStringLiteral("-stored"));
      // The zoom keeps the middle of the view: the pupil scrolls to the sheet's top-left
      // corner, where the box starts. The marker is moved off the sheet's top edge, whose
      // frame the full render draws last.
      const QString move = QStringLiteral("canvas down %1 %2\ncanvas move %3 %4\ncanvas up %3 %4\n")
                               .arg(kMarkerAtZoomFive.x() * zoom.Factor)
                               .arg(kMarkerAtZoomFive.y() * zoom.Factor)
                               .arg(kMarkerMovedAtZoomFive.x() * zoom.Factor)
                               .arg(kMarkerMovedAtZoomFive.y() * zoom.Factor);
      const RunResult run = RunOnQuer(QStringLiteral("menu %1\nscroll %2 0 0\nmenu 102\nbutton 443\n")
                                          .arg(zoom.Item)
                                          .arg(shell::ControlNumbers::BoardArea) +
                                      move +
                                      QStringLiteral("type %1\nsnap canvas %2\nbutton 68\nsnap canvas %3\n"
                                                     "dump objects box.txt\nquit\nanswer no\n")
                                          .arg(QString::fromUtf8(task.Task), typed, stored));
      ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
      const auto boxes = BoxRecordsOfKind(ReadObjectDump(QStringLiteral("box.txt")), K::TaskBox);
      ASSERT_EQ(boxes.size(), 2U);
      const DumpedObject &head = boxes[0];
      // The box's cells right of the marker's, where the typed text and the stored one stand.
      const int cell = kCellAtZoomFive * zoom.Factor;
      const QRect area(static_cast<int>(head.Number(QStringLiteral("X1")) * zoom.Factor) + cell,
                       static_cast<int>(head.Number(QStringLiteral("Y1")) * zoom.Factor),
                       static_cast<int>(head.Number(QStringLiteral("X2")) * zoom.Factor) + cell, cell);
      const QSet<QString> typedInk = BoxTextInk(QImage(typed), area);
      const QSet<QString> storedInk = BoxTextInk(QImage(stored), area);
      EXPECT_GT(typedInk.size(), cell) << "the typed task in blue";
      EXPECT_EQ(QSet<QString>(storedInk).subtract(typedInk).size(), 0) << "ink the typing does not show";
      EXPECT_EQ(QSet<QString>(typedInk).subtract(storedInk).size(), 0) << "typed ink the stored box lacks";
    }
  }
}

// The result box shows the term with "·" and its result; the solution window the path with
// its "=" signs one under the other; "Übernehmen" stores the result line.
TEST_F(ProgramScenario, AResultBoxTermShowsItsResultAndItsSolutionPath) {
  const QString result = SnapshotPath(QStringLiteral("result"));
  const QString solution = SnapshotPath(QStringLiteral("solution"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 421\n"
                                                 "type 3+4x5=\n"
                                                 "snap canvas %1\n"
                                                 "button 434\n"
                                                 "snap window 11 %2\n"
                                                 "button 68\n"
                                                 "dump objects result.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(result, solution));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_GT(CountBoxTextPixels(QImage(result), kResultPurple), 0) << "the result line in purple";
  const QImage path(solution);
  ASSERT_FALSE(path.isNull());
  EXPECT_GT(CountBoxTextPixels(path, kBoxTextBlue), 0) << "the solution path";
  const auto lines = BoxRecordsOfKind(ReadObjectDump(QStringLiteral("result.txt")), K::ResultBox);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1].Text(), QString::fromUtf8("3+4·5=23"));
  EXPECT_EQ(lines[1].Integer(QStringLiteral("Colour")), 0x800080);
}

} // namespace

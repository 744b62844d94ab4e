// The Actionbox as a pupil works it: a task typed into the box and "=", every entry typed
// into the answer bar and taken with Return, the box taken over with "Übernehmen", and the
// stored box drawn the same after the worksheet was saved and opened again.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;
namespace C = shell::ControlNumbers;

// The text and calculation bar, the Actionbox tool, and its marker dragged onto the sheet.
const QString kActionBoxStart =
    QStringLiteral("menu 102\nbutton 414\ncanvas down 170 92\ncanvas move 200 150\n"
                   "canvas move 300 200\ncanvas up 300 200\n");

// The records keep the order of the dump, which ExpectOneActionBoxGroup relies on to find the head
// first.
std::vector<DumpedObject> ActionBoxRecords(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> found;
  std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
               [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::ActionBox; });
  return found;
}

// A record whose Id equals its GroupId is the head of a group and is left out; the texts of the
// others follow in the order of the records.
QStringList ActionBoxCellTexts(const std::vector<DumpedObject> &records) {
  QStringList texts;
  for (const DumpedObject &record : records) {
    if (record.Integer(QStringLiteral("Id")) != record.Integer(QStringLiteral("GroupId"))) {
      texts << record.Text();
    }
  }
  return texts;
}

// A picture that failed to load has no width or height, so it counts 0 and fails the callers'
// check for more than 0.
int ActionBoxBluePixels(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      // Only strong blue counts: blue above 192 with red and green both below 64. Pure blue (0, 0,
      // 255) adds 1; white (255, 255, 255) adds 0, because its red and green are too high. The
      // condition is evaluated as a whole before the choice of 1 or 0.
      count += qBlue(pixel) > 0xC0 && qRed(pixel) < 0x40 && qGreen(pixel) < 0x40 ? 1 : 0;
    }
  }
  return count;
}

// One group: the head first, then its cells, each in the head's group.
void ExpectOneActionBoxGroup(const std::vector<DumpedObject> &records) {
  // front() below needs a record, so an empty list ends the check here.
  ASSERT_FALSE(records.empty());
  const int head = records.front().Integer(QStringLiteral("Id"));
  EXPECT_EQ(records.front().Integer(QStringLiteral("GroupId")), head);
  for (const DumpedObject &record : records) {
    EXPECT_EQ(record.Integer(QStringLiteral("GroupId")), head);
  }
}

// Works 75-32 from the units to the tens: 5-2 gives the entry 3, then 7-3 gives the 4. The canvas
// is snapped before button 68, so the blue figures are those of the box still being worked, while
// the object dump after it shows the records the box has become.
TEST_F(ProgramScenario, ASubtractionWorkedInTheActionboxIsTakenOverAsOneGroup) {
  const QString snapshot = SnapshotPath(QStringLiteral("minus"));
  const RunResult run = RunOnQuer(kActionBoxStart + QStringLiteral("type 75-32=\n"
                                                                   "set 504 3\n"
                                                                   "key return\n"
                                                                   "set 504 4\n"
                                                                   "key return\n"
                                                                   "snap canvas %1\n"
                                                                   "button 68\n"
                                                                   "dump objects minus.txt\n"
                                                                   "quit\n"
                                                                   "answer no\n")
                                                        .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_GT(ActionBoxBluePixels(QImage(snapshot)), 0) << "the box's figures in blue";
  const auto records = ActionBoxRecords(ReadObjectDump(QStringLiteral("minus.txt")));
  ExpectOneActionBoxGroup(records);
  const QStringList cells = ActionBoxCellTexts(records);
  // Asks only that each text is present: the two numbers, the sign and the two entered digits.
  // Further cells or another order would not fail the test.
  for (const char *text : {"75", "-", "32", "3", "4"}) {
    EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << text << " in " << cells.join(u' ').toStdString();
  }
}

// Works 8:4 to its end: the quotient 2, then the product 2·4 = 8, then the remainder 8-8 = 0. The
// controls are dumped twice, once right after the task is typed and once after the last entry, so
// that the canvas widths of the two moments can be compared.
TEST_F(ProgramScenario, AFinishedDivisionSaysSoAndReturnsTheBoardToNormalZoom) {
  const QString snapshot = SnapshotPath(QStringLiteral("divide"));
  const RunResult run = RunOnQuer(kActionBoxStart + QStringLiteral("type 8:4=\n"
                                                                   "dump controls zoom10.txt\n"
                                                                   "set 508 2\n"
                                                                   "key return\n"
                                                                   "set 504 8\n"
                                                                   "key return\n"
                                                                   "set 504 0\n"
                                                                   "key return\n"
                                                                   "snap window 0 %1\n"
                                                                   "dump controls divide.txt\n"
                                                                   "dump sprites sprites.txt\n"
                                                                   "quit\n"
                                                                   "answer no\n")
                                                        .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray controls = ReadProgramFile(QStringLiteral("divide.txt"));
  // The finished task must leave no earlier entry standing in these fields.
  for (const int field : {C::AnswerField, C::QuotientDigitField, C::PartialDividendField}) {
    const QString line = scenariotest::ControlLine(controls, field);
    EXPECT_TRUE(line.contains(QStringLiteral("text=\"\""))) << line.toStdString();
  }
  for (const int hidden : {C::AnswerField, C::DivisionRow}) {
    const QString line = scenariotest::ControlLine(controls, hidden);
    EXPECT_TRUE(line.contains(QStringLiteral("hidden=1"))) << line.toStdString();
  }
  // The board is back at zoom 5: the canvas is smaller than at zoom 10.
  const auto canvasWidth = [](const QByteArray &dump) {
    const QString line = scenariotest::ControlLine(dump, C::BoardCanvas);
    // Takes what follows "bounds=" and from it the third value between commas, counted from 0 as
    // 2. With bounds=10,20,300,200 the sections are 10, 20, 300 and 200, and the result is 300.
    return line.section(QStringLiteral("bounds="), 1).section(u',', 2, 2).toInt();
  };
  EXPECT_LT(canvasWidth(controls), canvasWidth(ReadProgramFile(QStringLiteral("zoom10.txt"))));
  EXPECT_TRUE(ReadProgramFile(QStringLiteral("sprites.txt")).contains("Actionbox"));
  // A null image would mean that the window's snapshot was not written or cannot be read as a
  // picture.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

// The status bar says "Aufgabe gelöst" only when the task was worked to its end: a pupil
// who leaves a task unfinished for the cursor tool, or for another tool, is not told so.
TEST_F(ProgramScenario, OnlyAFinishedTaskIsReportedSolved) {
  struct Case {
    const char *Name;
    const char *Steps;
    bool Solved;
  };
  // The same subtraction is stopped at different points: after both digits, after the 3 alone, and
  // before any digit. The third case types no task at all. Only the first has every entry 75-32
  // needs, so only it expects the message.
  const Case cases[] = {
      {"worked to its end", "type 75-32=\nset 504 3\nkey return\nset 504 4\nkey return\n", true},
      {"left for the cursor tool", "type 75-32=\nset 504 3\nkey return\nbutton 419\n", false},
      {"left before the task was typed", "button 419\n", false},
      {"left for the task box", "type 75-32=\nbutton 443\n", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts the program and the tool anew, so a message from one case cannot show up in
    // the status of the next.
    const RunResult run = RunOnQuer(kActionBoxStart + QString::fromLatin1(c.Steps) +
                                    QStringLiteral("dump status status.txt\nquit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QString status = QString::fromUtf8(ReadProgramFile(QStringLiteral("status.txt")));
    // Comparing with Solved checks both directions: the message must appear in the finished case
    // and must be absent in the others.
    EXPECT_EQ(status.contains(QStringLiteral("Aufgabe gelöst")), c.Solved) << status.toStdString();
  }
}

// One task per operator from typing to "Übernehmen"; saved, and opened again in a new run,
// the box is drawn as before.
struct ActionBoxDoneTask {
  // Name also goes into the snapshot names, so it has to differ between tasks. Typed leaves out
  // the "=", which the script adds. Cells holds texts that must occur in the box, not its full
  // content.
  const char *Name;
  const char *Typed;
  const char *Steps; // the pupil's entries, each followed by Return
  std::vector<const char *> Cells;
};

// Each task takes two runs. The first works it, dumps the records, saves and snaps the canvas; the
// second opens the saved file, then dumps and snaps again. Texts and pixels are then compared
// between the runs.
TEST_F(ProgramScenario, EveryOperatorRunsToUebernehmenAndIsDrawnTheSameWhenOpenedAgain) {
  // The entries follow written arithmetic. Plus: 7+8 = 15, write 5, carry 1, then 5+6+1 = 12.
  // Minus: 2 becomes 12 and the tens 5 become 4, then 12-8 = 4 and 4-3 = 1. Times: 34·1 gives 4
  // and 3, 34·2 gives 8 and 6, and adding 340+68 gives 8, then 4+6 = 10 as 0 carry 1, then 3+1 =
  // 4. Divide: 15 holds 12 once, leaving 3; with the 6 brought down, 36 holds it 3 times, leaving
  // 0.
  const ActionBoxDoneTask tasks[] = {
      {"plus",
       "57+68",
       "set 504 15\nkey return\nset 503 5\nset 501 1\nkey return\nset 504 12\nkey return\n",
       {"57", "+", "68", "5", "1", "12"}},
      {"minus",
       "52-38",
       "set 518 12\nset 505 4\nkey return\nset 504 4\nkey return\nset 504 1\nkey return\n",
       {"52", "-", "38", "12", "4", "/", "1"}},
      {"times",
       "34x12",
       "set 504 4\nkey return\nset 504 3\nkey return\nset 504 8\nkey return\nset 504 6\nkey return\n"
       "set 504 8\nkey return\nset 504 10\nkey return\nset 503 0\nset 501 1\nkey return\n"
       "set 504 4\nkey return\n",
       {"34·12", "4", "3", "8", "6", "0", "1"}},
      {"divide",
       "156:12",
       "set 502 15\nset 508 1\nkey return\nset 504 2\nkey return\nset 504 1\nkey return\n"
       "set 504 3\nkey return\nset 504 6\nkey return\nset 508 3\nkey return\nset 504 6\nkey return\n"
       "set 504 3\nkey return\nset 504 0\nkey return\n",
       {"156:12=", "1", "2", "3", "6", "0"}},
  };
  for (const ActionBoxDoneTask &task : tasks) {
    SCOPED_TRACE(task.Name);
    const QString name = QString::fromUtf8(task.Name);
    const QString worked = SnapshotPath(name + QStringLiteral("-worked"));
    const QString opened = SnapshotPath(name + QStringLiteral("-opened"));
    // The last arg() belongs to the final literal alone, so its %1 is the snapshot path, while %1
    // and %2 of the literal before it are the task and its entries.
    const RunResult run = RunOnQuer(
        kActionBoxStart +
        QStringLiteral("type %1=\n%2").arg(QString::fromUtf8(task.Typed), QString::fromUtf8(task.Steps)) +
        QStringLiteral("button 68\n"
                       "dump objects worked.txt\n"
                       "dump seams seams.txt\n"
                       "menu 30\n"
                       "snap canvas %1\n"
                       "quit\n"
                       "answer no\n")
            .arg(worked));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const auto records = ActionBoxRecords(ReadObjectDump(QStringLiteral("worked.txt")));
    ExpectOneActionBoxGroup(records);
    const QStringList cells = ActionBoxCellTexts(records);
    for (const char *text : task.Cells) {
      EXPECT_TRUE(cells.contains(QString::fromUtf8(text)))
          << text << " in " << cells.join(u' ').toStdString();
    }

    // This script has no kActionBoxStart and types nothing, so a box found in this run comes from
    // the opened file.
    const RunResult again = Run(QStringLiteral("menu 33\n"
                                               "answer file work/Quer.smzp\n"
                                               "dump objects opened.txt\n"
                                               "snap canvas %1\n"
                                               "quit\n"
                                               "answer no\n")
                                    .arg(opened));
    ASSERT_EQ(again.ExitCode, 0) << again.Errors.toStdString();
    const auto reopened = ActionBoxRecords(ReadObjectDump(QStringLiteral("opened.txt")));
    // Stricter than the check above: the same texts, as many of them and in the same order as
    // before saving.
    EXPECT_EQ(ActionBoxCellTexts(reopened), cells);
    const QImage before(worked);
    const QImage after(opened);
    ASSERT_FALSE(before.isNull());
    // Guards the comparison below, which two pictures both lacking the box would pass as well.
    EXPECT_GT(ActionBoxBluePixels(after), 0) << ReadProgramFile(QStringLiteral("worked.txt")).toStdString()
                                             << ReadProgramFile(QStringLiteral("sprites.txt")).toStdString();
    // The box's area: the tape measures stand where the view was scrolled to, and the
    // calculation scrolls the view to keep its box in sight.
    const DumpedObject &head = records.front();
    // QRectF takes a corner, a width and a height, so X2 and Y2 are used here as the box's size.
    // toAlignedRect rounds outwards to whole pixels: a left edge of 10.4 with a width of 20.2
    // reaches 30.6 and becomes 10 to 31, so pixels the edge covers in part are compared too.
    const QRect box = QRectF(head.Number(QStringLiteral("X1")), head.Number(QStringLiteral("Y1")),
                             head.Number(QStringLiteral("X2")), head.Number(QStringLiteral("Y2")))
                          .toAlignedRect();
    EXPECT_EQ(before.copy(box), after.copy(box)) << "the stored box is drawn as it was drawn before saving";
  }
}

} // namespace

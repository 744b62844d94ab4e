// Found objects taken up as a pupil works them: a text box found with the eraser's search is
// opened with the hammer, typed anew and accepted, leaving one text box with the new line;
// a 50-cent piece found and changed gives two 20-cent and one 10-cent piece, and undo brings
// the 50-cent piece back where it lay.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// Value holds a code for the piece and not its worth in cents: 6 is the 50-cent piece, as 5 is 20
// cent and 4 is 10 cent in the change expected below.
constexpr int kFoundFiftyCent = 6;
const QString kFoundFiftyCentPicture = QStringLiteral("Gfx/Geldscheine/Muenze Cent 50.png");

// Returns copies in dump order, so a caller may pass a temporary dump and may rely on positions,
// as the task box test does when it reads the head first and the lines after it.
std::vector<DumpedObject> FoundRecordsOfKind(const std::vector<DumpedObject> &objects, std::uint8_t kind) {
  std::vector<DumpedObject> found;
  std::ranges::copy_if(objects, std::back_inserter(found), [kind](const DumpedObject &object) {
    return object.Integer(QStringLiteral("Kind")) == kind;
  });
  return found;
}

// One text box whose head covers canvas point (120, 90) at zoom level 5.
scenariotest::ScenarioAssignment FoundTextBoxPage() {
  // A box is a group of records: the head has an Id equal to its GroupId, here 100, and the text
  // line has its own Id, 101, under the same GroupId. The reopening test counts heads by that
  // rule.
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  shell::DrawingObject head;
  head.Id = 100;
  head.GroupId = 100;
  head.Kind = K::TextBox;
  head.X1 = 100;
  head.Y1 = 80;
  head.X2 = 120;
  head.Y2 = 30;
  head.X3 = 12;
  head.Text = QStringLiteral("Courier New");
  // Copying the head gives the line its kind, group and position; whatever must differ has to be
  // set after the copy.
  shell::DrawingObject line = head;
  line.Id = 101;
  line.Text = QStringLiteral("Zeile alt");
  // The copy also carries the head's 120, 30 and 12, which belong to the head alone, so they are
  // cleared for the line.
  line.X2 = line.Y2 = line.X3 = 0;
  assignment.Objects = {head, line};
  return assignment;
}

// One 50-cent piece lying at (200, 150).
scenariotest::ScenarioAssignment FoundMoneyPage() {
  // The piece is a group of its own, with Id and GroupId both 100. Its corner at (200, 150) and
  // its 60 by 60 extent put the test's click at (210, 160) 10 units inside it on both axes.
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  shell::DrawingObject piece;
  piece.Id = 100;
  piece.GroupId = 100;
  piece.Kind = K::MoneyPiece;
  piece.X1 = 200;
  piece.Y1 = 150;
  piece.X2 = 60;
  piece.Y2 = 60;
  piece.Value = kFoundFiftyCent;
  piece.Text = kFoundFiftyCentPicture;
  assignment.Objects = {piece};
  return assignment;
}

// One task box at (100, 120) with two lines.
scenariotest::ScenarioAssignment FoundTaskBoxPage() {
  // The head has no text of its own, which is why its entry in the expected records ends with a
  // bare colon. Both lines share its GroupId 100 and take the Ids 101 and 102.
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  shell::DrawingObject head;
  head.Id = 100;
  head.GroupId = 100;
  head.Kind = K::TaskBox;
  head.X1 = 100;
  head.Y1 = 120;
  head.X2 = 60;
  head.Y2 = 30;
  shell::DrawingObject first = head;
  first.Id = 101;
  first.X2 = first.Y2 = 0;
  first.Text = QStringLiteral("12+34=");
  // Copied from the first line and not from the head, so the extent is already zero. Only the Id,
  // the text and the height on the page change: 135 is 15 below the first line, half of the head's
  // 30.
  shell::DrawingObject second = first;
  second.Id = 102;
  second.Y1 = 135;
  second.Text = QStringLiteral("5+6=");
  assignment.Objects = {head, first, second};
  return assignment;
}

// The task box's records as "Id:Suppressed:Text".
QStringList ReopenedTaskBoxRecords(const std::vector<DumpedObject> &objects) {
  // Suppressed is 1 while a record is hidden and 0 while it shows, so a hidden first line reads
  // "101:1:12+34=". Records come in dump order, which the expected lists depend on.
  QStringList records;
  for (const DumpedObject &record : FoundRecordsOfKind(objects, K::TaskBox)) {
    records << QStringLiteral("%1:%2:%3")
                   .arg(record.Field(QStringLiteral("Id")), record.Field(QStringLiteral("Suppressed")),
                        record.Text());
  }
  return records;
}

// Prepares the storage folder and personal data only; each test writes its own assignment before
// it runs the program, since the pages differ.
class FoundObjectScenario : public ProgramScenario {
protected:
  void SetUp() override {
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
  }
};

// The click at (120, 90) finds the box, button 109 opens it for editing, the new text is set in
// control 199 and button 68 accepts it. The dump comes after accepting, so it must hold the new
// box and nothing of the old one.
TEST_F(FoundObjectScenario, AFoundTextBoxIsTypedAnewAndReplacesTheOldOne) {
  WriteAssignment(QStringLiteral("Textbox"), FoundTextBoxPage());
  const QString snapshot = SnapshotPath(QStringLiteral("text-box-found"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Textbox.smzp\n"
                                           "button 442\n"
                                           "select 144 1\n"
                                           "canvas down 120 90\n"
                                           "canvas up 120 90\n"
                                           "snap window %1\n"
                                           "button 109\n"
                                           "set 199 Zeile neu\n"
                                           "button 68\n"
                                           "dump objects text.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> boxes =
      FoundRecordsOfKind(ReadObjectDump(QStringLiteral("text.txt")), K::TextBox);
  QStringList lines;
  int heads = 0;
  for (const DumpedObject &record : boxes) {
    EXPECT_NE(record.Integer(QStringLiteral("Id")), 100) << "the old head is gone";
    EXPECT_NE(record.Integer(QStringLiteral("Id")), 101) << "the old line is gone";
    // Only a head has an Id equal to its GroupId; every other record of the box is a text line.
    // The new Ids are not known beforehand, so this rule sorts the records without them.
    if (record.Integer(QStringLiteral("Id")) == record.Integer(QStringLiteral("GroupId"))) {
      ++heads;
    } else {
      lines << record.Text();
    }
  }
  // One head means one box: a second would show that the accepted text was stored as a further
  // box.
  EXPECT_EQ(heads, 1);
  // The reopened frame is narrow: the editor wraps the text, and the box stores it in the
  // lines the editor shows.
  EXPECT_EQ(lines.join(u' '), QStringLiteral("Zeile neu")) << lines.join(u'|').toStdString();
}

// Two dumps from a single run are compared, one after the exchange and one after the undo, so the
// undo works on the live history of that run.
TEST_F(FoundObjectScenario, AFoundFiftyCentPieceIsChangedAndUndoBringsItBackInPlace) {
  WriteAssignment(QStringLiteral("Geld"), FoundMoneyPage());
  const QString snapshot = SnapshotPath(QStringLiteral("money-lifted"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Geld.smzp\n"
                                           "button 442\n"
                                           "select 144 21\n"
                                           "canvas down 210 160\n"
                                           "canvas up 210 160\n"
                                           "snap window %1\n"
                                           "button 66\n"
                                           "dump objects change.txt\n"
                                           "button 122\n" // the exchange is one undo step
                                           "dump objects back.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  QList<double> change;
  for (const DumpedObject &piece :
       FoundRecordsOfKind(ReadObjectDump(QStringLiteral("change.txt")), K::MoneyPiece)) {
    change << piece.Number(QStringLiteral("Value"));
  }
  // Sorted because the order in which the new pieces are stored does not matter here. The codes 4,
  // 5, 5 stand for 10 + 20 + 20 = 50 cent, so the worth is kept.
  std::ranges::sort(change);
  EXPECT_EQ(change, (QList<double>{4, 5, 5})); // 10 cent and twice 20 cent
  const std::vector<DumpedObject> back =
      FoundRecordsOfKind(ReadObjectDump(QStringLiteral("back.txt")), K::MoneyPiece);
  // A single record shows that undo also took away the three smaller pieces. The check must stop
  // the test on failure, as front() on an empty vector is undefined.
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back.front().Number(QStringLiteral("Value")), kFoundFiftyCent);
  EXPECT_EQ(back.front().Number(QStringLiteral("X1")), 200);
  EXPECT_EQ(back.front().Number(QStringLiteral("Y1")), 150);
}

// The hammer on a found task box opens it in the task-box tool with the box hidden;
// "Abbrechen" shows it again as it was, and "Übernehmen" without a change stores it back at
// its place under new ids.
TEST_F(FoundObjectScenario, AReopenedTaskBoxShowsAgainOnCancelAndIsStoredBackInPlace) {
  WriteAssignment(QStringLiteral("Aufgabe"), FoundTaskBoxPage());
  // The steps that find and reopen the box are used twice in one run, since after the cancel the
  // box has to be found again before it can be committed.
  const QString find = QStringLiteral("button 442\n"
                                      "select 144 3\n"
                                      "canvas down 110 125\n"
                                      "canvas up 110 125\n"
                                      "button 109\n");
  const QString snapshot = SnapshotPath(QStringLiteral("task-box-reopened"));
  // The arg call binds only to the literal it follows, because a member call comes before the +
  // operator; the %1 must therefore stay in that middle part.
  const RunResult run = Run(QStringLiteral("menu 33\nanswer file work/Aufgabe.smzp\n") + find +
                            QStringLiteral("snap window %1\n"
                                           "dump objects reopened.txt\n"
                                           "button 69\n"
                                           "dump objects cancelled.txt\n")
                                .arg(snapshot) +
                            find +
                            QStringLiteral("button 68\n"
                                           "dump objects committed.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // While the box is open all three of its records are still in the assignment, only suppressed,
  // so a cancel has something to bring back.
  EXPECT_EQ(
      ReopenedTaskBoxRecords(ReadObjectDump(QStringLiteral("reopened.txt"))),
      (QStringList{QStringLiteral("100:1:"), QStringLiteral("101:1:12+34="), QStringLiteral("102:1:5+6=")}));
  // After the cancel the Ids and texts are the same as before and only the flag has gone from 1 to
  // 0: the old records were shown again, not replaced.
  EXPECT_EQ(
      ReopenedTaskBoxRecords(ReadObjectDump(QStringLiteral("cancelled.txt"))),
      (QStringList{QStringLiteral("100:0:"), QStringLiteral("101:0:12+34="), QStringLiteral("102:0:5+6=")}));
  const std::vector<DumpedObject> committed =
      FoundRecordsOfKind(ReadObjectDump(QStringLiteral("committed.txt")), K::TaskBox);
  // Three records mean the old box was replaced and not doubled. The count also guards the indexed
  // reads below.
  ASSERT_EQ(committed.size(), 3U);
  // The page used the Ids 100 to 102, so a greater one proves that the head was stored anew even
  // though nothing was edited.
  EXPECT_GT(committed.front().Integer(QStringLiteral("Id")), 102);
  EXPECT_EQ(committed.front().Number(QStringLiteral("X1")), 100);
  EXPECT_EQ(committed.front().Number(QStringLiteral("Y1")), 120);
  EXPECT_EQ(committed[1].Text(), QStringLiteral("12+34="));
  EXPECT_EQ(committed[2].Text(), QStringLiteral("5+6="));
}

} // namespace

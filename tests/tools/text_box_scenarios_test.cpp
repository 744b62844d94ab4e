// The board text box as a pupil uses it: the tool started from its button, a word typed, a
// perimeter symbol chosen from the text popup of a right click (it stands in front, where the
// caret was),
// "Übernehmen", and the page holds one text box of one line.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

class TextBoxScenario : public ProgramScenario {};

TEST_F(TextBoxScenario, AWordWithASymbolInFrontIsCommittedAsOneTextBox) {
  const QString open = SnapshotPath(QStringLiteral("text-box-open"));
  const QString turned = SnapshotPath(QStringLiteral("text-box-turned"));
  const QString committed = SnapshotPath(QStringLiteral("text-box-committed"));
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "set 199 Dreieck\n"
                                                 "right\n"
                                                 "menu 343\n"
                                                 "snap window 0 %1\n"
                                                 "set 491 90\n"
                                                 "snap canvas %2\n"
                                                 "set 491 0\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "snap canvas %3\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(open, turned, committed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> objects = ReadObjectDump(QStringLiteral("text.txt"));
  std::vector<DumpedObject> boxes;
  std::ranges::copy_if(objects, std::back_inserter(boxes),
                       [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::TextBox; });
  ASSERT_EQ(boxes.size(), 2u) << ReadProgramFile(QStringLiteral("text.txt")).toStdString();
  EXPECT_EQ(boxes[0].Integer(QStringLiteral("Id")), boxes[0].Integer(QStringLiteral("GroupId")));
  EXPECT_EQ(boxes[0].Text(), "Courier New");
  EXPECT_EQ(boxes[1].Integer(QStringLiteral("GroupId")), boxes[0].Integer(QStringLiteral("Id")));
  EXPECT_EQ(boxes[1].Text(), "U\u11B7Dreieck");
  EXPECT_EQ(boxes[1].Integer(QStringLiteral("IntParam")), 0);
  for (const QString &snapshot : {open, turned, committed}) {
    EXPECT_FALSE(QImage(snapshot).isNull()) << snapshot.toStdString();
  }
}

// The keyboard goes to the editor as soon as the tool starts: the keys typed after the
// click on the tool, with no click into the box, are the text of the box, the space too.
TEST_F(TextBoxScenario, KeysTypedRightAfterTheToolStartsAreTheTextOfTheBox) {
  const QString typed = SnapshotPath(QStringLiteral("text-box-typed"));
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "keys Ab c\n"
                                                 "snap window 0 %1\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(typed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> objects = ReadObjectDump(QStringLiteral("text.txt"));
  std::vector<DumpedObject> lines;
  std::ranges::copy_if(objects, std::back_inserter(lines), [](const DumpedObject &o) {
    return o.Integer(QStringLiteral("Kind")) == K::TextBox &&
           o.Integer(QStringLiteral("Id")) != o.Integer(QStringLiteral("GroupId"));
  });
  ASSERT_EQ(lines.size(), 1u) << ReadProgramFile(QStringLiteral("text.txt")).toStdString();
  EXPECT_EQ(lines[0].Text(), "Ab c");
}

// A line longer than the frame is wide wraps in the editor while it is typed; the box stores
// the lines as the editor shows them, each word once and in order, so that the board draws
// them inside the frame and not as one line running out beside it.
TEST_F(TextBoxScenario, ALineThatWrapsInTheEditorIsStoredAsTheLinesShown) {
  const QString typedPicture = SnapshotPath(QStringLiteral("text-box-wrapped"));
  const QString committed = SnapshotPath(QStringLiteral("text-box-wrapped-committed"));
  const QString sentence = QStringLiteral("Ein Dreieck hat drei Ecken und drei Seiten");
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "keys %1\\rEnde\n"
                                                 "snap window 0 %2\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "snap window 0 %3\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(sentence, typedPicture, committed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  QStringList lines;
  for (const DumpedObject &o : ReadObjectDump(QStringLiteral("text.txt"))) {
    if (o.Integer(QStringLiteral("Kind")) == K::TextBox &&
        o.Field(QStringLiteral("Id")) != o.Field(QStringLiteral("GroupId"))) {
      lines << o.Text();
    }
  }
  ASSERT_GT(lines.size(), 2) << "the sentence wraps in the frame: " << lines.join(u'|').toStdString();
  EXPECT_EQ(lines.back(), QStringLiteral("Ende"));
  EXPECT_EQ(lines.mid(0, lines.size() - 1).join(u' '), sentence) << lines.join(u'|').toStdString();
}

} // namespace

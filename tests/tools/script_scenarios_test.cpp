// Writing a script as a teacher does: a chapter and a text from the script tool bar, the
// text deleted with the marker bar and taken back with the undo button.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// The tests here drive the whole program with a text of commands, one to a line, and judge it
// afterwards by its exit code and the files the commands wrote. The storage folder, the personal
// data and the assignment are written before the run, because the commands open the assignment by
// its file name. Dumps taken between the commands record the state after a step, so that one run
// can show a text written, deleted and taken back.
constexpr int kScriptTextKind = 102;

// Copies the matching records in list order, which lets a caller take the first as a text's head
// and the next as its line. Both carry the same kind, so one text of one line gives two records.
std::vector<DumpedObject> TextRecords(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> texts;
  std::ranges::copy_if(objects, std::back_inserter(texts), [](const DumpedObject &o) {
    return o.Integer(QStringLiteral("Kind")) == kScriptTextKind;
  });
  return texts;
}

TEST_F(ProgramScenario, OpeningAScriptShowsTheScriptToolBarInsteadOfTheTechnicalDrawingBar) {
  RecordStorageFolder();
  WritePersonalData();
  // The name given here becomes the file name that the "answer file" command opens, so the two
  // must agree.
  WriteAssignment(QStringLiteral("Script"), scenariotest::ScriptAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Script.smzp\n"
                                           "dump controls controls.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  // The blanks around the field make the match a whole one: the text "hidden=0" inside a longer
  // name or number would not count.
  EXPECT_TRUE(scenariotest::ControlLine(controls, shell::ControlNumbers::ScriptToolBar)
                  .contains(QStringLiteral(" hidden=0 ")));
  EXPECT_TRUE(scenariotest::ControlLine(controls, shell::ControlNumbers::TechDrawingToolBar)
                  .contains(QStringLiteral(" hidden=1 ")));
  // The tool row's title names the other bars only: it gives way with them.
  EXPECT_TRUE(scenariotest::ControlLine(controls, shell::ControlNumbers::ToolBarTitle)
                  .contains(QStringLiteral(" hidden=1 ")))
      << scenariotest::ControlLine(controls, shell::ControlNumbers::ToolBarTitle).toStdString();
}

TEST_F(ProgramScenario, AChapterAndATextAreWrittenDeletedAndTakenBack) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Script"), scenariotest::ScriptAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("script"));
  // "set 199" fills in the words and "button 68" takes them, so it has to follow both times. The
  // three dumps stand after the writing, after the deletion with button 88 and after the undo with
  // button 122.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Script.smzp\n"
                                           "button 574\n"
                                           "set 199 Einleitung\n"
                                           "button 68\n"
                                           "button 577\n"
                                           "set 199 Hallo Welt\n"
                                           "button 68\n"
                                           "snap canvas %1\n"
                                           "dump objects script.txt\n"
                                           "button 88\n"
                                           "dump objects deleted.txt\n"
                                           "button 122\n"
                                           "dump objects back.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_FALSE(QImage(snapshot).isNull());
  const auto written = ReadObjectDump(QStringLiteral("script.txt"));
  // Kind and text are asked of the same record, because the chapter's head has the chapter's kind
  // too but is not the record looked for.
  const auto chapter = std::ranges::find_if(written, [](const DumpedObject &o) {
    return o.Integer(QStringLiteral("Kind")) == 100 && o.Text() == QStringLiteral("Einleitung");
  });
  EXPECT_NE(chapter, written.end());
  const auto texts = TextRecords(written);
  // This stops the test on a wrong count, since the next check reads the second record by its
  // index.
  ASSERT_EQ(texts.size(), 2U) << "the text's head and its line";
  EXPECT_EQ(texts[1].Text(), QStringLiteral("Hallo Welt"));
  // A deletion leaves the records in the list and marks them, so head and line are still found
  // here. The loop may run over this call's result because TextRecords returns copies; a view into
  // the dump would outlive the temporary it points to.
  for (const DumpedObject &text : TextRecords(ReadObjectDump(QStringLiteral("deleted.txt")))) {
    EXPECT_EQ(text.Integer(QStringLiteral("Suppressed")), 1) << "the text deleted";
  }
  // One press of the undo button has to clear the mark on the head as well as on the line.
  for (const DumpedObject &text : TextRecords(ReadObjectDump(QStringLiteral("back.txt")))) {
    EXPECT_EQ(text.Integer(QStringLiteral("Suppressed")), 0) << "the text back";
  }
}

} // namespace

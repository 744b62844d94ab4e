// Pages and layers as a user works them: a page copied and deleted, a new page added and left
// for the first one, a line drawn on a new layer and the layer deleted.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>

namespace pagesscenariotest {
namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

namespace K = shell::ObjectKindCodes;
namespace Papers = shell::PaperStyleCodes;

constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFFF0000u);

// The matching records keep their order in the dump, which the page-copy test relies on when it
// pairs the records of two pages by index.
std::vector<DumpedObject> OnPage(const std::vector<DumpedObject> &objects, int page) {
  std::vector<DumpedObject> found;
  std::ranges::copy_if(objects, std::back_inserter(found),
                       [page](const DumpedObject &o) { return o.Integer(QStringLiteral("Page")) == page; });
  return found;
}

// The fields of a record that a copy keeps: all but its ids and its page.
QString Content(const DumpedObject &object) {
  // The fields are joined in the order the dump lists them, so two results are equal only when
  // both records have the same fields, in the same order, with the same values. The layer, the
  // colour and the coordinates all take part in the comparison.
  QStringList fields;
  for (const auto &[name, value] : object.Fields) {
    if (name != QStringLiteral("Id") && name != QStringLiteral("GroupId") && name != QStringLiteral("Page")) {
      fields << name + u'=' + value;
    }
  }
  return fields.join(u' ');
}

// A level line from x 100 to x 400 at height y. A line left at page 0 is expected to turn up in
// the dump on page 1, which is why the tests pass a page only for a line meant for a later one.
shell::DrawingObject Line(float y, int page = 0) {
  shell::DrawingObject line;
  line.Kind = K::ThinLine;
  line.X1 = 100;
  line.Y1 = y;
  line.X2 = 400;
  line.Y2 = y;
  line.Colour = kBlue;
  line.Page = page;
  return line;
}

// Menu 280 copies page 1 of a two-page worksheet, and the copy is looked for on page 3, behind the
// existing pages. Menu 203, answered with yes, deletes it again. The objects are dumped once
// between the two steps and once after them, so that the copy can be compared before it is gone.
TEST_F(ProgramScenario, ACopiedPageMatchesTheFirstWithNewIdsAndDeletingItLeavesTwoPages) {
  RecordStorageFolder();
  WritePersonalData();
  scenariotest::ScenarioAssignment two = scenariotest::QuerAssignment();
  two.Title = QStringLiteral("Zwei");
  two.PageCount = 2;
  // Page 1 gets two lines and page 2 only one, so a copy taken from the wrong page would differ in
  // its number of records.
  two.Objects = {Line(100), Line(150), Line(200, 2)};
  WriteAssignment(QStringLiteral("Zwei"), two);
  const QString snapshot = SnapshotPath(QStringLiteral("pages"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Zwei.smzp\n"
                                           "menu 280\n"
                                           "dump objects dup.txt\n"
                                           "menu 203\n"
                                           "answer yes\n"
                                           "dump controls pages.txt\n"
                                           "dump objects after.txt\n"
                                           "snap window 0 %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto dumped = ReadObjectDump(QStringLiteral("dup.txt"));
  const auto first = OnPage(dumped, 1);
  const auto copy = OnPage(dumped, 3);
  // The loop below indexes both lists with the same i, so their sizes have to agree before it
  // runs.
  ASSERT_EQ(copy.size(), first.size()) << ReadProgramFile(QStringLiteral("dup.txt")).toStdString();
  // Besides fixing the count, this makes sure that page 1 is not empty, since first.back() is
  // called on it below.
  ASSERT_EQ(first.size(), 6U) << "four set-up records and two lines";
  std::vector<int> ids;
  for (const DumpedObject &object : dumped) {
    ids.push_back(object.Integer(QStringLiteral("Id")));
  }
  // adjacent_find sees only equal neighbours, so the ids are sorted first: 7, 3, 7 becomes 3, 7, 7
  // and the pair is found. The ids come from all pages, so a clash between the copy and page 2
  // counts too.
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "no id twice";
  for (std::size_t i = 0; i < copy.size(); ++i) {
    EXPECT_EQ(Content(copy[i]), Content(first[i]));
    // The comparison is with the last record of page 1 in dump order, so each copied record must
    // have an id above that one, not merely a different one.
    EXPECT_GT(copy[i].Integer(QStringLiteral("Id")), first.back().Integer(QStringLiteral("Id")));
  }
  // The quotation marks belong to the searched text: without the closing one, "Seite 2 von 20"
  // would match as well. With page 3 deleted, the program must stand on page 2, now the last.
  EXPECT_EQ(scenariotest::ControlLine(ReadProgramFile(QStringLiteral("pages.txt")),
                                      shell::ControlNumbers::PageLabel)
                .contains(QStringLiteral("\"Seite 2 von 2\"")),
            true)
      << ReadProgramFile(QStringLiteral("pages.txt")).toStdString();
  EXPECT_TRUE(OnPage(ReadObjectDump(QStringLiteral("after.txt")), 3).empty());
  EXPECT_FALSE(QImage(snapshot).isNull());
}

// Menu 178 adds the page and menu 205 goes back to page 1, where buttons 437 and 68 leave a thin
// line. The line must take the paper of the page it lies on, not that of the page visited just
// before.
TEST_F(ProgramScenario, ANewPageOfSquaredPaperLeavesThePaperOfTheFirstPageAlone) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 178\n"
                                           "dump controls new.txt\n"
                                           "menu 205\n"
                                           "button 437\n"
                                           "button 68\n"
                                           "dump objects paper.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray controls = ReadProgramFile(QStringLiteral("new.txt"));
  EXPECT_TRUE(scenariotest::ControlLine(controls, shell::ControlNumbers::PageLabel)
                  .contains(QStringLiteral("\"Seite 2 von 2\"")))
      << controls.toStdString();
  const auto objects = ReadObjectDump(QStringLiteral("paper.txt"));
  // The paper style is stored in each record rather than once for a page, so both loops below
  // check it record by record.
  const auto paperOf = [](const DumpedObject &o) { return o.Integer(QStringLiteral("PagePaperStyle")); };
  const auto pageOne = OnPage(objects, 1);
  // The search needs pageOne as a named vector, because the iterator it returns is compared with
  // the end of that same vector.
  const auto line = std::ranges::find_if(
      pageOne, [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::ThinLine; });
  ASSERT_NE(line, pageOne.end()) << ReadProgramFile(QStringLiteral("paper.txt")).toStdString();
  for (const DumpedObject &object : pageOne) {
    EXPECT_EQ(paperOf(object), Papers::BlankDrawingSheet)
        << "kind " << object.Integer(QStringLiteral("Kind"));
  }
  const auto pageTwo = OnPage(objects, 2);
  // With no records on page 2, the loop below would pass without checking anything.
  ASSERT_FALSE(pageTwo.empty()) << "the new page's set-up";
  for (const DumpedObject &object : pageTwo) {
    // Only set-up records may lie on page 2; a drawn line here would mean that it went to the new
    // page instead of the first.
    EXPECT_TRUE(shell::IsSheetSetupKind(object.Integer(QStringLiteral("Kind"))));
    EXPECT_EQ(paperOf(object), Papers::Squared5mm)
        << ReadProgramFile(QStringLiteral("paper.txt")).toStdString();
  }
}

// The first dump is taken while the new layer still holds its line, the second after menu 248 has
// deleted the layer. The first shows that the line really was on layer 1, without which its
// absence later would prove nothing.
TEST_F(ProgramScenario, ALineDrawnOnANewLayerGoesWithTheLayerAndTheSheetStays) {
  RecordStorageFolder();
  WritePersonalData();
  scenariotest::ScenarioAssignment one = scenariotest::QuerAssignment();
  one.Title = QStringLiteral("Linie");
  // This replaces the objects of the assignment, so the sheet starts with a single line of its own
  // on layer 0.
  one.Objects = {Line(100)};
  WriteAssignment(QStringLiteral("Linie"), one);
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Linie.smzp\n"
                                           "menu 247\n"
                                           "button 437\n"
                                           "button 68\n"
                                           "dump objects drawn.txt\n"
                                           "button 419\n"
                                           "menu 248\n"
                                           "dump objects layers.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto drawn = ReadObjectDump(QStringLiteral("drawn.txt"));
  EXPECT_EQ(std::ranges::count_if(
                drawn, [](const DumpedObject &o) { return o.Integer(QStringLiteral("Layer")) == 1; }),
            1)
      << "the line drawn on layer 1";
  const auto left = ReadObjectDump(QStringLiteral("layers.txt"));
  // Four set-up records and the sheet's own line make five. If the drawn line had merely moved to
  // layer 0, the layer check below would still pass, but there would be six records here and two
  // thin lines at the end.
  ASSERT_EQ(left.size(), 5U) << ReadProgramFile(QStringLiteral("layers.txt")).toStdString();
  for (const DumpedObject &object : left) {
    EXPECT_EQ(object.Integer(QStringLiteral("Layer")), 0);
  }
  EXPECT_EQ(std::ranges::count_if(
                left, [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::ThinLine; }),
            1)
      << "the sheet's line";
}

} // namespace
} // namespace pagesscenariotest

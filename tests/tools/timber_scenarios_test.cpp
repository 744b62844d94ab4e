// The timber tool as a teacher meets it: a timber wall of a worksheet found with the eraser,
// reopened with "Objekt bearbeiten" into the timber tool with its construction window, stored
// again with "Übernehmen", further elements added while the tool runs, and the line types
// back in the list after the cursor button.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// One horizontal timber wall at (40, 60), 300 long and 160 thick, on the landscape sheet.
scenariotest::ScenarioAssignment TimberHouse() {
  // The sheet holds nothing but this wall, so a wall found in a later dump is either this one
  // stored again or an extra one.
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.Title = QStringLiteral("Holzhaus");
  shell::DrawingObject wall;
  wall.Kind = K::TimberWallHorizontal;
  wall.X1 = 40;
  wall.Y1 = 60;
  // For this kind X2 and Y2 are the length and the thickness, not a second corner: the wall runs
  // from x = 40 to 40 + 300 = 340. The eraser click of the script at (150, 61) therefore lands on
  // it, one pixel below its top edge.
  wall.X2 = 300;
  wall.Y2 = 160;
  assignment.Objects = {wall};
  return assignment;
}

// The eraser finds the wall and the hammer reopens it in the timber tool.
constexpr char kReopenTheWall[] = "menu 33\n"
                                  "answer file work/Holzhaus.smzp\n"
                                  "button 442\n"
                                  "select 144 23\n"
                                  "canvas down 150 61\n"
                                  "canvas up 150 61\n"
                                  "button 109\n";

// Copies the objects whose Kind is one of the given kinds, in the order of the dump. The result is
// empty when none matches, so callers check its size before they take an element by index.
std::vector<DumpedObject> OfKinds(const std::vector<DumpedObject> &objects,
                                  std::initializer_list<int> kinds) {
  std::vector<DumpedObject> found;
  for (const DumpedObject &object : objects) {
    if (std::find(kinds.begin(), kinds.end(), object.Integer(QStringLiteral("Kind"))) != kinds.end()) {
      found.push_back(object);
    }
  }
  return found;
}

// Compares the raw fields, whose meaning depends on the kind: a horizontal wall has its length and
// thickness in X2 and Y2, while the gable below has its end point there. A mismatch is reported
// without ending the test, so all four values are seen at once.
void ExpectAt(const DumpedObject &object, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(object.Number(QStringLiteral("X1")), x1, 0.01);
  EXPECT_NEAR(object.Number(QStringLiteral("Y1")), y1, 0.01);
  EXPECT_NEAR(object.Number(QStringLiteral("X2")), x2, 0.01);
  EXPECT_NEAR(object.Number(QStringLiteral("Y2")), y2, 0.01);
}

// True when "Objekt bearbeiten" has put the markers on the ends of the wall: homes (35, 30)
// and (335, 30), the tips five pixels right of and thirty below their corners.
bool MarkersOnTheWall(const QByteArray &spriteDump) {
  int placed = 0;
  for (const DumpedObject &sprite : scenariotest::ParseObjectDump(spriteDump)) {
    const QString name = sprite.Field(QStringLiteral("Name"));
    // Every name but "StreckeVon" gets 335 here; the name test in the condition below then drops
    // the sprites that are neither marker. The values follow from the wall: 40 - 5 = 35 and 340 -
    // 5 = 335, with 60 - 30 = 30 for both heights.
    const double homeX = name == QStringLiteral("StreckeVon") ? 35 : 335;
    if ((name == QStringLiteral("StreckeVon") || name == QStringLiteral("StreckeBis")) &&
        std::abs(sprite.Number(QStringLiteral("HomeX")) - homeX) < 0.01 &&
        std::abs(sprite.Number(QStringLiteral("HomeY")) - 30) < 0.01) {
      ++placed;
    }
  }
  // Both ends must match; a marker missing from the dump or left at another place gives false.
  return placed == 2;
}

// Stores the reopened wall without changing anything, so its four numbers must come back as they
// were written.
TEST_F(ProgramScenario, AReopenedTimberWallIsStoredAgainAndTheCursorBringsTheLineTypesBack) {
  RecordStorageFolder();
  WritePersonalData();
  // The name has to agree with "work/Holzhaus.smzp" in the script, which opens this assignment.
  WriteAssignment(QStringLiteral("Holzhaus"), TimberHouse());
  // The markers and controls are dumped before button 68 stores the wall, since they describe the
  // running tool. Button 419, the cursor, then ends the tool, and only after it can the second
  // control dump show the line types.
  const RunResult run =
      Run(QString::fromLatin1(kReopenTheWall) + QStringLiteral("dump sprites markers.txt\n"
                                                               "dump controls during.txt\n"
                                                               "button 68\n"
                                                               "button 419\n"
                                                               "dump objects timber.txt\n"
                                                               "dump controls controls.txt\n"
                                                               "quit\n"
                                                               "answer no\n"));
  // Ends the test here if the program failed, as the dumps read below come from this run.
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  ASSERT_TRUE(MarkersOnTheWall(ReadProgramFile(QStringLiteral("markers.txt"))))
      << "\"Objekt bearbeiten\" puts the wall into the timber tool";

  const QByteArray during = ReadProgramFile(QStringLiteral("during.txt"));
  EXPECT_TRUE(ControlLine(during, 143)
                  .contains(QStringLiteral("items=\"Holzwand|Traufe Hauptseite|Traufe/Giebel Nebenseite\"")))
      << ControlLine(during, 143).toStdString();
  // 160 is the thickness from TimberHouse, so the window has taken over the wall's own value.
  EXPECT_TRUE(ControlLine(during, 603).contains(QStringLiteral("window=19 text=\"160\"")))
      << "the construction window is built";

  // All three directions are searched, so a wall stored a second time or turned into another
  // direction would be noticed as well.
  const auto walls = OfKinds(ReadObjectDump(QStringLiteral("timber.txt")),
                             {K::TimberWallHorizontal, K::TimberWallVertical, K::TimberWallOblique});
  // Exactly one wall means that storing put it back once, neither losing nor doubling it. The
  // check also has to come before walls[0] is used.
  ASSERT_EQ(walls.size(), 1U) << ReadProgramFile(QStringLiteral("timber.txt")).toStdString();
  EXPECT_EQ(walls[0].Integer(QStringLiteral("Kind")), K::TimberWallHorizontal);
  ExpectAt(walls[0], 40, 60, 300, 160);

  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  // The text stops after the third entry with its separator, so only the start of the list is
  // fixed and later line types may change.
  EXPECT_TRUE(ControlLine(controls, 143)
                  .contains(QStringLiteral(
                      "items=\"Hilfslinie|dünne Linie|breite Volllinie (sichtbare Umrisse u. Kanten)|")))
      << ControlLine(controls, 143).toStdString();
}

// Stores two elements in one run of the tool: first the wall with a new thickness, then a gable
// chosen from the list, without starting the tool again in between.
TEST_F(ProgramScenario, FurtherTimberElementsFollowWhileTheToolRuns) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Holzhaus"), TimberHouse());
  const QString board = SnapshotPath(QStringLiteral("timber_board"));
  const QString window = SnapshotPath(QStringLiteral("timber_window"));
  // The choice in 603 must precede the first button 68, which stores the wall with it. Entry 2 of
  // list 143, counted from 0, is "Traufe/Giebel Nebenseite", stored by the second button 68. The
  // paths are filled in on the second literal alone, before it is joined to the opening steps.
  const RunResult run = Run(QString::fromLatin1(kReopenTheWall) + QStringLiteral("dump sprites markers.txt\n"
                                                                                 "select 455 0\n"
                                                                                 "select 603 5\n"
                                                                                 "button 68\n"
                                                                                 "select 143 2\n"
                                                                                 "button 68\n"
                                                                                 "dump objects timber.txt\n"
                                                                                 "snap window 0 %1\n"
                                                                                 "snap window 19 %2\n"
                                                                                 "quit\n"
                                                                                 "answer no\n")
                                                                      .arg(board, window));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Without the wall in the tool, the following steps would not be changing it, and the checks
  // below would mislead.
  ASSERT_TRUE(MarkersOnTheWall(ReadProgramFile(QStringLiteral("markers.txt"))))
      << "\"Objekt bearbeiten\" puts the wall into the timber tool";
  const auto objects = ReadObjectDump(QStringLiteral("timber.txt"));
  const auto walls = OfKinds(objects, {K::TimberWallHorizontal});
  ASSERT_EQ(walls.size(), 1U) << ReadProgramFile(QStringLiteral("timber.txt")).toStdString();
  // Only the thickness differs from the sheet as written: 200 instead of 160, from the choice in
  // 603.
  ExpectAt(walls[0], 40, 60, 300, 200);
  const auto gables = OfKinds(objects, {K::TimberEavesOrGableSideFace});
  ASSERT_EQ(gables.size(), 1U);
  // The gable spans the wall's upper edge: from x = 40 to 40 + 300 = 340, at y = 60 on both ends.
  ExpectAt(gables[0], 40, 60, 340, 60);
  // The pictures only have to exist and be readable; their content is not compared.
  EXPECT_FALSE(QImage(board).isNull());
  EXPECT_FALSE(QImage(window).isNull());
}

} // namespace

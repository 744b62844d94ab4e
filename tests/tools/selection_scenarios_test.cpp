// Selecting as a pupil does it: everything of a page copied onto a new layer, and a group
// framed with the mouse, moved two steps to the right and the move taken back.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// The tests share one small sheet: a line that stands alone and a group of two lines, placed so
// that a mouse frame from (100, 100) to (400, 300) catches the group only. The fixture writes that
// sheet, opens it, runs the steps a test hands over and quits. Afterwards the tests compare dumps
// by position in the list and snapshots by their pixels. They follow the Ids, groups and
// coordinates through copying, moving, undoing, cutting and pasting.
constexpr int kGruppeOutsideId = 5;
constexpr int kGruppeHeadId = 6;
constexpr int kGruppeMemberId = 7;
// New records are numbered on from this one: the three copies are expected to get 8, 9 and 10.
constexpr int kGruppeLastStoredId = kGruppeMemberId;

// A group of 0 makes a line that belongs to no group, a group equal to the Id makes a head, and
// another line's Id makes a member of that line's group.
shell::DrawingObject GruppeLine(int id, int group, float x1, float y1, float x2, float y2) {
  shell::DrawingObject line;
  line.Id = id;
  line.GroupId = group;
  line.Kind = shell::ObjectKindCodes::ThinLine;
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  line.Colour = shell::kOpaqueBlack;
  return line;
}

// The methods keep nothing in the object; they work together through the program's files. A dump
// can be read with Lines only after RunOnGruppe has run the steps that write it.
class SelectionScenario : public ProgramScenario {
public:
  // "Gruppe": a line outside the rectangle (100, 100)-(400, 300), then a group of two lines
  // inside it.
  RunResult RunOnGruppe(const QString &steps) const {
    RecordStorageFolder();
    WritePersonalData();
    // The ready assignment supplies the page; only its title and its objects are replaced.
    scenariotest::ScenarioAssignment gruppe = scenariotest::QuerAssignment();
    gruppe.Title = QStringLiteral("Gruppe");
    // The tests rely on this order: index 0 is the line outside, 1 the group's head and 2 its
    // member.
    gruppe.Objects = {GruppeLine(kGruppeOutsideId, 0, 500, 400, 600, 450),
                      GruppeLine(kGruppeHeadId, kGruppeHeadId, 150, 150, 250, 150),
                      GruppeLine(kGruppeMemberId, kGruppeHeadId, 150, 200, 250, 250)};
    WriteAssignment(QStringLiteral("Gruppe"), gruppe);
    // The steps are joined to the closing commands as they are, so they must end with a line
    // break; otherwise "quit" would become part of the last step.
    return Run(QStringLiteral("menu 33\nanswer file work/Gruppe.smzp\n") + steps +
               QStringLiteral("quit\nanswer no\n"));
  }

  // The lines of the dump (the set-up records left out), in list order.
  std::vector<DumpedObject> Lines(const QString &file) const {
    std::vector<DumpedObject> lines;
    for (const DumpedObject &object : ReadObjectDump(file)) {
      if (object.Integer(QStringLiteral("Kind")) == shell::ObjectKindCodes::ThinLine) {
        lines.push_back(object);
      }
    }
    return lines;
  }
};

// Whether the frame's magenta shows on the picture inside the area.
bool HasFrameMagentaIn(const QImage &picture, const QRect &area) {
  constexpr QRgb kMagenta = 0xFFFF00FFu;
  // A QRect's bottom and right are its last row and column, so both loops include them: QRect(150,
  // 150, 101, 101) is searched from 150 to 250.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // The colour must match exactly, so a pixel blended with its surroundings does not count.
      // Asking valid first keeps pixel from being read outside the picture, and an empty picture
      // simply gives false.
      if (picture.valid(x, y) && picture.pixel(x, y) == kMagenta) {
        return true;
      }
    }
  }
  return false;
}

int DumpedField(const DumpedObject &object, const char *name) {
  return object.Integer(QString::fromLatin1(name));
}

TEST_F(SelectionScenario, EverythingOfThePageCopiedOntoANewLayerGetsNewIds) {
  // The paste, menu 114, is followed by button 68, which takes the block, so the dump shows the
  // copies as records of the sheet.
  const RunResult run = RunOnGruppe(QStringLiteral("menu 113\n"
                                                   "menu 115\n"
                                                   "menu 247\n"
                                                   "menu 114\n"
                                                   "button 68\n"
                                                   "dump objects paste.txt\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> lines = Lines(QStringLiteral("paste.txt"));
  const std::string dump = ReadProgramFile(QStringLiteral("paste.txt")).toStdString();
  // Three originals and three copies; the indices below reach up to 5, so another count ends the
  // test.
  ASSERT_EQ(lines.size(), 6U) << dump;
  for (std::size_t i = 0; i < 3; ++i) {
    const DumpedObject &original = lines[i];
    // The copies stand behind the originals in the same order, so record i belongs with record i +
    // 3.
    const DumpedObject &copy = lines[i + 3];
    EXPECT_EQ(DumpedField(original, "Layer"), 0) << dump;
    EXPECT_EQ(DumpedField(copy, "Layer"), 1) << dump;
    // For i = 0, 1 and 2 this asks for 7 + 1 + i, that is 8, 9 and 10.
    EXPECT_EQ(DumpedField(copy, "Id"), kGruppeLastStoredId + 1 + static_cast<int>(i)) << dump;
    for (const char *point : {"X1", "Y1", "X2", "Y2"}) {
      // Pasting without an arrow step leaves the points where they were, so they are compared
      // exactly.
      EXPECT_EQ(copy.Number(QString::fromLatin1(point)), original.Number(QString::fromLatin1(point))) << dump;
    }
  }
  // The single line heads itself, the group's member follows its new head.
  EXPECT_EQ(DumpedField(lines[3], "GroupId"), DumpedField(lines[3], "Id"));
  // The originals have the groups 0, 6 and 6, the copies 8, 9 and 9. A member that kept 6 would
  // still hang on the original's head.
  EXPECT_EQ(DumpedField(lines[4], "GroupId"), DumpedField(lines[4], "Id"));
  EXPECT_EQ(DumpedField(lines[5], "GroupId"), DumpedField(lines[4], "Id"));
}

TEST_F(SelectionScenario, AFramedGroupMovedTwoStepsRightComesBackWithOneUndo) {
  const QString framed = SnapshotPath(QStringLiteral("selection-frame"));
  // The frame is drawn from corner to opposite corner, and its picture is taken before the move.
  // The two arrow presses are taken together by button 68, so a single press of button 122 has to
  // bring both back.
  const RunResult run = RunOnGruppe(QStringLiteral("dump objects before.txt\n"
                                                   "menu 109\n"
                                                   "canvas down 100 100\n"
                                                   "canvas move 400 300\n"
                                                   "canvas up 400 300\n"
                                                   "snap canvas %1\n"
                                                   "menu 99\n"
                                                   "button 396\n"
                                                   "button 396\n"
                                                   "button 68\n"
                                                   "dump objects moved.txt\n"
                                                   "button 122\n"
                                                   "dump objects back.txt\n")
                                        .arg(framed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The group's lines lie between 150 and 250 in both directions, and the frame is looked for in
  // just that square.
  EXPECT_TRUE(HasFrameMagentaIn(QImage(framed), QRect(150, 150, 101, 101))) << "the frame around the group";
  const std::vector<DumpedObject> before = Lines(QStringLiteral("before.txt"));
  const std::vector<DumpedObject> moved = Lines(QStringLiteral("moved.txt"));
  const std::string dump = ReadProgramFile(QStringLiteral("moved.txt")).toStdString();
  ASSERT_EQ(before.size(), 3U);
  ASSERT_EQ(moved.size(), 3U) << dump;
  // The shift is measured on the group's head and not written as a number, so the test does not
  // depend on the width of a step. The other points are then held against it.
  const double shift = moved[1].Number(QStringLiteral("X1")) - before[1].Number(QStringLiteral("X1"));
  EXPECT_GT(shift, 0) << dump;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const double expected = i == 0 ? 0 : shift; // the line outside the frame stays
    // A move changes the records in place: Ids and groups stay, unlike with the copies of a paste.
    EXPECT_EQ(DumpedField(moved[i], "Id"), DumpedField(before[i], "Id")) << dump;
    EXPECT_EQ(DumpedField(moved[i], "GroupId"), DumpedField(before[i], "GroupId")) << dump;
    // Both ends have to go the same way, or the line would be stretched instead of moved.
    for (const char *x : {"X1", "X2"}) {
      EXPECT_DOUBLE_EQ(moved[i].Number(QString::fromLatin1(x)) - before[i].Number(QString::fromLatin1(x)),
                       expected)
          << dump;
    }
    for (const char *y : {"Y1", "Y2"}) {
      EXPECT_DOUBLE_EQ(moved[i].Number(QString::fromLatin1(y)), before[i].Number(QString::fromLatin1(y)))
          << dump;
    }
  }
  // The dumps are compared byte for byte, so the undo has to restore the set-up records and the
  // order of the list too, not only the lines.
  EXPECT_EQ(ReadProgramFile(QStringLiteral("back.txt")), ReadProgramFile(QStringLiteral("before.txt")));
}

// A block cut and pasted shows at once, hatched, before any arrow is pressed; placed with
// three steps of 10 and taken, it lands where its picture stood: 30 to the right.
TEST_F(SelectionScenario, APastedBlockShowsAtOnceAndLandsWhereItsPictureStood) {
  const QString cut = SnapshotPath(QStringLiteral("paste-cut"));
  const QString pasted = SnapshotPath(QStringLiteral("paste-shown"));
  const QString placed = SnapshotPath(QStringLiteral("paste-placed"));
  // The first snapshot shows the sheet with the block cut out and is what the other two are
  // compared with. The third comes before button 68, while the block is still only a picture being
  // placed. "set 492 10" makes a step 10 wide, so three presses give 30.
  const RunResult run = RunOnGruppe(QStringLiteral("menu 109\n"
                                                   "canvas down 100 100\n"
                                                   "canvas move 400 300\n"
                                                   "canvas up 400 300\n"
                                                   "menu 117\n"
                                                   "snap canvas %1\n"
                                                   "menu 114\n"
                                                   "snap canvas %2\n"
                                                   "set 492 10\n"
                                                   "button 396\n"
                                                   "button 396\n"
                                                   "button 396\n"
                                                   "snap canvas %3\n"
                                                   "button 68\n"
                                                   "dump objects placed.txt\n")
                                        .arg(cut, pasted, placed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The hatching and the block's picture show, translucent, over the place the block was cut
  // from: the picture differs there from the one before "Einfügen".
  const QImage before(cut);
  // Counts the pixels that differ in a square of 101 by 101, as both loops include the last row
  // and column. A difference of any strength counts, which lets a translucent block show.
  const auto changedIn = [&before](const QImage &after, int left, int top) {
    int changed = 0;
    for (int y = top; y <= top + 100; ++y) {
      for (int x = left; x <= left + 100; ++x) {
        changed += after.valid(x, y) && before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
      }
    }
    return changed;
  };
  // The square holds 101 * 101 = 10201 pixels and a fifth of them is about 2040, so the bound asks
  // for roughly half of the expected hatching.
  constexpr int kHatchedAtLeast = 1000; // a line every 3 pixels each way hatches a fifth of the block
  EXPECT_GT(changedIn(QImage(pasted), 150, 150), kHatchedAtLeast)
      << "pasted: the hatched block shows at once";
  // The square starts at 180, which is the block's old left edge of 150 plus the three steps of
  // 10.
  EXPECT_GT(changedIn(QImage(placed), 180, 150), kHatchedAtLeast)
      << "placed: the block shows 30 to the right";
  const std::vector<DumpedObject> lines = Lines(QStringLiteral("placed.txt"));
  const std::string dump = ReadProgramFile(QStringLiteral("placed.txt")).toStdString();
  ASSERT_EQ(lines.size(), 3U) << dump;
  constexpr double kThreeSteps = 30;
  // The line outside the frame was not cut, so it still comes first and keeps its Id.
  EXPECT_EQ(DumpedField(lines[0], "Id"), kGruppeOutsideId) << dump;
  // Head and member both ran from 150 to 250 across, so the same two numbers, 180 and 280, fit
  // both.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_DOUBLE_EQ(lines[i].Number(QStringLiteral("X1")), 150 + kThreeSteps) << dump;
    EXPECT_DOUBLE_EQ(lines[i].Number(QStringLiteral("X2")), 250 + kThreeSteps) << dump;
  }
  // The arrows moved the block sideways only, so the head keeps its height.
  EXPECT_DOUBLE_EQ(lines[1].Number(QStringLiteral("Y1")), 150) << dump;
}

} // namespace

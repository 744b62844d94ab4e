// Script documents as a teacher works them: a pair of pictures reopened with the hammer, one
// picture exchanged in the picture-choice window and the change taken back; the table of
// contents with its extras and the cover page shown in the photo viewer.
#include "shell/drawing_object.h"
#include "shell/object_kinds.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QBuffer>
#include <QImage>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

// Goes into IntParam of both picture records and is expected again on the old and the new pair, so
// exchanging one picture must leave the layout as it was.
constexpr int kPairLayout = 2;

// Encodes a one-colour picture as PNG in memory. The buffer writes straight into bytes, which is
// declared before it and therefore outlives it.
QByteArray PictureFile(QSize size, QRgb fill) {
  QImage picture(size, QImage::Format_RGB32);
  // A QImage built from a size and a format starts with undefined pixels, so the fill has to come
  // before the picture is saved.
  picture.fill(fill);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// Ids from 100 on, clear of the sheet set-up records' ids.
constexpr int kFirstId = 100;

// Shifts the id and the group by the same offset, so the scripts below can use small numbers:
// Record(4, 3, ...) gets Id 104 and GroupId 103, the group that starts with record 3. The text is
// read as UTF-8.
DrawingObject Record(int id, int group, std::uint8_t kind, int page, const char *text) {
  DrawingObject record;
  record.Id = kFirstId + id;
  record.GroupId = kFirstId + group;
  record.Kind = kind;
  record.Page = page;
  record.Text = QString::fromUtf8(text);
  record.Colour = shell::kOpaqueBlack;
  return record;
}

// A chapter whose first page ends with a pair of pictures and their caption.
scenariotest::ScenarioAssignment PictureScript() {
  scenariotest::ScenarioAssignment script;
  script.Title = QStringLiteral("Bilder");
  script.DocumentType = shell::DocumentTypeCodes::Script;
  script.PaperStyle = shell::PaperStyleCodes::Plain;
  // Value tells the two halves of the pair apart, 1 for the left and 2 for the right; group and
  // layout are the same for both.
  DrawingObject left = Record(3, 3, K::Picture, 1, "links.png");
  left.IntParam = kPairLayout;
  left.Value = 1;
  DrawingObject right = Record(4, 3, K::Picture, 1, "rechts.png");
  right.IntParam = kPairLayout;
  right.Value = 2;
  // The caption joins the pair through group 3, while the chapter heading is two records in group
  // 1, the text "1" and then the title.
  script.Objects = {Record(1, 1, K::ScriptChapter, 1, "1"), Record(2, 1, K::ScriptChapter, 1, "Bilder"), left,
                    right, Record(5, 3, K::ScriptPictureCaption, 1, "Links der Berg, rechts das Tal")};
  // The names here must match the Text of the picture records, which refer to their files by name.
  script.Pictures = {{QStringLiteral("links.png"), PictureFile({200, 120}, qRgb(40, 120, 200))},
                     {QStringLiteral("rechts.png"), PictureFile({200, 120}, qRgb(60, 170, 70))}};
  return script;
}

// Keeps the order of the dump and also returns suppressed pictures; the test below relies on both
// when it addresses the old and the new pair by index.
std::vector<DumpedObject> Pictures(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> found;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == K::Picture) {
      found.push_back(object);
    }
  }
  return found;
}

TEST_F(ProgramScenario, APairOfPicturesIsReopenedChangedAndTheChangeTakenBack) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Bilder"), PictureScript());
  // Written from the root of the temporary folder, while the script names the same file one level
  // further down, as fixtures/anderes.png.
  temp_.write(QStringLiteral("Brettolo/fixtures/anderes.png"), PictureFile({160, 160}, qRgb(220, 60, 40)));
  const QString snapshot = SnapshotPath(QStringLiteral("picture-choice-prefilled"));
  // An answer line follows the command whose question it answers. The snapshot comes before the
  // new file is chosen, so it shows the window with the old pair. The dumps lie on either side of
  // button 122, which takes the change back.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Bilder.smzp\n"
                                           "button 89\n"
                                           "snap window 18 %1\n"
                                           "button 77\n"
                                           "answer file fixtures/anderes.png\n"
                                           "button 80\n"
                                           "dump objects pair.txt\n"
                                           "button 122\n"
                                           "dump objects undone.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  // the old pair hidden right before the new one, whose left picture is the other file
  const std::vector<DumpedObject> pair = Pictures(ReadObjectDump(QStringLiteral("pair.txt")));
  // The exchange keeps the old pair in the object list and adds a new one, 2 + 2 = 4. The check
  // must stop the test, because the lines below index up to 3.
  ASSERT_EQ(pair.size(), 4U) << ReadProgramFile(QStringLiteral("pair.txt")).toStdString();
  for (int i = 0; i < 4; ++i) {
    // Indexes 0 and 1 are the old pair, expected at 1; indexes 2 and 3 are the new one, expected
    // at 0.
    EXPECT_EQ(pair[i].Integer(QStringLiteral("Suppressed")), i < 2 ? 1 : 0) << i;
    EXPECT_EQ(pair[i].Integer(QStringLiteral("IntParam")), kPairLayout) << i;
  }
  // Only the start of the name is compared, so a different ending does not fail the test.
  EXPECT_TRUE(pair[2].Text().startsWith(QStringLiteral("anderes"))) << pair[2].Text().toStdString();
  EXPECT_TRUE(pair[3].Text().startsWith(QStringLiteral("rechts"))) << pair[3].Text().toStdString();
  // Pictures() drops the caption because of its kind, so it is looked for in the raw dump; a match
  // does not tell whether its record is suppressed.
  EXPECT_TRUE(ReadProgramFile(QStringLiteral("pair.txt")).contains("Links der Berg, rechts das Tal"));

  // one step back: the old pair shown again, the new one hidden
  const std::vector<DumpedObject> undone = Pictures(ReadObjectDump(QStringLiteral("undone.txt")));
  // Taking the change back removes no record, it only swaps the flags: 1, 1, 0, 0 becomes 0, 0, 1,
  // 1.
  ASSERT_EQ(undone.size(), 4U);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(undone[i].Integer(QStringLiteral("Suppressed")), i < 2 ? 0 : 1) << i;
  }
  // QImage is null when the file is missing or cannot be decoded; what the picture shows is not
  // compared.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

// Two chapters with sections on pages 1 and 2.
scenariotest::ScenarioAssignment ChapterScript() {
  scenariotest::ScenarioAssignment script;
  script.Title = QStringLiteral("Kapitel");
  script.DocumentType = shell::DocumentTypeCodes::Script;
  script.PaperStyle = shell::PaperStyleCodes::Plain;
  // Has to cover the highest page used by the records below, which is 2.
  script.PageCount = 2;
  // Each heading is a pair of records in one group, the text "1" followed by the title; records 7
  // and 8, for example, form "Gesteine" in group 107.
  script.Objects = {
      Record(1, 1, K::ScriptChapter, 1, "1"), Record(2, 1, K::ScriptChapter, 1, "Vulkane"),
      Record(3, 3, K::ScriptSection, 1, "1"), Record(4, 3, K::ScriptSection, 1, "Wie ein Vulkan entsteht"),
      Record(5, 5, K::ScriptSection, 1, "1"), Record(6, 5, K::ScriptSection, 1, "Ausbruch"),
      Record(7, 7, K::ScriptChapter, 2, "1"), Record(8, 7, K::ScriptChapter, 2, "Gesteine"),
      Record(9, 9, K::ScriptSection, 2, "1"), Record(10, 9, K::ScriptSection, 2, "Basalt"),
  };
  return script;
}

TEST_F(ProgramScenario, TheContentsAndTheCoverAreShownInThePhotoViewer) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Kapitel"), ChapterScript());
  const QString contents = SnapshotPath(QStringLiteral("script-contents"));
  const QString cover = SnapshotPath(QStringLiteral("script-cover"));
  // Both snapshots address window 9, so it is closed between them and the second one shows what
  // menu 292 opened. It stays open afterwards, so that the control dump still finds the viewer.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Kapitel.smzp\n"
                                           "menu 294\n"
                                           "menu 293\n"
                                           "menu 297\n"
                                           "menu 295\n"
                                           "snap window 9 %1\n"
                                           "close 9\n"
                                           "menu 292\n"
                                           "snap window 9 %2\n"
                                           "dump controls controls.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(contents, cover));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage contentsShown(contents);
  const QImage coverShown(cover);
  // Both files must load before they are compared: a null picture differs from a loaded one, so a
  // missing snapshot would otherwise pass the inequality check.
  ASSERT_FALSE(contentsShown.isNull());
  ASSERT_FALSE(coverShown.isNull());
  EXPECT_NE(contentsShown, coverShown);
  // the viewer shows the photo in its scroll area
  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  EXPECT_FALSE(scenariotest::ControlLine(controls, shell::ControlNumbers::StepPhotoView).isEmpty());
  EXPECT_FALSE(scenariotest::ControlLine(controls, shell::ControlNumbers::PhotoViewerArea).isEmpty());
}

} // namespace

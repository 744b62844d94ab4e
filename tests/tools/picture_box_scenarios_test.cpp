// The picture box as a user works it: a picture file placed on the page, its frame
// resized by the handle and the picture committed; then a second picture of the same name
// from another folder, which gets a file of its own.
#include "tests/tools/program_scenario_fixture.h"

#include <QBuffer>
#include <QImage>
#include <set>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// The picture is a single colour and is encoded as a PNG in memory, so a test can write it under
// whatever path it needs.
QByteArray ScenarioPictureFile(QSize size, QRgb fill) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  QByteArray bytes;
  // The buffer writes straight into bytes, which therefore holds the finished file once save has
  // run.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// It adds nothing to its base; the class of its own gives these tests their own suite name, by
// which they can be filtered.
class PictureBoxScenario : public ProgramScenario {};

// The two files share a name but lie in different folders, so storing the second under its plain
// name would collide with the first. The objects are dumped after each picture is committed: the
// first dump shows the resized picture alone, the second both names.
TEST_F(PictureBoxScenario, TwoPicturesOfOneNameArePlacedResizedAndStoredInFilesOfTheirOwn) {
  temp_.write(QStringLiteral("Brettolo/fixtures/bild.png"),
              ScenarioPictureFile({160, 100}, qRgb(30, 160, 60)));
  // Upright and of another colour, where the first picture is 160 wide and 100 high, so the two
  // files differ in more than their folder.
  temp_.write(QStringLiteral("Brettolo/fixtures2/bild.png"),
              ScenarioPictureFile({100, 160}, qRgb(200, 80, 20)));
  const QString snapshot = SnapshotPath(QStringLiteral("picture"));
  const QString frameSnapshot = SnapshotPath(QStringLiteral("picture-frame"));
  // The placeholders are filled by number, not by position: %2, the frame still open for resizing,
  // comes first in the script, and %1, the committed picture, comes later. Swapping the two
  // arguments would swap the file names.
  const RunResult run = RunOnQuer(QStringLiteral("button 451\n"
                                                 "button 21\n"
                                                 "answer file fixtures/bild.png\n"
                                                 "snap canvas %2\n"
                                                 "canvas down 135 105\n"
                                                 "canvas move 300 200\n"
                                                 "canvas up 300 200\n"
                                                 "button 68\n"
                                                 "dump objects picture.txt\n"
                                                 "snap canvas %1\n"
                                                 "button 451\n"
                                                 "button 21\n"
                                                 "answer file fixtures2/bild.png\n"
                                                 "button 68\n"
                                                 "dump objects pictures.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(snapshot, frameSnapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The dump also lists records of other kinds, so the pictures are picked out before they are
  // counted.
  const auto pictures = [](const std::vector<scenariotest::DumpedObject> &objects) {
    std::vector<scenariotest::DumpedObject> found;
    for (const auto &object : objects) {
      if (object.Integer(QStringLiteral("Kind")) == K::Picture) {
        found.push_back(object);
      }
    }
    return found;
  };
  const auto first = pictures(ReadObjectDump(QStringLiteral("picture.txt")));
  // One record exactly, and the check must stop the test on failure, as first[0] is read next.
  ASSERT_EQ(first.size(), 1u) << ReadProgramFile(QStringLiteral("picture.txt")).toStdString();
  EXPECT_EQ(first[0].Text(), QStringLiteral("bild.png"));
  // The frame at (50, 50) was dragged by its handle to (300, 200): 250 x 150 less 4 mm.
  EXPECT_GT(first[0].Number(QStringLiteral("X2")), 200);
  // For a picture X2 and Y2 are its width and height, not a corner. The limits of 200 and 100 lie
  // below the dragged size, yet not below the file's own 160 x 100, so a picture stored at the
  // size of its file fails.
  EXPECT_GT(first[0].Number(QStringLiteral("Y2")), 100);
  const auto both = pictures(ReadObjectDump(QStringLiteral("pictures.txt")));
  ASSERT_EQ(both.size(), 2u) << ReadProgramFile(QStringLiteral("pictures.txt")).toStdString();
  // Comparing sets leaves the order of the two records open. Two equal names would shrink to one
  // entry and fail.
  EXPECT_EQ(std::set<QString>({both[0].Text(), both[1].Text()}),
            std::set<QString>({QStringLiteral("bild.png"), QStringLiteral("bild_2.png")}));
}

// A worksheet whose picture file is missing shows the picture as a black rectangle of its size.
TEST_F(PictureBoxScenario, APictureWhoseFileIsMissingIsABlackRectangle) {
  scenariotest::ScenarioAssignment quer = scenariotest::QuerAssignment();
  shell::DrawingObject picture;
  picture.Kind = K::Picture;
  picture.X1 = 200;
  picture.Y1 = 200;
  // Width and height: from (200, 200) the rectangle covers x 200 to 319 and y 200 to 279.
  picture.X2 = 120;
  picture.Y2 = 80;
  // The test writes no file of this name, which is what makes the picture a missing one.
  picture.Text = QStringLiteral("fehlt.png");
  quer.Objects.push_back(picture);
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), quer);
  const QString snapshot = SnapshotPath(QStringLiteral("missing-picture"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "snap canvas %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage canvas(snapshot);
  // Pixels can be read only from a picture that loaded, so a missing or unreadable snapshot ends
  // the test here.
  ASSERT_FALSE(canvas.isNull());
  // At zoom level 5 a stored point is its canvas pixel.
  for (const QPoint inside : {QPoint(200, 200), QPoint(319, 279), QPoint(260, 240)}) {
    EXPECT_EQ(canvas.pixel(inside), qRgb(0, 0, 0)) << inside.x() << ", " << inside.y();
  }
  // The first column to the right of the rectangle, 200 + 120 = 320, and the first row below it,
  // 200 + 80 = 280. A rectangle one pixel too wide or too high would be caught here.
  for (const QPoint outside : {QPoint(320, 240), QPoint(260, 280)}) {
    EXPECT_NE(canvas.pixel(outside), qRgb(0, 0, 0)) << outside.x() << ", " << outside.y();
  }
}

} // namespace

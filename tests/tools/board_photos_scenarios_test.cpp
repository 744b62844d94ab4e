// Pictures of the work as a user takes them: two photos of the sheet into the picture folder,
// and the page exported as a JPEG file at "+ 100 %" and opened.
#include "runtime/core/archive.h"
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"
#include "worksheet/board_photos.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <map>
#include <optional>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace Items = shell::ItemNumbers;

// "Haus": one landscape sheet, its photo count at 0.
class BoardPhotoScenario : public ProgramScenario {
protected:
  // The files of an assignment archive by their names (the last entry of a name counts).
  static std::map<QString, QByteArray> PackedFiles(const QString &archive) {
    constexpr int kArchive = 1;
    std::map<QString, QByteArray> files;
    // A result other than 0 means the archive did not open; the caller then gets an empty map, and
    // its lookups report the files as not packed.
    if (runtime::OpenArchive(kArchive, archive) == 0) {
      return files;
    }
    runtime::BeginArchiveListing(kArchive);
    while (runtime::ReadNextArchiveEntry(kArchive)) {
      // An entry whose bytes cannot be read is left out of the map, so it looks the same to the
      // caller as one that was never packed.
      if (const std::optional<QByteArray> bytes = runtime::ReadArchiveEntry(kArchive)) {
        QString name = runtime::GetArchiveEntryName(kArchive);
        // Entry names may use either separator, so they are brought to one before the folder part
        // is cut off.
        name.replace(u'\\', u'/');
        // For "a/b/c.jpg" the last slash is at 3, so mid(4) gives "c.jpg". Without a slash
        // lastIndexOf gives -1, and mid(0) keeps the whole name.
        files[name.mid(name.lastIndexOf(u'/') + 1)] = *bytes;
      }
    }
    runtime::CloseArchive(kArchive);
    return files;
  }

  // Writes the assignment first and then runs the script that opens it. The steps are appended
  // after the opening, so they start with the sheet on the board and must bring their own "quit"
  // and its answer.
  RunResult RunOnHaus(const QString &steps) const {
    RecordStorageFolder();
    WritePersonalData();
    scenariotest::ScenarioAssignment haus;
    haus.Title = QStringLiteral("Haus");
    WriteAssignment(QStringLiteral("Haus"), haus);
    return Run(QStringLiteral("menu 33\nanswer file work/Haus.smzp\n") + steps);
  }
};

TEST_F(BoardPhotoScenario, TwoPhotosOfTheSheetLieNumberedInThePictureFolder) {
  // The menu number stands in the script twice, and the first arg call replaces both places; the
  // second call then fills the snapshot path. The dialogs are dumped after both answers, so that
  // both messages are in the file.
  const RunResult run = RunOnHaus(QStringLiteral("menu %1\n"
                                                 "answer ok\n"
                                                 "menu %1\n"
                                                 "answer ok\n"
                                                 "dump dialogs photos.txt\n"
                                                 "snap window 0 %2\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(Items::BoardPhoto)
                                      .arg(SnapshotPath(QStringLiteral("board-photos"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(ReadProgramFile(QStringLiteral("photos.txt")));
  // The group takes everything up to the closing quote, which is the path of the photo as the
  // message reports it.
  static const QRegularExpression kSaved(QStringLiteral("\"Photo\" \"Photo erfolgreich erstellt ([^\"]+)\""));
  QStringList photos;
  // The loop header has no increment because match.next() in the body moves the iterator on.
  for (auto match = kSaved.globalMatch(dialogs); match.hasNext();) {
    photos.append(match.next().captured(1));
  }
  // This has to stop the test: photos[0] and photos[1] are indexed below without a further check.
  ASSERT_EQ(photos.size(), 2) << dialogs.toStdString();
  // The folder comes from the first message, so the second photo is also checked to lie in the
  // same folder.
  const QString folder = QFileInfo(photos[0]).path();
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/Haus"))) << folder.toStdString();
  // Closing packs the picture folder into the assignment: both photos went with it, as
  // pictures. The sheet's title is that of its set-up; the photos count from the
  // worksheet's 0.
  const std::map<QString, QByteArray> packed = PackedFiles(ProgramFile(QStringLiteral("work/Haus.smzp")));
  for (int number = 0; number < 2; ++number) {
    SCOPED_TRACE(number);
    const QString expected = worksheet::StepPhotoPath(folder, QStringLiteral("Seite 1"), number);
    EXPECT_EQ(photos[number], expected);
    // PackedFiles keys its map by bare file names, so the folder is cut from the expected path
    // before the lookup.
    const auto photo = packed.find(QFileInfo(expected).fileName());
    // Stops before the iterator is dereferenced below, which would be undefined at end().
    ASSERT_NE(photo, packed.end()) << "not packed: " << expected.toStdString();
    EXPECT_FALSE(QImage::fromData(photo->second).isNull());
  }
}

TEST_F(BoardPhotoScenario, ThePageExportSavesTheSheetAtZoom10AndOpensIt) {
  // The order of the snapshots matters: before.png and after.png enclose the export and show
  // whether it changed the zoom, and zoom10.png follows only once the zoom has been switched by
  // its own menu item.
  const RunResult run = RunOnHaus(QStringLiteral("snap canvas before.png\n"
                                                 "menu %1\n"
                                                 "answer file export.jpg|1\n"
                                                 "answer ok\n"
                                                 "dump launches launches.txt\n"
                                                 "dump dialogs export.txt\n"
                                                 "snap canvas after.png\n"
                                                 "menu %2\n"
                                                 "snap canvas zoom10.png\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(Items::PrintAsPicture)
                                      .arg(Items::Zoom10));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString exported = ProgramFile(QStringLiteral("export.jpg"));
  // Only the file name is looked for, so the path in front of it may be written in any form.
  EXPECT_TRUE(
      ReadProgramFile(QStringLiteral("launches.txt")).contains(QFileInfo(exported).fileName().toUtf8()))
      << ReadProgramFile(QStringLiteral("launches.txt")).toStdString();
  const QByteArray dialogs = ReadProgramFile(QStringLiteral("export.txt"));
  EXPECT_TRUE(dialogs.contains("\"Information\" \"Speichern erfolgreich\"")) << dialogs.toStdString();

  const QByteArray bytes = ReadProgramFile(QStringLiteral("export.jpg"));
  // The first two bytes are checked on the raw data, because QImage::fromData recognises the
  // format by content and would also accept another picture format stored under this name.
  ASSERT_TRUE(bytes.startsWith("\xFF\xD8")) << "export.jpg is no JPEG file";
  const QSize picture = QImage::fromData(bytes).size();
  const QSize before = QImage(ProgramFile(QStringLiteral("before.png"))).size();
  const QSize zoom10 = QImage(ProgramFile(QStringLiteral("zoom10.png"))).size();
  EXPECT_EQ(QImage(ProgramFile(QStringLiteral("after.png"))).size(), before) << "the zoom is as before";
  // The sheet at zoom 10: larger than the whole board at zoom 5, within the board at zoom
  // 10, and A4 landscape.
  EXPECT_GT(picture.width(), before.width());
  // The snapshot shows the whole canvas, which may be larger than the sheet, so the exported
  // picture has to fit into it but need not equal it.
  EXPECT_LE(picture.width(), zoom10.width());
  EXPECT_LE(picture.height(), zoom10.height());
  // 297 / 210 is about 1.414, so ratios from about 1.394 to 1.434 pass, which leaves room for
  // rounding to whole pixels; a portrait page, at about 0.707, fails.
  EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 297.0 / 210.0, 0.02);
}

} // namespace

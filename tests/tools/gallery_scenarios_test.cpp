// The start gallery as a user works it: the user's worksheets at the start, a template
// opened with a double click, and the closed worksheet's preview at the head of
// "Meine Arbeitsaufträge" when the program starts again.
#include "tests/tools/program_scenario_fixture.h"
#include "worksheet/start_gallery.h"

#include <QRect>

namespace {

using scenariotest::DumpedBounds;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr int kStartTabs = shell::ControlNumbers::StartTabs;
constexpr int kFirstPreview = shell::ControlNumbers::FirstDynamicControl;
// "Vorlage_Zeichenblatt", at the end of the first row: the gallery is scrolled right to show it.
constexpr int kBlankDrawingSheetTemplate = kFirstPreview + 3;
// "Kabinettprojektion", in view when the templates are scrolled to their far corner.
constexpr int kCabinetProjectionTemplate = kFirstPreview + 7;
constexpr int kLeftDoubleClick = 2;

TEST_F(ProgramScenario, ATemplateOpensWithADoubleClickAndItsPreviewLeadsTheGalleryAfterClosing) {
  RecordStorageFolder();
  // The worksheet folder the set-up of the storage folder made; the template's copy goes there.
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  const RunResult first = Run(QStringLiteral("snap window 0 %1\n"
                                             "select %2 0\n"
                                             "snap window 0 %3\n"
                                             "select %2 2\n"
                                             "snap window 0 %4\n"
                                             "select %2 0\n"
                                             "scroll %7 99999 0\n"
                                             "control %5 %6\n"
                                             "dump objects objects.txt\n"
                                             "dump dialogs dialogs.txt\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(SnapshotPath(QStringLiteral("gallery-start")))
                                  .arg(kStartTabs)
                                  .arg(SnapshotPath(QStringLiteral("gallery-templates")))
                                  .arg(SnapshotPath(QStringLiteral("gallery-examples")))
                                  .arg(kBlankDrawingSheetTemplate)
                                  .arg(kLeftDoubleClick)
                                  .arg(shell::ControlNumbers::GalleryArea));
  ASSERT_EQ(first.ExitCode, 0) << first.Errors.toStdString();
  EXPECT_TRUE(ReadProgramFile(QStringLiteral("dialogs.txt")).trimmed().isEmpty())
      << "with the storage folder known nothing is asked: "
      << ReadProgramFile(QStringLiteral("dialogs.txt")).toStdString();

  // A new assignment with the template's page: its set-up records and nothing drawn.
  const auto objects = ReadObjectDump(QStringLiteral("objects.txt"));
  ASSERT_EQ(objects.size(), 4U) << ReadProgramFile(QStringLiteral("objects.txt")).toStdString();
  EXPECT_EQ(objects[0].Integer(QStringLiteral("Kind")), shell::ObjectKindCodes::SheetSetupTitle);
  for (const auto &object : objects) {
    EXPECT_TRUE(shell::IsSheetSetupKind(object.Integer(QStringLiteral("Kind"))));
    EXPECT_EQ(object.Integer(QStringLiteral("PageDocType")), shell::DocumentTypeCodes::A4Landscape);
    EXPECT_EQ(object.Integer(QStringLiteral("PagePaperStyle")), shell::PaperStyleCodes::BlankDrawingSheet);
  }

  // Closing wrote the preview beside the new assignment and put it first.
  const QStringList previews = RememberedPreviews();
  ASSERT_FALSE(previews.isEmpty());
  const QImage preview(previews.first());
  EXPECT_EQ(preview.size(), QSize(297, 210)) << previews.first().toStdString();
  EXPECT_TRUE(previews.first().startsWith(Storage())) << previews.first().toStdString();

  // The next start shows it as the first of the user's worksheets.
  const QString again = SnapshotPath(QStringLiteral("gallery-after-close"));
  const RunResult second = Run(QStringLiteral("snap window 0 %1\n"
                                              "dump controls controls.txt\n"
                                              "quit\n")
                                   .arg(again));
  ASSERT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
  EXPECT_FALSE(QImage(again).isNull());
  const QString controls = QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt")));
  const QRegularExpression firstPreview(QStringLiteral("^%1 ").arg(kFirstPreview),
                                        QRegularExpression::MultilineOption);
  EXPECT_TRUE(controls.contains(firstPreview)) << controls.toStdString();
  const QRegularExpression secondPreview(QStringLiteral("^%1 ").arg(kFirstPreview + 1),
                                         QRegularExpression::MultilineOption);
  EXPECT_FALSE(controls.contains(secondPreview)) << "one worksheet, one preview";
}

// "Arbeitsauftrag › Schließen" brings the start screen back as the start shows it: the
// gallery fills its pane under the tabs and holds the previews of the user's worksheets,
// scrolled to its start (the templates tab was scrolled to its far corner before), so that
// the newest preview is in view.
TEST_F(ProgramScenario, ClosingAnAssignmentBringsBackTheFullStartScreen) {
  RecordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  const QString snapshot = SnapshotPath(QStringLiteral("gallery-after-closing"));
  const RunResult run = Run(QStringLiteral("dump controls start.txt\n"
                                           "select %1 0\n"
                                           "scroll %6 99999 99999\n"
                                           "dump controls scrolled.txt\n"
                                           "control %2 %3\n"
                                           "menu %4\n"
                                           "answer no\n"
                                           "dump controls closed.txt\n"
                                           "snap window 0 %5\n"
                                           "quit\n")
                                .arg(kStartTabs)
                                .arg(kCabinetProjectionTemplate)
                                .arg(kLeftDoubleClick)
                                .arg(shell::ItemNumbers::CloseAssignment)
                                .arg(snapshot)
                                .arg(shell::ControlNumbers::GalleryArea));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_FALSE(QImage(snapshot).isNull());
  const QString scrolled = scenariotest::ControlLine(ReadProgramFile(QStringLiteral("scrolled.txt")),
                                                     shell::ControlNumbers::GalleryArea);
  EXPECT_FALSE(scrolled.contains(QStringLiteral(" scroll=0,0 ")))
      << "the templates scrolled: " << scrolled.toStdString();

  const QByteArray start = ReadProgramFile(QStringLiteral("start.txt"));
  const QByteArray closed = ReadProgramFile(QStringLiteral("closed.txt"));
  const QRect pane = DumpedBounds(closed, shell::ControlNumbers::StartArea);
  const QRect gallery = DumpedBounds(closed, shell::ControlNumbers::GalleryArea);
  EXPECT_EQ(pane, DumpedBounds(start, shell::ControlNumbers::StartArea)) << "the pane as at the start";
  EXPECT_EQ(gallery, DumpedBounds(start, shell::ControlNumbers::GalleryArea))
      << "the gallery as at the start";
  EXPECT_EQ(gallery.width(), pane.width());
  EXPECT_EQ(gallery.bottom(), pane.height() - 1) << "the gallery reaches the bottom of its pane";
  EXPECT_GT(gallery.height(), worksheet::kPreviewSide) << "room for a row of previews";
  EXPECT_TRUE(scenariotest::ControlLine(closed, shell::ControlNumbers::GalleryArea)
                  .contains(QStringLiteral(" hidden=0 ")));
  EXPECT_TRUE(scenariotest::ControlLine(closed, shell::ControlNumbers::GalleryArea)
                  .contains(QStringLiteral(" scroll=0,0 ")))
      << "the user's tab at its start: "
      << scenariotest::ControlLine(closed, shell::ControlNumbers::GalleryArea).toStdString();
  EXPECT_TRUE(scenariotest::ControlLine(closed, kStartTabs).contains(QStringLiteral(" state=1 ")))
      << "the user's worksheets, under their tab";
  const QString preview = scenariotest::ControlLine(closed, kFirstPreview);
  EXPECT_TRUE(preview.contains(QStringLiteral(" hidden=0 ")))
      << "the closed worksheet's preview: " << preview.toStdString();
  EXPECT_TRUE(gallery.contains(DumpedBounds(closed, kFirstPreview).topLeft() + gallery.topLeft()));
}

// The user's tab as the start shows it with no, a few and a full list of worksheets; the
// full list's hint is answered, and the pictures are there to be looked at.
TEST_F(ProgramScenario, TheUsersTabShowsNoneAFewOrFortyNineWorksheetsWithTheHint) {
  struct LookCase {
    int Worksheets;
    int Previews;
    bool Hint;
  };
  const LookCase cases[] = {{0, 0, false}, {5, 5, false}, {50, 49, true}};
  RecordStorageFolder();
  const QString shipped = ProgramFile(QStringLiteral("Beispiele/Gaupenwand.png"));
  for (const LookCase &c : cases) {
    SCOPED_TRACE(c.Worksheets);
    WritePersonalData();
    QString worksheets;
    for (int i = 1; i <= c.Worksheets; ++i) {
      const QString preview = Storage() + QStringLiteral("/Blatt %1.png").arg(i);
      QFile::remove(preview);
      ASSERT_TRUE(QFile::copy(shipped, preview));
      worksheets += preview + QChar(0xB6) + QStringLiteral("\r\n");
    }
    QFile personal(ProgramFile(QStringLiteral("system/persdat.txt")));
    ASSERT_TRUE(personal.open(QIODevice::Append));
    personal.write(runtime::EncodeWindows1252(worksheets));
    personal.close();
    const QString snapshot = SnapshotPath(QStringLiteral("gallery-%1-worksheets").arg(c.Worksheets));
    const RunResult run = Run(QStringLiteral("%1snap window 0 %2\n"
                                             "dump controls controls.txt\n"
                                             "dump dialogs dialogs.txt\n"
                                             "quit\n")
                                  .arg(c.Hint ? QStringLiteral("answer ok\n") : QString(), snapshot));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_FALSE(QImage(snapshot).isNull());
    const QString controls = QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt")));
    for (const int offset : {c.Previews - 1, c.Previews}) {
      const QRegularExpression preview(QStringLiteral("^%1 ").arg(kFirstPreview + offset),
                                       QRegularExpression::MultilineOption);
      EXPECT_EQ(controls.contains(preview), offset >= 0 && offset < c.Previews) << offset;
    }
    EXPECT_EQ(ReadProgramFile(QStringLiteral("dialogs.txt")).contains("Vorschau ist voll"), c.Hint);
  }
}

} // namespace

// The windows a user sees: after a worksheet opens from each tab of the start gallery, the
// main window is the one window shown and the active one, so that nothing of the program
// lies over the board and the tool tips show at once.
#include "tests/tools/program_scenario_fixture.h"
#include "worksheet/gallery_pictures.h"

namespace {

using scenariotest::ParseShownWindows;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr int kStartTabs = shell::ControlNumbers::StartTabs;
constexpr int kFirstGalleryPicture = shell::ControlNumbers::FirstDynamicControl;
constexpr int kPictureDoubleClick = 2;
constexpr int kScriptTemplatePicture =
    kFirstGalleryPicture + static_cast<int>(worksheet::kTemplatePictures.size()) - 1;

struct OpeningCase {
  const char *Name;
  int Tab;
  int Preview;
  int ScrolledDown = 0; // how far the gallery is scrolled down to bring the picture into view
};

// The first picture of each tab: the user's saved worksheet, the grid template, the first
// example; and the script template, the last one, at the bottom of its tab.
constexpr int kGalleryBottom = 99999;
constexpr OpeningCase kOpenings[] = {
    {"a saved worksheet", 1, kFirstGalleryPicture},
    {"a grid template", 0, kFirstGalleryPicture},
    {"the script template", 0, kScriptTemplatePicture, kGalleryBottom},
    {"an example", 2, kFirstGalleryPicture},
};

TEST_F(ProgramScenario, AfterAWorksheetOpensFromTheGalleryOnlyTheMainWindowIsShownAndActive) {
  RecordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  // The user's saved worksheet with its preview, listed in the personal data.
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString preview = ProgramFile(QStringLiteral("work/Quer.png"));
  ASSERT_TRUE(QFile::copy(ProgramFile(QStringLiteral("Beispiele/Gaupenwand.png")), preview));
  QFile personal(ProgramFile(QStringLiteral("system/persdat.txt")));
  ASSERT_TRUE(personal.open(QIODevice::Append));
  personal.write(runtime::EncodeWindows1252(preview + QChar(0xB6) + QStringLiteral("\r\n")));
  personal.close();

  for (const OpeningCase &opening : kOpenings) {
    SCOPED_TRACE(opening.Name);
    const RunResult run = Run(QStringLiteral("dump windows start.txt\n"
                                             "select %1 %2\n"
                                             "scroll %5 %6\n"
                                             "control %3 %4\n"
                                             "dump windows opened.txt\n"
                                             "dump dialogs dialogs.txt\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(kStartTabs)
                                  .arg(opening.Tab)
                                  .arg(opening.Preview)
                                  .arg(kPictureDoubleClick)
                                  .arg(shell::ControlNumbers::GalleryArea)
                                  .arg(opening.ScrolledDown));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QByteArray start = ReadProgramFile(QStringLiteral("start.txt"));
    const QByteArray opened = ReadProgramFile(QStringLiteral("opened.txt"));
    EXPECT_EQ(ParseShownWindows(start).Shown, QList<int>{shell::WindowNumbers::Main}) << start.toStdString();
    const scenariotest::ShownWindows after = ParseShownWindows(opened);
    EXPECT_TRUE(opened.contains(".smz)\"")) << "the worksheet is open: " << opened.toStdString();
    EXPECT_EQ(after.Shown, QList<int>{shell::WindowNumbers::Main}) << opened.toStdString();
    EXPECT_EQ(after.Active, QString::number(shell::WindowNumbers::Main)) << opened.toStdString();
  }
}

} // namespace

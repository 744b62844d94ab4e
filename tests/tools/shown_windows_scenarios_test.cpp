// The windows a user sees: after a worksheet opens from each tab of the start gallery, the
// main window is the one window shown and the active one, so that nothing of the program
// lies over the board and the tool tips show at once; and a window the program holds hidden
// is never shown on the way, not even for a moment (a window manager would map it, and take
// it off only later, if at all).
#include "shell/settings_window.h"
#include "tests/tools/program_scenario_fixture.h"
#include "worksheet/gallery_pictures.h"

namespace {

using scenariotest::ParseShownWindows;
using scenariotest::ParseWindowShows;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;

constexpr int kFirstGalleryPicture = C::FirstDynamicControl;
constexpr int kPictureDoubleClick = 2;
constexpr int kScriptTemplatePicture =
    kFirstGalleryPicture + static_cast<int>(worksheet::kTemplatePictures.size()) - 1;
constexpr int kThreeViewPortraitTemplate = kFirstGalleryPicture + 1;

struct OpeningCase {
  const char *Name;
  int Tab;
  int Preview;
  bool AssignmentWindowGivenUpFirst; // "Neuer Arbeitsauftrag", then its "Abbrechen"
  int ScrolledDown = 0;              // how far the gallery is scrolled down to bring the picture into view
};

// The first picture of each tab: the user's saved worksheet, the grid template, the first
// example; the script template, the last one, at the bottom of its tab; and the saved worksheet once more
// after the assignment window was shown and given up, so that the opening finds it built.
constexpr int kGalleryBottom = 99999;
constexpr OpeningCase kOpenings[] = {
    {"a saved worksheet", 1, kFirstGalleryPicture, false},
    {"a grid template", 0, kFirstGalleryPicture, false},
    {"the script template", 0, kScriptTemplatePicture, false, kGalleryBottom},
    {"an example", 2, kFirstGalleryPicture, false},
    {"a saved worksheet after the assignment window was given up", 1, kFirstGalleryPicture, true},
};

// The windows `dump windows` does not list as shown have been shown as often as before.
void ExpectHiddenWindowsNotShownSince(const QByteArray &before, const QByteArray &after,
                                      const QByteArray &windows) {
  const std::map<int, int> earlier = ParseWindowShows(before);
  const QList<int> shown = ParseShownWindows(windows).Shown;
  for (const auto &[window, shows] : ParseWindowShows(after)) {
    if (!shown.contains(window)) {
      const auto found = earlier.find(window);
      EXPECT_EQ(shows, found == earlier.end() ? 0 : found->second)
          << "window " << window << " is hidden, but was shown meanwhile: " << after.toStdString();
    }
  }
}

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
    const RunResult run =
        Run(QStringLiteral("dump windows start.txt\n"
                           "%1"
                           "dump shows before.txt\n"
                           "select %2 %3\n"
                           "scroll %6 %7\n"
                           "control %4 %5\n"
                           "dump windows opened.txt\n"
                           "dump shows after.txt\n"
                           "quit\n"
                           "answer no\n")
                .arg(opening.AssignmentWindowGivenUpFirst ? QStringLiteral("menu %1\nbutton %2\n")
                                                                .arg(shell::ItemNumbers::NewAssignment)
                                                                .arg(C::CancelAssignmentButton)
                                                          : QString())
                .arg(C::StartTabs)
                .arg(opening.Tab)
                .arg(opening.Preview)
                .arg(kPictureDoubleClick)
                .arg(C::GalleryArea)
                .arg(opening.ScrolledDown));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QByteArray start = ReadProgramFile(QStringLiteral("start.txt"));
    const QByteArray opened = ReadProgramFile(QStringLiteral("opened.txt"));
    EXPECT_EQ(ParseShownWindows(start).Shown, QList<int>{W::Main}) << start.toStdString();
    const scenariotest::ShownWindows after = ParseShownWindows(opened);
    EXPECT_TRUE(opened.contains(".smz)\"")) << "the worksheet is open: " << opened.toStdString();
    EXPECT_EQ(after.Shown, QList<int>{W::Main}) << opened.toStdString();
    EXPECT_EQ(after.Active, QString::number(W::Main)) << opened.toStdString();
    ExpectHiddenWindowsNotShownSince(ReadProgramFile(QStringLiteral("before.txt")),
                                     ReadProgramFile(QStringLiteral("after.txt")), opened);
  }
}

// The three-view set-up of a new assignment shows its own window over the main window, and
// the sheet-properties window it builds for the new page stays unshown until "Jetzt
// zeichnen" shows it.
TEST_F(ProgramScenario, TheThreeViewSetUpShowsOnlyItsWindowUntilTheSheetIsDrawn) {
  RecordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter/Brettolo-Shots")));
  WritePersonalData();
  const RunResult run = Run(QStringLiteral("select %1 0\n"
                                           "control %2 %3\n"
                                           "dump windows setup.txt\n"
                                           "dump shows setup-shows.txt\n"
                                           "set %4 100\n"
                                           "set %5 50\n"
                                           "set %6 50\n"
                                           "button %7\n"
                                           "button %8\n"
                                           "dump windows drawn.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(C::StartTabs)
                                .arg(kThreeViewPortraitTemplate)
                                .arg(kPictureDoubleClick)
                                .arg(C::BodyLength)
                                .arg(C::BodyWidth)
                                .arg(C::BodyHeight)
                                .arg(C::ThreeViewCreate)
                                .arg(C::ThreeViewDrawNow));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray setup = ReadProgramFile(QStringLiteral("setup.txt"));
  EXPECT_EQ(ParseShownWindows(setup).Shown, (QList<int>{W::Main, W::ThreeViewSetup})) << setup.toStdString();
  const std::map<int, int> shows = ParseWindowShows(ReadProgramFile(QStringLiteral("setup-shows.txt")));
  ASSERT_TRUE(shows.contains(W::SheetProperties)) << "the set-up builds the window for the new page";
  EXPECT_EQ(shows.at(W::SheetProperties), 0);
  EXPECT_EQ(shows.at(W::AssignmentData), 0) << "the new assignment is made without showing its window";
  const QByteArray drawn = ReadProgramFile(QStringLiteral("drawn.txt"));
  EXPECT_EQ(ParseShownWindows(drawn).Shown, (QList<int>{W::Main, W::SheetProperties})) << drawn.toStdString();
}

// The start builds the windows its screen needs and no other, no option panel and no tool row: the
// settings window waits with the personal settings read until its menu item opens it, the scale calculator
// and the three-view set-up until a worksheet first needs them, the calculator at the latest when its menu
// item shows it.
TEST_F(ProgramScenario, TheWindowsTheStartScreenDoesNotShowAreBuiltWhenFirstNeeded) {
  namespace S = shell::SettingsControls;
  RecordStorageFolder();
  WritePersonalData();
  const QByteArray personalData = ReadProgramFile(QStringLiteral("system/persdat.txt"));
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("dump shows start.txt\n"
                                           "dump controls start-controls.txt\n"
                                           "menu %1\n"
                                           "dump controls settings.txt\n"
                                           "keys \\e\n"
                                           "menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu %2\n"
                                           "dump shows calculator.txt\n"
                                           "dump windows shown.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(shell::ItemNumbers::PersonalSettings)
                                .arg(shell::ItemNumbers::ScaleCalculatorItem));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray start = ReadProgramFile(QStringLiteral("start.txt"));
  QList<int> built;
  for (const auto &[window, shows] : ParseWindowShows(start)) {
    built << window;
  }
  EXPECT_EQ(built, (QList<int>{W::Main, W::ObjectControl})) << start.toStdString();
  // Nor are the option panels, which no tool has asked for yet, nor the tool row with its bars
  // and the page navigator, which show with the first worksheet, nor the written calculation's
  // button column.
  const QByteArray startControls = ReadProgramFile(QStringLiteral("start-controls.txt"));
  for (const int panel :
       {C::CompassPanel, C::SetSquarePanel, C::AnswerBar, C::EmptyPanel, C::ToolRow, C::TechDrawingToolBar,
        C::SetSquareButton, C::PageNavigator, C::NextPageButton, C::CalcButtonColumn, C::TimesTableButton}) {
    EXPECT_TRUE(ControlLine(startControls, panel).isEmpty()) << panel;
  }
  EXPECT_FALSE(ControlLine(startControls, C::OptionBar).isEmpty());
  EXPECT_TRUE(
      ParseWindowShows(ReadProgramFile(QStringLiteral("calculator.txt"))).contains(W::ScaleCalculator));
  const QByteArray shown = ReadProgramFile(QStringLiteral("shown.txt"));
  EXPECT_TRUE(ParseShownWindows(shown).Shown.contains(W::ScaleCalculator)) << shown.toStdString();

  // Built when first opened, the window holds the settings the file gave the start.
  const QByteArray settings = ReadProgramFile(QStringLiteral("settings.txt"));
  const std::pair<int, const char *> held[] = {
      {S::NameField, " text=\"Ben\" "},  {S::SchoolField, " text=\"Waldschule\" "},
      {S::ClassField, " text=\"4b\" "},  {S::WritingCheck, " state=0 "},
      {S::ArithmeticCheck, " state=0 "}, {S::TechDrawingCheck, " state=1 "},
      {S::BlankSheetCheck, " state=0 "}, {S::HiddenCheck, " state=1 "},
  };
  for (const auto &[control, value] : held) {
    EXPECT_TRUE(ControlLine(settings, control).contains(QString::fromLatin1(value)))
        << control << ": " << ControlLine(settings, control).toStdString();
  }

  // A run that never opens the window writes back the settings it read: the grade, which is
  // never read back, as the window's default.
  const QString written = runtime::DecodeWindows1252(personalData);
  WriteProgramFile(QStringLiteral("system/persdat.txt"),
                   QString(written).replace(QStringLiteral("txt¶3¶"), QStringLiteral("txt¶9¶")));
  const RunResult quitAtOnce = Run(QStringLiteral("dump shows quit.txt\nquit\n"));
  ASSERT_EQ(quitAtOnce.ExitCode, 0) << quitAtOnce.Errors.toStdString();
  EXPECT_FALSE(ParseWindowShows(ReadProgramFile(QStringLiteral("quit.txt"))).contains(W::PersonalSettings));
  const QString rewritten = runtime::DecodeWindows1252(ReadProgramFile(QStringLiteral("system/persdat.txt")));
  EXPECT_TRUE(rewritten.startsWith(written)) << rewritten.toStdString();
}

} // namespace

// The ways out of the program: the main window's close box, "Beenden" and the end the system
// or the desktop session asks for. Each saves an open worksheet into its archive, writes
// the personal data, runs the closing sequence (unless a tool action is under way) and
// closes the main window; only the last asks nothing and keeps the backups.
#include "app/event_loop.h"
#include "app/progress_label.h"
#include "app/ways_out.h"
#include "runtime/core/files.h"
#include "runtime/core/seams.h"
#include "runtime/events.h"
#include "shell/object_kinds.h"
#include "shell/personal_data.h"
#include "shell/settings_window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/program_fonts_fixture.h"
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/closing.h"
#include "worksheet/new_pages.h"

#include <csignal>
#include <functional>

namespace programtest {
namespace {

using worksheettest::AddLine;
using worksheettest::Summary;
namespace Windows = shell::WindowNumbers;
namespace Items = shell::ItemNumbers;
namespace Modes = shell::WorkModeCodes;

const QStringList kClosingProgress{"Schließen wird vorbereitet: 10 %", "Schließen wird vorbereitet: 30 %",
                                   "Schließen wird vorbereitet: 50 %", "Schließen wird vorbereitet: 90 %",
                                   "Schließen wird vorbereitet: 100 %"};
const QString kBackupQuestion = QStringLiteral("Backup: Soll der Backup-Ordner gelöscht werden?");

void Deliver(const runtime::Event &event) {
  runtime::ClearEventQueue();
  runtime::PostEvent(event);
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

struct WayOut {
  const char *Name;
  runtime::Event Event;
  bool AsksAboutBackups = true; // else the backup folder is kept unasked
};

// The close box, "Beenden", and the end the system or the desktop session asks for.
const std::vector<WayOut> kWaysOut{
    {"close box", {.Code = runtime::EventCloseRequest, .Window = Windows::Main}},
    {"Beenden", {.Code = runtime::EventMenu, .Window = Windows::Main, .MenuItem = Items::Quit}},
    {"end asked for", {.Code = runtime::EventEndRequested, .WParam = SIGTERM}, false},
};

class WaysOut : public worksheettest::AssignmentFolder {
protected:
  void SetUp() override {
    AssignmentFolder::SetUp();
    StartProgram();
    shell::OpenPersonalSettingsWindow();
    runtime::SetWindowHidden(Windows::PersonalSettings, true);
    PlaceProgramFontFiles();
    for (const auto &font : shell::program::kProgramFontFiles) {
      shell::program::InstallFontFile(shell::ProgramFile(QString::fromUtf8(font.File)));
    }
    runtime::ClearDialogLog();
    shell::program::ForgetProgressShown();
  }
  void TearDown() override {
    runtime::SetDialogAnswerReader({});
    RemoveProgramFonts();
    for (const int window : {Windows::Main, Windows::PersonalSettings, Windows::Splash}) {
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    AssignmentFolder::TearDown();
  }

  // The whole main window as a start of the program builds it, in place of the start screen
  // alone that the assignment fixture opens.
  void StartProgram() const {
    if (runtime::IsWindowValid(Windows::Main)) {
      runtime::CloseAppWindow(Windows::Main);
    }
    mainwindowtest::BuildWholeMainWindow(StoreProgramFolder{Store});
  }

  // The assignment fixture's program folder, which is the working folder.
  struct StoreProgramFolder {
    const testsupport::TempFolder &Store;
    void writeProgramFile(const QString &relative, const QByteArray &bytes) const {
      Store.write(QStringLiteral("Programm/") + relative, bytes);
    }
  };

  QString PersonalDataPath() const { return Store.file(QStringLiteral("Programm/system/persdat.txt")); }

  // Opens a new assignment "Mathe" with two lines and draws a third; returns the objects.
  worksheettest::ObjectSummary OpenAndChangeMathe() {
    MakeWorksheet(QStringLiteral("Mathe"), {11, 22});
    EXPECT_TRUE(Open(worksheet::OpenModes::Direct, InFolder("Mathe.smz")));
    AddLine(3, 33);
    return Summary();
  }
};

struct ModeCase {
  WayOut Way;
  std::uint8_t WorkMode;
  bool ClosingRuns;
};

void PrintTo(const ModeCase &c, std::ostream *out) {
  *out << c.Way.Name << ", working mode " << int{c.WorkMode};
}

class WaysOutInMode : public WaysOut, public ::testing::WithParamInterface<ModeCase> {};

void PrintTo(const WayOut &way, std::ostream *out) {
  *out << way.Name;
}

class WaysOutWithWorksheet : public WaysOut, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOutInMode, EndTheProgramWithTheClosingSequenceOnlyWhileNoToolIsInUse) {
  const ModeCase &c = GetParam();
  shell::Globals.WorkMode = c.WorkMode;
  Deliver(c.Way.Event);
  EXPECT_FALSE(runtime::IsWindowValid(Windows::Main)) << "the main window is closed";
  EXPECT_FALSE(runtime::IsWindowValid(Windows::Splash));
  EXPECT_TRUE(TakeMessages().isEmpty()) << "no worksheet, no question";
  EXPECT_TRUE(runtime::FileExists(PersonalDataPath()));
  EXPECT_EQ(shell::program::ProgressShown(), c.ClosingRuns ? kClosingProgress : QStringList());
  EXPECT_EQ(IsAliasInstalled("Brettolo"), !c.ClosingRuns);
  EXPECT_EQ(IsAliasInstalled("Feldschrift VA"), !c.ClosingRuns);
}

INSTANTIATE_TEST_SUITE_P(, WaysOutInMode,
                         ::testing::Values(ModeCase{kWaysOut[0], Modes::NoTool, true},
                                           ModeCase{kWaysOut[0], Modes::Idle, true},
                                           ModeCase{kWaysOut[0], Modes::SetSquare, false},
                                           ModeCase{kWaysOut[1], Modes::NoTool, true},
                                           ModeCase{kWaysOut[1], Modes::Idle, true},
                                           ModeCase{kWaysOut[1], Modes::SetSquare, false},
                                           ModeCase{kWaysOut[2], Modes::NoTool, true},
                                           ModeCase{kWaysOut[2], Modes::SetSquare, false}));

TEST_P(WaysOutWithWorksheet, PackTheOpenWorksheetIntoItsArchiveAndAskTheBackupQuestionOnce) {
  const WayOut &way = GetParam();
  const worksheettest::ObjectSummary changed = OpenAndChangeMathe();
  shell::program::ForgetProgressShown();

  // At the question the personal data is taken away, to see it written after it too.
  bool personalDataAtQuestion = false;
  runtime::SetDialogAnswerReader([&] {
    personalDataAtQuestion = runtime::FileExists(PersonalDataPath());
    runtime::RemoveFile(PersonalDataPath());
    runtime::QueueButtonAnswer(runtime::ResultNo);
  });
  Deliver(way.Event);

  EXPECT_EQ(TakeMessages(), way.AsksAboutBackups ? QStringList{kBackupQuestion} : QStringList());
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Mathe.smz"))) << "packed into the archive";
  EXPECT_TRUE(runtime::FolderExists(InFolder("Backup-Mathe"))) << "No, or no question, keeps the backups";
  EXPECT_EQ(shell::Globals.AssignmentOpen, 0);
  EXPECT_TRUE(runtime::FileExists(PersonalDataPath())) << "written after the question";
  if (way.Event.Code == runtime::EventMenu) {
    EXPECT_TRUE(personalDataAtQuestion) << "\"Beenden\" writes the personal data first";
  }
  EXPECT_EQ(shell::program::ProgressShown(), kClosingProgress);
  EXPECT_FALSE(runtime::IsWindowValid(Windows::Main));

  // The next start opens the archive: it holds the line drawn last.
  runtime::SetDialogAnswerReader({});
  StartProgram();
  ASSERT_TRUE(Open(worksheet::OpenModes::Normal, InFolder("Mathe.smzp")));
  EXPECT_EQ(Summary(), changed);
}

INSTANTIATE_TEST_SUITE_P(, WaysOutWithWorksheet, ::testing::ValuesIn(kWaysOut));

// A new page's sheet properties are still shown when the pupil leaves: the page is kept
// with what its window shows, as if the window had been closed first.
TEST_P(WaysOutWithWorksheet, KeepANewPageWithTheSheetPropertiesItsWindowStillShows) {
  const WayOut &way = GetParam();
  OpenAndChangeMathe();
  shell::Globals.PaperStyle = shell::PaperStyleCodes::Squared5mm;
  worksheet::AddLandscapePage();
  ASSERT_FALSE(runtime::IsWindowHidden(Windows::SheetProperties));
  runtime::SetControlText(shell::ControlNumbers::SheetTitle, QStringLiteral("Karopapier"));
  if (way.AsksAboutBackups) {
    runtime::QueueButtonAnswer(runtime::ResultNo);
  }
  Deliver(way.Event);

  EXPECT_EQ(TakeMessages(), way.AsksAboutBackups ? QStringList{kBackupQuestion} : QStringList());
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Mathe.smz"))) << "packed into the archive";
  StartProgram();
  ASSERT_TRUE(Open(worksheet::OpenModes::Normal, InFolder("Mathe.smzp")));
  EXPECT_EQ(shell::Globals.PageCount, 2);
  QString title;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Page == 2 && record.Kind == shell::ObjectKindCodes::SheetSetupTitle) {
      title = record.Text;
      EXPECT_EQ(record.PagePaperStyle, shell::PaperStyleCodes::Squared5mm);
    }
  }
  EXPECT_EQ(title, QStringLiteral("Karopapier")) << "the last title record of page 2 is restored";
}

TEST_F(WaysOut, TheClosingSequencePacksAWorksheetStillOpenAndAsksOnlyAfterTheSave) {
  const worksheettest::ObjectSummary changed = OpenAndChangeMathe();
  runtime::QueueButtonAnswer(runtime::ResultYes);

  shell::program::PrepareShutdown();

  EXPECT_EQ(TakeMessages(), QStringList{kBackupQuestion});
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Mathe.smz"))) << "packed into the archive";
  EXPECT_FALSE(runtime::FolderExists(InFolder("Backup-Mathe"))) << "Yes removes the backups after the save";
  ASSERT_TRUE(Open(worksheet::OpenModes::Normal, InFolder("Mathe.smzp")));
  EXPECT_EQ(Summary(), changed);
}

} // namespace
} // namespace programtest

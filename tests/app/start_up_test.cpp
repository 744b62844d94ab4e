// The start-up in a program folder: the splash window's progress, the storage folder's
// set-up when its path file is missing, the fonts, the help pages and the shown main window.
#include "app/main_program.h"
#include "app/progress_label.h"
#include "board/pending_margins.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/codepage.h"
#include "runtime/core/files.h"
#include "runtime/core/system.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "shell/global_tables.h"
#include "shell/personal_data.h"
#include "shell/settings_window.h"
#include "shell/splash_window.h"
#include "shell/storage_folder.h"
#include "tests/app/event_fixture.h"
#include "tests/app/program_fonts_fixture.h"
#include "tests/app/start_up_windows.h"
#include "tests/support/cut_texts.h"
#include "worksheet/start_gallery.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <vector>

namespace programtest {
namespace {

namespace C = shell::ControlNumbers;

const QStringList kStartUpProgress{"Laderoutinen 10 %", "Laderoutinen 30 %", "Laderoutinen 40 %",
                                   "Laderoutinen 50 %", "Laderoutinen 60 %", "Laderoutinen 70 %",
                                   "Laderoutinen 80 %", "Laderoutinen 100 %"};

class StartUp : public EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    runtime::SetPausesSkipped(true);
    ASSERT_TRUE(QDir().mkpath(program() + QStringLiteral("/Gfx/HTML/Homepage")));
    writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"),
                     runtime::EncodeWindows1252(QStringLiteral("Sprache\r\nDeutsch\r\nZeile;Text\r\n")));
    PlaceProgramFontFiles();
    shell::program::ForgetProgressShown();
  }
  void TearDown() override {
    board::DeferSheetMargins(nullptr);
    RemoveProgramFonts();
    runtime::SetPausesSkipped(false);
    EventTest::TearDown();
  }

  void WritePersonalData() const {
    writeProgramFile(
        QString::fromUtf8(shell::kPersonalDataFile),
        runtime::EncodeWindows1252(QStringLiteral("Ben¶Schule:¶Waldschule¶Klasse:¶4b¶\r\n"
                                                  "0¶3¶0¶1¶0¶1¶\r\nDeutsch_Brettolo.txt¶3¶\r\n")));
  }
};

TEST_F(StartUp, ShowsItsProgressAndEndsWithTheMainWindowShownAndTheSplashClosed) {
  recordStorageFolder();
  WritePersonalData();
  // One worksheet of the user, whose preview the start gallery shows.
  QImage preview(210, 297, QImage::Format_RGB32);
  preview.fill(Qt::white);
  const QString previewPath = storageFile(QStringLiteral("Haus.png"));
  ASSERT_TRUE(preview.save(previewPath, "PNG"));
  const QByteArray personalData = readProgramFile(QString::fromUtf8(shell::kPersonalDataFile));
  writeProgramFile(QString::fromUtf8(shell::kPersonalDataFile),
                   personalData + runtime::EncodeWindows1252(previewPath + QStringLiteral("¶\r\n")));

  shell::program::StartUp();

  EXPECT_EQ(shell::program::ProgressShown(), kStartUpProgress);
  EXPECT_TRUE(TakeDialogs().isEmpty());
  EXPECT_FALSE(runtime::IsWindowValid(Windows::Splash));
  ASSERT_TRUE(runtime::IsWindowValid(Windows::Main));
  EXPECT_FALSE(runtime::IsWindowHidden(Windows::Main));
  EXPECT_TRUE(runtime::IsWindowHidden(Windows::PersonalSettings)) << "the personal data was read";
  EXPECT_EQ(runtime::GetControlText(shell::SettingsControls::NameField), QStringLiteral("Ben"));
  EXPECT_TRUE(IsAliasInstalled("Brettolo"));
  EXPECT_TRUE(IsAliasInstalled("Feldschrift VA"));
  EXPECT_TRUE(runtime::FileExists(program() + QStringLiteral("/Gfx/HTML/Homepage/allgemein.html")));
  EXPECT_EQ(shell::Globals.NextDynamicControl, C::FirstDynamicControl + 1)
      << "the user's worksheet in the gallery";
  EXPECT_EQ(runtime::GetControlState(C::StartTabs), worksheet::GalleryTabs::MyWorksheets);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"))
      << "Qt's standard buttons read German (package qt6-translations-l10n)";
  for (const int flag : shell::EditMenuDisableFlags) {
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(shell::Globals.SelectedObjectId, 1);
  EXPECT_GT(shell::Globals.CellPixels, 0.0f);
  // The three-view set-up window is built and hidden; its hint pictures are drawn when a
  // new three-view sheet shows the window.
  EXPECT_TRUE(runtime::IsWindowHidden(Windows::ThreeViewSetup));
  for (const int hint : {shell::ImageNumbers::ThreeViewHintA4, shell::ImageNumbers::ThreeViewHintA3}) {
    EXPECT_EQ(mainwindowtest::ColoursOfPicture(hint), 1) << hint;
  }
  // The arrow keys, Delete and Alt+R, W, Y of the main window arrive as menu items.
  for (const int item : {103, 104, 105, 106, 107, 500, 501, 502}) {
    EXPECT_TRUE(runtime::TriggerMenuItem(item)) << item;
  }
}

// No path file at all is a first start: the folder is asked for straight away. A path file
// that is there but cannot be opened (here a folder in its place) is a stored path that is
// gone, and the start-up says so first.
struct PathFileCase {
  const char *Name;
  bool Present;
  QStringList FirstDialogs;
};

class StartUpStoragePath : public StartUp, public ::testing::WithParamInterface<PathFileCase> {};

TEST_P(StartUpStoragePath, AsksForTheFolderAndSaysSoOnlyWhenAStoredPathIsGone) {
  const PathFileCase &c = GetParam();
  WritePersonalData();
  if (c.Present) {
    ASSERT_TRUE(QDir().mkpath(program() + u'/' + QString::fromUtf8(shell::kStoragePathFile)));
    runtime::QueueButtonAnswer(runtime::ResultOk);
  }
  // The folder dialog cancelled, and no other folder wanted.
  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultNo);

  shell::program::StartUp();

  const QStringList dialogs = TakeDialogs();
  ASSERT_EQ(dialogs.size(), c.FirstDialogs.size() + 1) << dialogs.join(u'\n').toStdString();
  for (qsizetype i = 0; i < c.FirstDialogs.size(); ++i) {
    EXPECT_TRUE(dialogs[i].startsWith(c.FirstDialogs[i])) << dialogs[i].toStdString();
  }
  EXPECT_TRUE(dialogs.back().startsWith(QStringLiteral("Kein Ordner ausgewählt!")));
  EXPECT_FALSE(runtime::IsWindowHidden(Windows::Main)) << "the start-up goes on";
}

const QString kFolderQuestion = QStringLiteral("Bitte wählen Sie einen Speicherpfad aus: ");

INSTANTIATE_TEST_SUITE_P(
    PathFiles, StartUpStoragePath,
    ::testing::Values(PathFileCase{"NoPathFile", false, {kFolderQuestion}},
                      PathFileCase{
                          "APathFileThatCannotBeOpened",
                          true,
                          {QStringLiteral("Speicherpfad: Der hinterlegte Speicherpfad existiert nicht mehr!"),
                           kFolderQuestion}}),
    [](const ::testing::TestParamInfo<PathFileCase> &info) { return std::string(info.param.Name); });

TEST_F(StartUp, WithoutPersonalDataShowsTheSettingsWindowBesideTheMainWindow) {
  recordStorageFolder();
  // Row 1 of the language texts: the tool tip of the selection button.
  writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"),
                   runtime::EncodeWindows1252(QStringLiteral("Sprache\r\nDeutsch\r\n"
                                                             "1;Auswahl;;;Auswahl;Objekte auswählen\r\n")));

  shell::program::StartUp();

  EXPECT_FALSE(runtime::IsWindowHidden(Windows::PersonalSettings));
  EXPECT_FALSE(runtime::IsWindowHidden(Windows::Main));
  EXPECT_EQ(shell::program::ProgressShown(), kStartUpProgress);
  EXPECT_TRUE(runtime::GetControlHandle(C::SelectionButton)->toolTip().contains(QStringLiteral("auswählen")))
      << "the tool tips work from the first start: "
      << runtime::GetControlHandle(C::SelectionButton)->toolTip().toStdString();

  // Closing the settings window shows the blank-sheet templates, under their own tab.
  Deliver(CloseBox(Windows::PersonalSettings));
  EXPECT_TRUE(runtime::IsWindowHidden(Windows::PersonalSettings));
  EXPECT_EQ(runtime::GetControlState(C::StartTabs), worksheet::GalleryTabs::Templates);
}

// The start chooses the default printer without asking the print service for it; a worksheet
// that sets no margins of its own still gets those of the printer's page (without a printer,
// the PDF file's A4 portrait page), in cells of the start, and the service is asked then.
TEST_F(StartUp, LeavesThePrintServiceUnaskedUntilASheetTakesThePrintersMargins) {
  constexpr int kUnknownDocumentType = 99;
  constexpr int kZoomedLevel = 10;
  recordStorageFolder();
  WritePersonalData();
  const int asked = runtime::DefaultPrinterQueries();

  shell::program::StartUp();
  EXPECT_EQ(runtime::DefaultPrinterQueries(), asked) << "the start asks nothing";

  const float startCell = shell::Globals.CellPixels;
  shell::Globals.DocumentType = kUnknownDocumentType;
  board::ApplyZoomLevel(kZoomedLevel);
  EXPECT_EQ(runtime::DefaultPrinterQueries(), asked + 1);
  const bool landscape = runtime::GetPrinterPageWidth() > runtime::GetPrinterPageHeight();
  EXPECT_FLOAT_EQ(shell::Globals.MarginLeft, (landscape ? 2.0f : 4.0f) * startCell);
  EXPECT_FLOAT_EQ(shell::Globals.MarginTop, (landscape ? 4.0f : 2.0f) * startCell);
  EXPECT_FLOAT_EQ(shell::Globals.MarginRight, 2.0f * startCell);
}

TEST_F(StartUp, TheSplashWindowStartsAtNoughtPercentWithItsTextsWhole) {
  shell::OpenSplashWindow();
  ASSERT_TRUE(runtime::IsWindowValid(Windows::Splash));
  EXPECT_EQ(runtime::GetWindowCaption(Windows::Splash), QStringLiteral("Über..."));
  EXPECT_EQ(runtime::GetWindowClientWidth(Windows::Splash), 320);
  EXPECT_EQ(runtime::GetWindowClientHeight(Windows::Splash), 180);
  EXPECT_EQ(runtime::GetControlText(C::ProgressLabel), QStringLiteral("Laderoutinen 00 %"));
  EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(Windows::Splash)), "");
}

// The program's loop does not run between the steps of the start and of the closing: what the
// screen holds of the splash window is still what the window draws, its logo and the progress
// text set last, after its first pause as after each text set.
TEST_F(StartUp, TheSplashWindowIsOnTheScreenAsDrawnWithoutTheProgramsLoop) {
  constexpr int kPauseMs = 30;
  constexpr int kLogoTop = 40;
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(QDir().mkpath(program() + QStringLiteral("/Gfx")));
  ASSERT_TRUE(logo.save(program() + QStringLiteral("/Gfx/Brettolo2.png")));
  const auto pause = [] {
    runtime::SetPausesSkipped(false);
    runtime::PauseMilliseconds(kPauseMs);
    runtime::SetPausesSkipped(true);
  };
  const auto text = [](const char *shown) {
    return [shown] { runtime::SetControlText(C::ProgressLabel, QString::fromUtf8(shown)); };
  };
  const struct {
    const char *Case;
    std::vector<std::function<void()>> Steps;
  } cases[] = {
      {"the start's pause", {pause}},
      {"a progress text", {text("Schließen wird vorbereitet: 10 %")}},
      {"the texts after a pause", {pause, text("Laderoutinen 30 %"), text("Laderoutinen 40 %")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Case);
    shell::OpenSplashWindow();
    QWidget *splash = runtime::GetWindowHandle(Windows::Splash);
    ASSERT_NE(splash, nullptr);
    for (const auto &step : c.Steps) {
      step();
    }
    const QImage onScreen =
        splash->screen()->grabWindow(splash->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, drawn);
    // The logo's band, below the version line, holds nothing but the logo.
    const QColor background = onScreen.pixelColor(0, kLogoTop - 1);
    bool logoShown = false;
    for (int y = kLogoTop; y < kLogoTop + logo.height() && !logoShown; ++y) {
      for (int x = 0; x < onScreen.width() && !logoShown; ++x) {
        logoShown = onScreen.pixelColor(x, y) != background;
      }
    }
    EXPECT_TRUE(logoShown);
    runtime::CloseAppWindow(Windows::Splash);
  }
}

} // namespace
} // namespace programtest

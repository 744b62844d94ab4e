#include "app/main_program.h"

#include "app/event_loop.h"
#include "app/main_window.h"
#include "app/program_fonts.h"
#include "app/program_procedures_install.h"
#include "app/progress_label.h"
#include "board/object_control_window.h"
#include "board/tools/boxes/action_box.h"
#include "help/help_pages.h"
#include "runtime/controls.h"
#include "runtime/core/system.h"
#include "runtime/dialogs.h"
#include "runtime/first_need.h"
#include "runtime/menus.h"
#include "runtime/runtime_end.h"
#include "runtime/standard_dialog_texts.h"
#include "runtime/windows.h"
#include "sheets/page_setup.h"
#include "sheets/scale_calculator.h"
#include "sheets/three_view_window.h"
#include "shell/board_scale.h"
#include "shell/data_model.h"
#include "shell/main_window_layout.h"
#include "shell/personal_data.h"
#include "shell/program_folder.h"
#include "shell/settings_window.h"
#include "shell/splash_window.h"
#include "shell/storage_folder.h"
#include "worksheet/start_gallery.h"

#include <QFile>
#include <array>
#include <span>
#include <vector>

namespace shell::program {

namespace {

namespace Items = ItemNumbers;
namespace Windows = WindowNumbers;

constexpr int kSplashPauseMs = 200;
constexpr int kMyWorksheetsTab = 1;
constexpr int kFromPrinterWithoutAsking = 0;

struct Shortcut {
  int Key;
  int Item;
};

// The keys of the main window that arrive as menu events.
constexpr std::array<Shortcut, 10> kMainWindowShortcuts{{
    {runtime::KeyLeft, Items::KeyLeft},
    {runtime::KeyRight, Items::KeyRight},
    {runtime::KeyDelete, Items::KeyDelete},
    {runtime::KeyUp, Items::KeyUp},
    {runtime::KeyDown, Items::KeyDown},
    {runtime::KeyAlt | 'R', Items::AltR},
    {runtime::KeyAlt | 'W', Items::AltW},
    {runtime::KeyAlt | 'Y', Items::AltY},
    {runtime::KeyControl | 'Z', Items::Undo},
    {runtime::KeyControl | 'Y', Items::Redo},
}};

// Opening it for reading is the test: a file that exists but cannot be read counts as
// missing.
bool StoragePathFileOpens() {
  QFile file(ProgramFile(QString::fromUtf8(kStoragePathFile)));
  return file.open(QIODevice::ReadOnly);
}

// A first start, with no path file at all, asks for the folder straight away; a path file
// that is there but cannot be read is a stored path that is gone, and says so first.
void MakeSureOfStorageFolder() {
  if (StoragePathFileOpens()) {
    return;
  }
  if (QFile::exists(ProgramFile(QString::fromUtf8(kStoragePathFile)))) {
    runtime::ShowMessageBox(QStringLiteral("Speicherpfad"),
                            QStringLiteral("Der hinterlegte Speicherpfad existiert nicht mehr!"));
  }
  SetUpStorageFolder();
}

std::vector<int> Numbers(std::span<const int> numbers) {
  return {numbers.begin(), numbers.end()};
}

// The scale calculator and the three-view window are built hidden when the program first
// names them or one of their controls.
void CreateToolWindows() {
  runtime::BuildOnFirstNeed({{Windows::ScaleCalculator}, Numbers(sheets::kScaleCalculatorControls)}, [] {
    sheets::CreateScaleCalculatorWindow();
    if (runtime::IsWindowValid(Windows::ScaleCalculator)) {
      runtime::SetWindowHidden(Windows::ScaleCalculator, true);
    }
  });
  board::OpenObjectControlWindow();
  // Its hint pictures are drawn when a new three-view sheet builds the window to show it. Built
  // later than the start, it leaves the unit the user chose meanwhile as it is.
  runtime::BuildOnFirstNeed({{Windows::ThreeViewSetup}, Numbers(sheets::kThreeViewSetupControls)}, [] {
    const QString unit = Globals.UnitText;
    sheets::BuildThreeViewSetupWindow();
    Globals.UnitText = unit;
  });
}

void BindMainWindowShortcuts() {
  for (const Shortcut &shortcut : kMainWindowShortcuts) {
    runtime::AddWindowShortcut(Windows::Main, shortcut.Key, shortcut.Item);
  }
}

} // namespace

void StartUp() {
  // The global lists, tables and scalars with their start values: among them the start
  // values of the sheet, the dimensions, the text box and the gallery's first thumbnail
  // number, the version text and the edition. The picture codecs and the archive packer
  // are part of the runtime and need no registering.
  ResetDataModel();
  InstallProgramProcedures();
  // The written calculation's engine reaches the answer bar and the board through the Actionbox.
  board::InstallActionBoxHost();
  // Qt's own dialogs and buttons speak German like the rest of the program; without Qt's
  // translation they stay English and the program starts all the same.
  runtime::LoadStandardDialogTexts();

  // Installing a font file makes Qt drop its font list and every font it has loaded, so
  // the program's two files are installed before the splash window measures its first
  // text rather than between its progress steps: the list is read once per start.
  for (const ProgramFontFile &font : kProgramFontFiles) {
    InstallFontFile(ProgramFile(QString::fromUtf8(font.File)));
  }

  OpenSplashWindow();
  if (runtime::IsWindowValid(Windows::Splash)) {
    runtime::SetWindowTopmost(Windows::Splash, true);
  }
  runtime::PauseMilliseconds(kSplashPauseMs);

  ApplyDisplayScale(ReadScreenDpi());
  ShowProgress(StartUpProgress::DisplayScale);
  ShowProgress(StartUpProgress::StartValues);
  sheets::InitSheetSizeFromPrinter(kFromPrinterWithoutAsking);
  Globals.SelectedObjectId = 1;

  // The two font steps: their files were installed before the splash window opened.
  ShowProgress(StartUpProgress::FirstFont);
  ShowProgress(StartUpProgress::SecondFont);

  MakeSureOfStorageFolder();

  ShowProgress(StartUpProgress::PersonalSettings);
  const bool firstStart = LoadPersonalSettings();

  ShowProgress(StartUpProgress::MainWindow);
  // The help pages are written before the main window is built: its start screen and its
  // colour swatches point the help pane at them.
  const bool firstHelpPageWritten = help::WriteHelpPageFiles();
  BuildMainWindow();
  LayoutMainWindow();

  ShowProgress(StartUpProgress::ToolWindows);
  CreateToolWindows();

  ShowProgress(StartUpProgress::Done);
  if (runtime::IsWindowValid(Windows::Splash)) {
    runtime::CloseAppWindow(Windows::Splash);
  }

  BindMainWindowShortcuts();
  worksheet::BuildStartGallery(kMyWorksheetsTab);
  help::ShowWrittenHelpPages(firstHelpPageWritten);
  EditMenuDisableFlags.fill(1);
  SetToolSettingsDefaults();
  runtime::SetWindowHidden(Windows::Main, false);
  // On the first start the user fills the personal settings in first. Their window opens after
  // the main window shows: a window manager gives the keyboard focus to the window mapped
  // last, or to the one under the mouse when it maps (which the main window, mapped later,
  // would be), and without a window manager the window mapped last lies on top.
  if (firstStart) {
    OpenPersonalSettingsWindow();
  }
}

int MainProgram() {
  StartUp();
  RunEventLoop();
  runtime::EndRuntime();
  return 0;
}

} // namespace shell::program

#include "app/ways_out.h"

#include "app/program_fonts.h"
#include "app/progress_label.h"
#include "app/setup_window_controls.h"
#include "app/window_events.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/system.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/personal_data.h"
#include "shell/splash_window.h"
#include "worksheet/closing.h"
#include "worksheet/saving.h"

#include <array>

namespace shell::program {

namespace {

namespace Controls = ControlNumbers;
namespace Windows = WindowNumbers;

constexpr int kProgressPauseMs = 200;
// Tool-bar containers of an open worksheet that go with it.
constexpr int kScriptToolBarContainer = Controls::ScriptToolBar;
constexpr int kWorksheetToolContainer = 178;

// What a shown window holds that its confirmation would take in, taken in on the way out
// without the rest of its close box's work: nothing is redrawn, hidden or rebuilt. The
// personal settings window needs no row: the personal data file is written from it; the
// other windows show nothing that the save does not read where it is.
struct TakenIn {
  int Window;
  void (*TakeIn)();
};
constexpr std::array kTakenInOnTheWayOut{
    TakenIn{Windows::SheetProperties, TakeInSheetProperties},
};

void TakeInShownWindows() {
  for (const TakenIn &row : kTakenInOnTheWayOut) {
    if (runtime::IsWindowValid(row.Window) && !runtime::IsWindowHidden(row.Window)) {
      row.TakeIn();
    }
  }
}

// Saves, packs and closes an open worksheet, with the backup question or keeping the
// backups unasked. What the windows still shown hold goes in first, so that a new page's
// sheet properties go in as confirmed.
void CloseOpenWorksheet(Asking asking) {
  TakeInShownWindows();
  if (!worksheet::IsWorksheetOpen()) {
    return;
  }
  worksheet::SaveAndCloseWorksheet(asking == Asking::BackupQuestion
                                       ? worksheet::CloseModes::WithPreviewAndQuestion
                                       : worksheet::CloseModes::KeepingBackups);
  for (const int container : {kScriptToolBarContainer, kWorksheetToolContainer}) {
    if (runtime::IsControlValid(container)) {
      runtime::SetControlHidden(container, true);
    }
  }
}

void EndProgram(Asking asking) {
  PrepareShutdown(asking);
  runtime::CloseAppWindow(Windows::Main);
}

} // namespace

void QuitByCloseBox() {
  CloseOpenWorksheet(Asking::BackupQuestion);
  SavePersonalData();
  EndProgram(Asking::BackupQuestion);
}

void QuitByMenu() {
  SavePersonalData();
  CloseOpenWorksheet(Asking::BackupQuestion);
  EndProgram(Asking::BackupQuestion);
}

void QuitAsAsked() {
  if (!runtime::IsWindowValid(Windows::Main)) {
    return;
  }
  CloseOpenWorksheet(Asking::Nothing);
  SavePersonalData();
  EndProgram(Asking::Nothing);
}

void SaveWithoutTheDisplay() {
  if (worksheet::IsWorksheetOpen()) {
    worksheet::SaveWorksheet(worksheet::SaveModes::WriteAndPack);
  }
  SavePersonalData();
}

void PrepareShutdown(Asking asking) {
  auto &g = Globals;
  if (IsToolActionMode(g.WorkMode)) {
    return;
  }
  OpenSplashWindow();
  if (runtime::IsWindowValid(Windows::Splash)) {
    runtime::SetWindowTopmost(Windows::Splash, true);
  }
  ShowProgress(ClosingProgress::Begun);
  runtime::PauseMilliseconds(kProgressPauseMs);
  SavePersonalData();
  ShowProgress(ClosingProgress::PersonalDataSaved);
  // Only a worksheet whose close failed is still open here. It is packed like every
  // saved worksheet, and its backups, the last restore points, go only after a save.
  if (worksheet::IsWorksheetOpen() && worksheet::SaveWorksheet(worksheet::SaveModes::WriteAndPack) &&
      asking == Asking::BackupQuestion &&
      runtime::ShowMessageBox(QStringLiteral("Backup"),
                              QStringLiteral("Soll der Backup-Ordner gelöscht werden?"),
                              runtime::MessageYesNo) == runtime::ResultYes) {
    runtime::RemoveFolder(g.BackupFolder);
  }
  ShowProgress(ClosingProgress::WorksheetSaved);
  RemoveFontFile(QString::fromUtf8(kProgramFontFiles[0].File));
  ShowProgress(ClosingProgress::FirstFontRemoved);
  RemoveFontFile(QString::fromUtf8(kProgramFontFiles[1].File));
  ShowProgress(ClosingProgress::Done);
  if (runtime::IsWindowValid(Windows::Splash)) {
    runtime::CloseAppWindow(Windows::Splash);
  }
}

} // namespace shell::program

#include "app/ways_out.h"

#include "app/program_fonts.h"
#include "app/progress_label.h"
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

namespace shell::program {

namespace {

namespace Controls = ControlNumbers;
namespace Windows = WindowNumbers;

constexpr int kProgressPauseMs = 200;
// Tool-bar containers of an open worksheet that go with it.
constexpr int kScriptToolBarContainer = Controls::ScriptToolBar;
constexpr int kWorksheetToolContainer = 178;

// Saves, packs and closes an open worksheet; asks the backup question once. The windows
// still shown are closed first as their close boxes close them, so that a new page's sheet
// properties go in as confirmed.
void CloseOpenWorksheet() {
  CloseShownWindowsByTheirCloseBoxes();
  if (!worksheet::IsWorksheetOpen()) {
    return;
  }
  worksheet::SaveAndCloseWorksheet(worksheet::CloseModes::WithPreviewAndQuestion);
  for (const int container : {kScriptToolBarContainer, kWorksheetToolContainer}) {
    if (runtime::IsControlValid(container)) {
      runtime::SetControlHidden(container, true);
    }
  }
}

void EndProgram() {
  PrepareShutdown();
  runtime::CloseAppWindow(Windows::Main);
}

} // namespace

void QuitByCloseBox() {
  CloseOpenWorksheet();
  SavePersonalData();
  EndProgram();
}

void QuitByMenu() {
  SavePersonalData();
  CloseOpenWorksheet();
  EndProgram();
}

void PrepareShutdown() {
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

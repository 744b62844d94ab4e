/*
 * Closes the open worksheet and brings the start screen back. SaveAndCloseWorksheet keeps a fixed
 * order: the preview while the board still has its items, the backup question, the write, then the
 * removal of backups and the tear-down. A failed write returns before those last two steps. The
 * close mode decides on preview and question and whether the assignment window survives, and it is
 * handed on to EnterStartMode.
 */
#include "worksheet/closing.h"

#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/system.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/main_window_layout.h"
#include "worksheet/cover_page.h"
#include "worksheet/object_tree.h"
#include "worksheet/pages.h"
#include "worksheet/progress_window.h"
#include "worksheet/saving.h"
#include "worksheet/start_gallery.h"
#include "worksheet/start_mode.h"
#include "worksheet/worksheet_ui.h"

namespace worksheet {

namespace {

using namespace shell::ControlNumbers;
namespace Windows = shell::WindowNumbers;

constexpr int kMyWorksheetsTab = 1;

// Puts every board item below the sheet, out of the picture the preview is made of.
void ParkBoardItemsBelowSheet() {
  const auto &g = shell::Globals;
  for (auto &sprite : shell::BoardSprites) {
    sprite.X = 0;
    // With a sheet 1000 high and a border of 30 the items go to Y 1030, past the sheet's lower
    // edge. They stay in the list; only their positions change.
    sprite.Y = g.SheetHeight + g.SheetBorder;
  }
  shell::Globals.QuickRedraw = 1;
  board::RedrawBoard(BoardCanvas, shell::BoardSprites);
}

// Shows what the start gallery's preview of this worksheet should show and saves it.
void SavePreview() {
  const auto &g = shell::Globals;
  ParkBoardItemsBelowSheet();
  if (runtime::IsWindowValid(Windows::Orientation)) {
    runtime::CloseAppWindow(Windows::Orientation);
  }
  runtime::SetControlHidden(WorksheetControls::HowToButton, true);
  if (g.DocumentType == shell::DocumentTypeCodes::Script) {
    // With this use RenderCoverPage only draws the cover: it returns before saving a photo or
    // opening the photo viewer.
    RenderCoverPage(kCoverForPreview);
    runtime::SetControlHidden(WorksheetControls::EraserButton, false);
  } else {
    GoToFirstPage();
  }
  // Comes last, when the cover or the first page is on the board.
  SaveWorksheetThumbnail();
}

// Order matters here: the lists are emptied before the start mode is entered, and EmptyMainMenu
// stands in from the disposal of MainMenu until EnterStartMode is through. MainMenu is then shown
// by number, so it has to exist again by that point.
void TearDownDocument(std::uint8_t mode) {
  auto &g = shell::Globals;
  runtime::SetMenuBarHidden(shell::MenuNumbers::EmptyMainMenu, false);
  runtime::DisposeMenu(shell::MenuNumbers::MainMenu);
  runtime::SetControlHidden(ToolRow, true);
  ClearDocumentLists();
  if (runtime::IsWindowValid(Windows::SheetProperties)) {
    runtime::CloseAppWindow(Windows::SheetProperties);
  }
  // The window's fields are the assignment's data, so closing it drops them; KeepAssignmentWindow
  // leaves them for a caller that still needs them.
  if (mode != CloseModes::KeepAssignmentWindow && runtime::IsWindowValid(Windows::AssignmentData)) {
    runtime::CloseAppWindow(Windows::AssignmentData);
  }
  // The main window is disabled while the assignment window is shown; without this the start
  // screen could stay locked.
  runtime::SetWindowDisabled(Windows::Main, false);
  runtime::SetControlHidden(PageNavigator, true);
  runtime::SetWindowCaption(Windows::Main, QStringLiteral("Brettolo-Arbeitsblätter"));
  g.AssignmentFileState = 0;
  // IsWorksheetOpen turns false only through this together with the emptied ObjectList; a filled
  // list with a current page would still count as open.
  g.AssignmentOpen = 0;
  runtime::ClearControlItems(Tree);

  EnterStartMode(mode);
  runtime::SetMenuBarHidden(shell::MenuNumbers::EmptyMainMenu, true);
  runtime::SetMenuBarHidden(shell::MenuNumbers::MainMenu, false);
  BuildStartGallery(kMyWorksheetsTab);
  // The start screen comes back as the start shows it: the gallery laid out in its pane,
  // the status bar asking for a worksheet.
  shell::LayoutStartScreen();
  ShowStartStatus();
  g.UnitText = QStringLiteral("mm");
  runtime::SetControlState(ThreeViewScaleCombo, 0);
  // The body's sizes belong to the closed worksheet and must not show up in the next one.
  for (const int field :
       {BodyLength, BodyWidth, BodyHeight, BodyLengthDecimals, BodyWidthDecimals, BodyHeightDecimals}) {
    runtime::SetControlText(field, QString());
  }
  runtime::SetWindowHidden(Windows::ThreeViewSetup, true);

  shell::ClearScriptRows();
  shell::ResetDeletedGroupIds();
  g.ScriptLineCounter = 0;
  // Both histories were emptied above, so there is no step left for these buttons.
  runtime::SetControlDisabled(UndoButton, true);
  runtime::SetControlDisabled(RedoButton, true);
}

} // namespace

bool SaveAndCloseWorksheet(std::uint8_t mode) {
  auto &g = shell::Globals;
  ShowProgressWindow(QStringLiteral("Datei speichern"));

  bool removeBackups = false;
  if (mode != CloseModes::WithoutPreview) {
    SavePreview();
  }
  if (mode == CloseModes::WithPreviewAndQuestion) {
    // Asked in mode WithPreviewAndQuestion only; in the other modes removeBackups stays false and
    // the folder is kept.
    removeBackups = runtime::ShowMessageBox(QStringLiteral("Backup"),
                                            QStringLiteral("Soll der Backup-Ordner gelöscht werden?"),
                                            runtime::MessageYesNo) == runtime::ResultYes;
  }

  SetProgressText(QStringLiteral("Daten in Datei schreiben! Bitte etwas Geduld!"));
  if (!SaveWorksheet(SaveModes::WriteAndPack)) {
    // Closed before the message, so the progress window does not stay up while the user reads it.
    CloseProgressWindow();
    runtime::ShowMessageBox(
        QStringLiteral("Information"),
        QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden und bleibt geöffnet."));
    return false;
  }
  // The backups are the last restore points: they go only once the work is saved.
  if (removeBackups) {
    runtime::RemoveFolder(g.BackupFolder);
  }
  TearDownDocument(mode);
  CloseProgressWindow();
  return true;
}

bool IsWorksheetOpen() {
  const auto &g = shell::Globals;
  // Adding a page clears AssignmentOpen until the page's set-up is stored; the pages
  // before it are still there to keep.
  return g.AssignmentOpen != 0 || (g.CurrentPage != 0 && runtime::CountListElements(shell::ObjectList) > 0);
}

// Leaves AssignmentOpen and CurrentPage alone; a caller that closes the worksheet resets its state
// itself, as TearDownDocument does.
void ClearDocumentLists() {
  runtime::EmptyList(shell::BoardSpritesBeforeZoom);
  runtime::EmptyList(shell::BoardSprites);
  runtime::EmptyList(shell::ObjectList);
  runtime::EmptyList(shell::UndoList);
  runtime::EmptyList(shell::RedoList);
  runtime::SetControlHidden(BoardCanvas, true);
  runtime::SetControlHidden(BoardArea, true);
  runtime::SetControlHidden(ToolRow, true);
}

} // namespace worksheet

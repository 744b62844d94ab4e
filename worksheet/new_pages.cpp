/*
 * Adds a page to the open worksheet; the three public functions differ only in the kind they pass
 * to AddNewPage. That function first checks the page limit, then updates counters, menu and
 * document type, and finally sizes and shows the board from the resulting global state. A portrait
 * page in a script document takes its own branch: it gets the script menu and no sheet-properties
 * window.
 */
#include "worksheet/new_pages.h"

#include "board/board_view.h"
#include "board/guide_rulers.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/numbers.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/page_title.h"
#include "shell/program_procedures.h"
#include "shell/undo_steps.h"
#include "worksheet/pages.h"
#include "worksheet/script_menu.h"
#include "worksheet/worksheet_ui.h"

#include <cstdint>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace DocTypes = shell::DocumentTypeCodes;

enum class NewPage : std::uint8_t { Portrait, Landscape, A3Landscape };

constexpr int kNewSheetPropertiesPage = 0;    // the sheet-properties window for a new page
constexpr int kNewPageScrollExtraHeight = 30; // below the sheet in the board's scroll area

void SetNewPageStatus(const QString &text) {
  runtime::SetStatusFieldText(C::StatusBar, WorksheetControls::StatusTextField, text);
}

// The board's canvas and scroll area sized to the new page's sheet, shown and usable.
void ShowBoardForNewPage() {
  // The sheet size is read from the globals at this point, so it must be settled before the call.
  // With width 800, height 1000 and border 20, the canvas becomes 810 by 1010 and the scroll area
  // 1040 high.
  const auto &g = shell::Globals;
  const float halfBorder = g.SheetBorder / 2;
  runtime::SetControlBounds(C::BoardCanvas, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            runtime::RoundToInteger(g.SheetWidth + halfBorder),
                            runtime::RoundToInteger(g.SheetHeight + halfBorder));
  runtime::SetControlAttribute(
      C::BoardArea, runtime::ScrollAreaInnerHeight,
      runtime::RoundToInteger(g.SheetHeight + halfBorder + kNewPageScrollExtraHeight));
  for (const int control : {C::BoardArea, C::BoardCanvas}) {
    runtime::SetControlDisabled(control, false);
    runtime::SetControlHidden(control, false);
  }
  runtime::SetWindowDisabled(W::Main, false);
}

void AddNewPage(NewPage kind) {
  // Asked before anything below changes, so a refused page leaves page count, layers and document
  // type as they were.
  if (RefuseNewPageAtLimit()) {
    return;
  }
  auto &g = shell::Globals;
  // Fixed here because DocumentType is written further down. A landscape or A3 page added to a
  // script document is handled like a worksheet page.
  const bool scriptPage = kind == NewPage::Portrait && g.DocumentType == DocTypes::Script;
  // Reset ahead of the status text, which therefore reports 0 layers.
  g.LayerCount = 0;
  g.CurrentLayer = 0;
  if (kind == NewPage::Portrait) {
    SetNewPageStatus(scriptPage ? QStringLiteral("Arbeitsauftrag-Script")
                                : QStringLiteral("Das Arbeitsblatt enthält ") +
                                      QString::number(g.LayerCount) + QStringLiteral(" Transparentfolien."));
  }
  g.PageCount += 1;
  // The next confirmation of the sheet properties makes the new page's set-up records.
  g.AssignmentOpen = 0;
  runtime::SetControlHidden(WorksheetControls::HowToButton, true);
  g.TemplateFlag = 0;
  if (scriptPage) {
    BuildScriptMenu();
    g.PageCount += 1;
  } else {
    shell::BuildFullWorksheetMenu();
  }
  runtime::SetControlHidden(C::ToolRow, false);
  // A properties window still open is closed before a fresh one is opened for the new page. The
  // main window is enabled again here because a script page opens no new one.
  if (runtime::IsWindowValid(W::SheetProperties)) {
    runtime::CloseAppWindow(W::SheetProperties);
    runtime::SetWindowDisabled(W::Main, false);
  }
  // The A3 kind has no branch, so the document type set by the caller stays.
  if (kind == NewPage::Portrait) {
    g.DocumentType = scriptPage ? DocTypes::Script : DocTypes::A4Portrait;
  } else if (kind == NewPage::Landscape) {
    g.DocumentType = DocTypes::A4Landscape;
  }
  g.TaskNumber = 0;
  // Takes the raised count: with 4 pages before, a worksheet page becomes 5. A script page was
  // counted twice and becomes 6, and PageCount then drops to 1. CurrentPage is stored in 8 bits,
  // so page numbers must not exceed 127.
  g.CurrentPage = static_cast<std::int8_t>(g.PageCount);
  if (scriptPage) {
    // The script layout numbers the pages anew.
    g.PageCount = 1;
  } else {
    sheets::OpenSheetPropertiesWindow(kNewSheetPropertiesPage);
    runtime::SetControlText(C::BodyHeight, QStringLiteral("0"));
    runtime::SetControlText(C::BodyHeightDecimals, QStringLiteral("0"));
  }
  board::ApplyZoomLevel(runtime::RoundToInteger(g.ZoomLevel));
  board::ShowSheetFromItsStart();
  board::ParkGuideRulersAndTapes();
  ShowBoardForNewPage();
  shell::ShowPageTitle();
  shell::UpdateUndoRedoControls(); // the new page has no history yet
  runtime::SetControlHidden(C::SidePanel, false);
  // A first portrait page, with PageCount 1, doesn't bring up the navigator; neither does a script
  // page, whose count was just set to 1. Landscape and A3 pages show it regardless of the count.
  if (kind != NewPage::Portrait || g.PageCount > 1) {
    runtime::SetControlHidden(C::PageNavigator, false);
  }
  // The portrait path leaves QuickRedraw untouched as well, so its caller has to settle both the
  // flag and the redraw.
  if (kind != NewPage::Portrait) {
    g.QuickRedraw = 0;
    board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace

void AddPortraitPage() {
  AddNewPage(NewPage::Portrait);
}

void AddLandscapePage() {
  AddNewPage(NewPage::Landscape);
}

void AddA3LandscapePage() {
  AddNewPage(NewPage::A3Landscape);
}

} // namespace worksheet

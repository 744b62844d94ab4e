#include "worksheet/pages.h"

#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/page_setup.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/page_title.h"
#include "shell/program_procedures.h"
#include "shell/undo_steps.h"
#include "worksheet/layers.h"
#include "worksheet/menu_choice.h"
#include "worksheet/worksheet_ui.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;

constexpr int kMostPages = std::numeric_limits<std::int8_t>::max();

// The layer count, the selection and clipboard items, undo and redo (they act on the page
// shown) and the status text: what every page step ends with, also one that went nowhere.
void ReportPageStep() {
  CountLayersOnPage();
  shell::UpdateUndoRedoControls();
  shell::SetMenuItemsDisabled(shell::MenuNumbers::MainMenu, shell::EditMenuFlagItems, false);
  runtime::SetStatusFieldText(C::StatusBar, WorksheetControls::StatusTextField,
                              QStringLiteral("Die Seite enthält ") +
                                  QString::number(shell::Globals.LayerCount) +
                                  QStringLiteral(" ObjektTransparentebene."));
}

// The page now current is shown: its codes, the title, the menu its paper asks for.
void ShowCurrentPage(int previousPaperStyle) {
  auto &g = shell::Globals;
  shell::ReloadPageCodes(g.CurrentPage);
  shell::ShowPageTitle();
  g.TypedText.clear();
  BuildWorksheetMenuForPageChange(previousPaperStyle);
  RefreshAfterPageChange();
}

void GoToPage(int page) {
  auto &g = shell::Globals;
  if (page >= 1 && page <= g.PageCount && page != g.CurrentPage) {
    shell::EnterIdleMode();
    const int previousPaperStyle = g.PaperStyle;
    g.CurrentPage = static_cast<std::int8_t>(page);
    ShowCurrentPage(previousPaperStyle);
  }
  ReportPageStep();
}

// Swaps the current page with its neighbour at `offset`; nothing beyond the first or last.
void SwapCurrentPageWith(int offset) {
  auto &g = shell::Globals;
  const int other = g.CurrentPage + offset;
  if (other < 1 || other > g.PageCount) {
    return;
  }
  shell::SwapPageRecords(g.CurrentPage, other);
  g.CurrentPage = static_cast<std::int8_t>(other);
  shell::ShowPageTitle();
  ReportPageStep();
}

bool IsGroupHead(const shell::DrawingObject &record) {
  return record.GroupId == 0 || record.GroupId == record.Id;
}

// The group a record belongs to: its own Id for a head or a single object.
std::int32_t GroupOf(const shell::DrawingObject &record) {
  return IsGroupHead(record) ? record.Id : record.GroupId;
}

// Copies of the records of `page` for page `target`, in list order, with new ids. Every
// group gets its new id before any record is copied, so a member joins the copy of its own
// group wherever it lies in the list, and a member whose head is not on the page keeps its
// fellows. A single object becomes the head of a group of its own. The copies are drawn
// and saved whatever the original's search or editor marks say.
std::vector<shell::DrawingObject> CopyPageRecords(int page, int target) {
  const auto &records = shell::PageRecords(page);
  std::unordered_map<std::int32_t, std::int32_t> newGroups;
  for (const auto &record : records) {
    if (!newGroups.contains(GroupOf(*record))) {
      newGroups[GroupOf(*record)] = shell::TakeNextObjectId();
    }
  }
  std::vector<shell::DrawingObject> copies;
  copies.reserve(records.size());
  for (const auto &record : records) {
    shell::DrawingObject copy = *record;
    copy.GroupId = newGroups[GroupOf(*record)];
    copy.Id = IsGroupHead(*record) ? copy.GroupId : shell::TakeNextObjectId();
    copy.Page = target;
    copy.Suppressed = 0;
    copy.ViewHidden = 0;
    copies.push_back(copy);
  }
  return copies;
}

} // namespace

void GoToFirstPage() {
  GoToPage(1);
}

void GoToNextPage() {
  GoToPage(shell::Globals.CurrentPage + 1);
}

void GoToPreviousPage() {
  GoToPage(shell::Globals.CurrentPage - 1);
}

void GoToLastPage() {
  GoToPage(shell::Globals.PageCount);
}

void MovePageLater() {
  SwapCurrentPageWith(1);
}

void MovePageEarlier() {
  SwapCurrentPageWith(-1);
}

int DeleteCurrentPage() {
  auto &g = shell::Globals;
  if (runtime::ShowMessageBox(QStringLiteral("Seite löschen"),
                              QStringLiteral("Soll die Seite wirklich gelöscht werden?"),
                              runtime::MessageYesNo) != runtime::ResultYes) {
    ReportPageStep();
    return 0;
  }
  shell::DeletePageRecords(g.CurrentPage);
  if (g.PageCount <= 1) {
    runtime::SetControlHidden(C::BoardArea, true);
    runtime::SetWindowCaption(shell::WindowNumbers::Main,
                              QStringLiteral("Brettolo-Arbeitsblätter (") + g.WorksheetPath + u')');
    ReportPageStep();
    return 0;
  }
  if (g.CurrentPage == g.PageCount) {
    g.CurrentPage -= 1;
  }
  g.PageCount -= 1;
  ShowCurrentPage(g.PaperStyle);
  ReportPageStep();
  return 1;
}

void DuplicateCurrentPage() {
  auto &g = shell::Globals;
  if (RefuseNewPageAtLimit()) {
    return;
  }
  g.PageCount += 1;
  for (const shell::DrawingObject &copy : CopyPageRecords(g.CurrentPage, g.PageCount)) {
    shell::AppendObjectWithoutUndo(copy);
  }
  GoToLastPage();
}

void RefreshAfterPageChange() {
  auto &g = shell::Globals;
  shell::EditMenuDisableFlags[shell::EditMenuFlag::SelectAll] = 0;
  shell::ApplyEditMenuStates();
  g.LayerView = 0;
  g.CurrentLayer = 0;
  sheets::LoadPageSheetSettings();
  board::ApplyZoomLevel(runtime::RoundToInteger(g.ZoomLevel));
  ReportPageStep();
}

bool RefuseNewPageAtLimit() {
  if (shell::Globals.PageCount < kMostPages) {
    return false;
  }
  runtime::ShowMessageBox(QStringLiteral("Seiten"),
                          QStringLiteral("Ein Arbeitsblatt kann höchstens 127 Seiten haben."));
  return true;
}

} // namespace worksheet

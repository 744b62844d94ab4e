/*
 * Maps the main window's menu items to the functions that carry them out. Handlers take no
 * arguments, so the ones here first put their choice into Globals, such as the work mode, the
 * paper style or the script element kind, and then call the worksheet, board or sheet code. Items
 * that differ only by a number get their handlers from templates. MenuEventRows joins the fixed
 * rows with the generated paper-style and script-text rows into one list.
 */
#include "app/menu_event_rows.h"

#include "app/idle_mode.h"
#include "app/menu_events.h"
#include "app/window_events.h"
#include "board/render/board_redraw.h"
#include "board/tools/boxes/calc_box.h"
#include "board/zoom.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "sheets/document_printing.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_sheets.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "worksheet/assignment_files.h"
#include "worksheet/assignment_window.h"
#include "worksheet/backups.h"
#include "worksheet/board_photos.h"
#include "worksheet/box_tools.h"
#include "worksheet/closing.h"
#include "worksheet/cover_page.h"
#include "worksheet/edited_object.h"
#include "worksheet/layers.h"
#include "worksheet/new_pages.h"
#include "worksheet/pages.h"
#include "worksheet/saving.h"
#include "worksheet/script_layout.h"
#include "worksheet/selection.h"
#include "worksheet/text_box_tool.h"

#include <array>
#include <utility>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;
namespace Modes = WorkModeCodes;
namespace ScriptKinds = ScriptElementKindCodes;

constexpr int kMainMenu = MenuNumbers::MainMenu;
constexpr qint64 kFirstTreeEntry = 1;
constexpr int kReShowSheetProperties = 2;
constexpr int kNextPhotoOfTask = 0;
// The value PrintScript gets for the whole script; PrintCurrentPage hands it 1 instead.
constexpr int kAllPages = 0;

// --- The assignment menu

void SaveByMenu() {
  // Both marks are reset before saving because they outlive a single command:
  // SaveDistributionCopyByMenu sets the distribution flag to 1 and does not clear it, so an
  // ordinary save afterwards has to.
  Globals.SavedDimensionFilterMark = 0;
  Globals.DistributionFlag = 0;
  worksheet::SaveWorksheet(worksheet::SaveModes::WriteOnly);
}

void SaveAsByMenu() {
  Globals.SavedDimensionFilterMark = 0;
  Globals.DistributionFlag = 0;
  worksheet::SaveWorksheetAs();
}

// The flag has to be up before the call, since the save function gets no argument telling it what
// kind of copy is meant.
void SaveDistributionCopyByMenu() {
  Globals.DistributionFlag = 1;
  worksheet::SaveDistributionCopyAs();
}

void OpenNewAssignment() {
  Globals.AssignmentFileState = 0;
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::NewAssignment);
}

// The tree shares its place in the side panel with the info editor and the help view, so these are
// hidden along with the tabs before it is shown. Its entry is chosen while it is still hidden.
void OpenAssignmentManager() {
  for (const int control : {C::SideTabs, C::InfoEditor, C::HelpView}) {
    runtime::SetControlHidden(control, true);
  }
  runtime::SetControlState(C::Tree, kFirstTreeEntry);
  runtime::SetControlHidden(C::Tree, false);
}

void CloseByMenu() {
  // A new page's sheet properties still shown go in as confirmed.
  CloseShownWindowsByTheirCloseBoxes();
  // Runs after the windows are closed, so what they confirm is part of the worksheet being saved.
  // The two script panels are then hidden without asking whether the document was a script.
  worksheet::SaveAndCloseWorksheet(worksheet::CloseModes::WithPreviewAndQuestion);
  runtime::SetControlHidden(C::ScriptToolBar, true);
  runtime::SetControlHidden(C::ScriptMarkerPanel, true);
}

// --- The sheet menu

// A new page of the paper style of entry `Entry` of the paper-style menus.
template <std::size_t Entry, bool Portrait> void AddPaperPage() {
  // Ruling class and paper style travel to the page functions through Globals and must be set
  // before the call. The orientation is settled at compile time, so each instance holds just one
  // of the two calls.
  Globals.RulingClass = RulingClassCodes::NormalPaper;
  Globals.PaperStyle = PaperStyleMenuEntries[Entry].PaperStyle;
  if constexpr (Portrait) {
    worksheet::AddPortraitPage();
  } else {
    worksheet::AddLandscapePage();
  }
}

// Expands to the portrait rows of the entries and then their landscape rows: three entries give
// six rows, 0 to 2 portrait and 3 to 5 landscape. At least one entry is needed, because std::array
// cannot deduce its type from an empty list.
template <std::size_t... Entry> constexpr auto PaperPageRows(std::index_sequence<Entry...>) {
  return std::array{
      NumberedHandler{PaperStyleMenuEntries[Entry].PortraitItem, AddPaperPage<Entry, true>}...,
      NumberedHandler{PaperStyleMenuEntries[Entry].LandscapeItem, AddPaperPage<Entry, false>}...};
}

void DeletePageByMenu() {
  // The board is redrawn only on the result 1; otherwise it is left as it stands. QuickRedraw is
  // cleared first so that this redraw is not a quick one.
  if (worksheet::DeleteCurrentPage() == 1) {
    Globals.QuickRedraw = 0;
    board::RedrawBoard(C::BoardCanvas, BoardSprites);
  }
}

void ShowStepReplay() {
  RestrictMenusForTool();
  runtime::SetControlHidden(C::StepReplayPanel, false);
}

// --- The script menu

// A text element of the script: "Kapitel" to "Fußnote" are the kinds 0 to 5.
template <int Item> void StartScriptText() {
  // The kind is the item's distance from the first script text item, so item FirstScriptText + 2
  // starts kind 2. The menu numbers must therefore stay consecutive and in the order of the kinds.
  // Mode and kind are set before the tool starts, as it takes no arguments.
  Globals.WorkMode = Modes::Idle;
  worksheet::ReleaseStaleEditedObject();
  Globals.ScriptElementKind = Item - Items::FirstScriptText;
  worksheet::StartTextboxTool();
}

// Makes one row and one handler instance per offset, counting from the first script text item.
template <int... Offset> constexpr auto ScriptTextRows(std::integer_sequence<int, Offset...>) {
  return std::array{
      NumberedHandler{Items::FirstScriptText + Offset, StartScriptText<Items::FirstScriptText + Offset>}...};
}

// Follows the steps of the text elements, but also clears the moved object's id, so the picture
// tool starts with no object being moved.
void StartScriptPicture() {
  Globals.WorkMode = Modes::Idle;
  worksheet::ReleaseStaleEditedObject();
  Globals.ScriptElementKind = ScriptKinds::Graphic;
  Globals.MovedObjectId = kNoMovedObject;
  worksheet::StartPictureBoxTool();
}

// Disables the common menu items and writes the backup before the mode and the edited object
// change, so the backup comes from the state before the tool.
void StartScriptTask() {
  DisableCommonMenuItems();
  worksheet::BackupWorksheet();
  Globals.WorkMode = Modes::Idle;
  worksheet::ReleaseStaleEditedObject();
  Globals.ScriptElementKind = ScriptKinds::Formula;
  board::ActivateCalcBoxTool(C::TaskBoxButton);
}

// The tick itself holds the setting here; no copy is kept in Globals, so code that needs the
// setting has to ask the menu.
void ToggleCheck(int item) {
  runtime::SetMenuItemChecked(kMainMenu, item, !runtime::GetMenuItemChecked(kMainMenu, item));
}

// Binds the item number at compile time, since a handler in the table cannot be given one.
template <int Item> void ToggleScriptCheck() {
  ToggleCheck(Item);
}

// The tick is flipped first so that the layout runs with the new setting, and the board is
// refreshed last so that it shows the pages as laid out anew.
void ToggleNarrowLineSpacing() {
  ToggleCheck(Items::NarrowLineSpacing);
  worksheet::LayoutScriptPages();
  board::RefreshBoardFull();
}

// --- The edit menu

void ShowEditHelp() {
  help::ShowHelpPageOf(help::HelpPlace::EditMenuItem);
}

// EnterIdleMode ends what was going on before the new mode is set. In the reverse order the idle
// mode would replace the frame mode.
void StartScreenshotFrame() {
  ShowEditHelp();
  EnterIdleMode();
  Globals.WorkMode = Modes::ScreenshotFrame;
}

// Same order as for the screenshot frame, idle first and then the mode, but without the help page.
void StartFreeSelection() {
  EnterIdleMode();
  Globals.WorkMode = Modes::SelectionFrame;
}

// --- The zoom and print menus

template <int Item> void ChooseZoom() {
  // The window is laid out again only when ChooseZoomItem returns true; otherwise the layout is
  // left alone.
  if (board::ChooseZoomItem(Item)) {
    LayoutMainWindow();
  }
}

// The two print functions read their argument differently: for a script the 1 limits printing to
// the current page, for a worksheet it asks for colour. The constants are named so that the equal
// values are not mixed up.
void PrintCurrentPage() {
  constexpr int kColour = 1;
  constexpr int kCurrentPageOnly = 1;
  if (Globals.DocumentType == DocumentTypeCodes::Script) {
    sheets::PrintScript(kCurrentPageOnly);
  } else {
    sheets::PrintWorksheet(kColour);
  }
}

// The lambdas capture nothing, which lets them convert to the plain function pointers a constant
// table can hold. They serve items whose target needs an argument or a help page first.
constexpr std::array kRows{
    // assignment
    NumberedHandler{Items::NewAssignment, OpenNewAssignment},
    NumberedHandler{Items::RestoreBackup, worksheet::RestoreFromBackup},
    NumberedHandler{Items::Save, SaveByMenu},
    NumberedHandler{Items::SaveAs, SaveAsByMenu},
    NumberedHandler{Items::SaveDistributionCopy, SaveDistributionCopyByMenu},
    NumberedHandler{Items::DeleteAssignment, worksheet::DeleteAssignment},
    NumberedHandler{Items::EditAssignmentInfo,
                    [] { worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::ShowExisting); }},
    NumberedHandler{Items::AssignmentManager, OpenAssignmentManager},
    NumberedHandler{Items::CloseAssignment, CloseByMenu},
    // sheets and pages
    NumberedHandler{Items::ThreeViewPortrait, sheets::NewThreeViewSheetPortrait},
    NumberedHandler{Items::ThreeViewLandscape, sheets::NewThreeViewSheetLandscape},
    NumberedHandler{Items::ThreeViewA3, AddThreeViewA3Sheet},
    NumberedHandler{Items::BlankA3, AddBlankA3Sheet},
    NumberedHandler{Items::FirstPage, worksheet::GoToFirstPage},
    NumberedHandler{Items::NextPage, worksheet::GoToNextPage},
    NumberedHandler{Items::PreviousPage, worksheet::GoToPreviousPage},
    NumberedHandler{Items::LastPage, worksheet::GoToLastPage},
    NumberedHandler{Items::MovePageLater, worksheet::MovePageLater},
    NumberedHandler{Items::MovePageEarlier, worksheet::MovePageEarlier},
    NumberedHandler{Items::DeletePage, DeletePageByMenu},
    NumberedHandler{Items::DuplicatePage, worksheet::DuplicateCurrentPage},
    NumberedHandler{Items::EditPageInfo, [] { sheets::OpenSheetPropertiesWindow(kReShowSheetProperties); }},
    NumberedHandler{Items::StepReplay, ShowStepReplay},
    // layers
    NumberedHandler{Items::NewLayer, AddLayer},
    NumberedHandler{Items::DeleteLayer,
                    [] {
                      help::ShowHelpPageOf(help::HelpPlace::LayerMenuItem);
                      worksheet::DeleteCurrentLayer();
                    }},
    NumberedHandler{Items::OpaqueLayerView, ToggleOpaqueLayerView},
    NumberedHandler{Items::AllLayers, worksheet::ShowLayerCountInfo},
    NumberedHandler{Items::SheetOnly, ShowSheetOnly},
    NumberedHandler{Items::FirstLayer, GoToFirstLayer},
    NumberedHandler{Items::NextLayer, GoToNextLayer},
    NumberedHandler{Items::PreviousLayer, GoToPreviousLayer},
    NumberedHandler{Items::LastLayer, GoToLastLayer},
    // script
    NumberedHandler{Items::ScriptPicture, StartScriptPicture},
    NumberedHandler{Items::ScriptTask, StartScriptTask},
    NumberedHandler{Items::NarrowLineSpacing, ToggleNarrowLineSpacing},
    NumberedHandler{Items::TableOfContents, worksheet::RenderTableOfContents},
    NumberedHandler{Items::CoverPage, [] { worksheet::RenderCoverPage(worksheet::kCoverShown); }},
    NumberedHandler{Items::AddAcknowledgements, ToggleScriptCheck<Items::AddAcknowledgements>},
    NumberedHandler{Items::AddForeword, ToggleScriptCheck<Items::AddForeword>},
    NumberedHandler{Items::AddClosingWord, ToggleScriptCheck<Items::AddClosingWord>},
    NumberedHandler{Items::AddAppendices, ToggleScriptCheck<Items::AddAppendices>},
    // edit
    NumberedHandler{Items::Undo,
                    [] {
                      ShowEditHelp();
                      shell::UndoLastObjectGroup();
                    }},
    NumberedHandler{Items::Redo,
                    [] {
                      ShowEditHelp();
                      shell::RedoLastObjectGroup();
                    }},
    NumberedHandler{Items::ScreenshotFrame, StartScreenshotFrame},
    NumberedHandler{Items::BoardPhoto,
                    [] {
                      ShowEditHelp();
                      worksheet::SaveBoardPhoto(kNextPhotoOfTask, QString());
                    }},
    NumberedHandler{Items::PasteClipboardPicture, PasteClipboardPicture},
    NumberedHandler{Items::SelectAll, worksheet::SelectAllObjectsOnPage},
    NumberedHandler{Items::FreeSelection, StartFreeSelection},
    NumberedHandler{Items::Copy, CopySelection},
    NumberedHandler{Items::Cut, CutSelection},
    NumberedHandler{Items::Paste, PasteSelection},
    NumberedHandler{Items::DeleteItem, DeleteSelection},
    NumberedHandler{Items::Reposition, RepositionSelection},
    // zoom
    NumberedHandler{Items::Zoom5, ChooseZoom<Items::Zoom5>},
    NumberedHandler{Items::Zoom10, ChooseZoom<Items::Zoom10>},
    NumberedHandler{Items::Zoom20, ChooseZoom<Items::Zoom20>},
    // print
    NumberedHandler{Items::PrintAllPages, [] { sheets::PrintScript(kAllPages); }},
    NumberedHandler{Items::PrintCurrentPage, PrintCurrentPage},
    NumberedHandler{Items::PrintAsPicture, worksheet::ExportBoardImage},
};

// One index per entry of the paper-style table, so a style added there gets its two rows without a
// change here.
constexpr auto kPaperPageRows = PaperPageRows(std::make_index_sequence<PaperStyleMenuEntries.size()>{});
// Both end items belong to the range, hence the + 1: kinds 0 to 5 give 5 - 0 + 1 = 6 rows.
constexpr auto kScriptTextRows =
    ScriptTextRows(std::make_integer_sequence<int, Items::LastScriptText - Items::FirstScriptText + 1>{});

} // namespace

// The list is put together on the first call and kept in a static, so later calls return the same
// rows. The span points into that vector, which is constant and lives until the program ends; a
// local vector would leave the caller with a dangling span.
std::span<const NumberedHandler> MenuEventRows() {
  static const auto rows = [] {
    std::vector<NumberedHandler> all(kRows.begin(), kRows.end());
    all.insert(all.end(), kPaperPageRows.begin(), kPaperPageRows.end());
    all.insert(all.end(), kScriptTextRows.begin(), kScriptTextRows.end());
    return all;
  }();
  return rows;
}

} // namespace shell::program

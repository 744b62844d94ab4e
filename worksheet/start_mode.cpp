/*
 * Puts the main window into its state without an open worksheet. EnterStartMode runs the steps in
 * a fixed order: help page, start screen in the splitter, reset of the document's globals,
 * splitter shares, start menu. The reset works on shell::Globals through a table of small
 * functions, and the splitter step then reads the zoom level that the reset has just restored.
 * ShowStartStatus fills the status bar separately and is not called by EnterStartMode.
 */
#include "worksheet/start_mode.h"

#include "board/zoom.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "shell/global_state.h"
#include "shell/menu_tables.h"
#include "shell/numbers.h"
#include "shell/program_pictures.h"
#include "worksheet/worksheet_ui.h"

#include <array>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
using shell::GlobalState;
using shell::MenuEntry;

constexpr int kMainMenu = shell::MenuNumbers::MainMenu;
constexpr int kPlaceholderMenu = shell::MenuNumbers::EmptyMainMenu;
constexpr int kOwnAssignmentsTab = 1; // "Meine Arbeitsaufträge"
constexpr char kStartStatusText[] = "Bitte ein Arbeitsblatt auswählen!";

// The globals that describe the open document go back to the values they have at
// start-up, in this order.
const GlobalState &StartValues() {
  // Built once, on the first call, from GlobalState's own initialisers and never from
  // shell::Globals, so a changed document cannot alter the values restored later.
  static const GlobalState values;
  return values;
}

// Taking the member as a template argument gives every instance the same signature, so members of
// different types fit into one table of plain function pointers.
template <auto Member> void ResetToStartValue(GlobalState &g) {
  g.*Member = StartValues().*Member;
}

using Reset = void (*)(GlobalState &);
// A global missing from this table keeps the closed document's value in start mode; a new
// per-document member of GlobalState needs its own row here.
constexpr Reset kStartModeResets[] = {
    &ResetToStartValue<&GlobalState::SavedZoomLevel>,
    &ResetToStartValue<&GlobalState::ZoomLevel>,
    &ResetToStartValue<&GlobalState::RulingClass>,
    &ResetToStartValue<&GlobalState::DocumentType>,
    &ResetToStartValue<&GlobalState::PaperStyle>,
    &ResetToStartValue<&GlobalState::StorageFolder>, // readers call ReadStoragePath afresh
    &ResetToStartValue<&GlobalState::WorksheetFolder>,
    &ResetToStartValue<&GlobalState::BackupFolder>,
    &ResetToStartValue<&GlobalState::SheetDocumentLoaded>,
    &ResetToStartValue<&GlobalState::TextBoxFontSize>,
    &ResetToStartValue<&GlobalState::TextPreviewColour>,
    &ResetToStartValue<&GlobalState::TextBoxFontStyle>,
    &ResetToStartValue<&GlobalState::BroadLineWidth>,
    &ResetToStartValue<&GlobalState::TypedText>,
    &ResetToStartValue<&GlobalState::HorizontalNumberPosition>,
    &ResetToStartValue<&GlobalState::VerticalNumberPosition>,
    &ResetToStartValue<&GlobalState::ObliqueNumberPosition>,
    &ResetToStartValue<&GlobalState::FullPageTextFontName>,
    &ResetToStartValue<&GlobalState::FullPageTextFontSize>,
    &ResetToStartValue<&GlobalState::TermText>,
    &ResetToStartValue<&GlobalState::CurrentPage>,
    &ResetToStartValue<&GlobalState::PageCount>,
};

// Being constexpr, it lets the entry with its extra picture and text end stand in the constant
// table below.
constexpr MenuEntry WebSiteItem(int item) {
  MenuEntry entry = shell::Item(item, "Webside von ");
  entry.PictureFile = shell::kWebSiteItemPicture;
  entry.TextEnd = shell::MenuTextEnd::WebSiteAddress;
  return entry;
}

constexpr std::array kStartMenu{
    shell::Title("Programm"),
    shell::Item(206, "Persönliche Einstellungen"),
    shell::Separator(),
    shell::Item(20, "Beenden"),
    shell::Title("Arbeitsauftrag"),
    shell::Item(200, "Neuer Arbeitsauftrag", shell::ImageNumbers::Worksheet),
    shell::Item(33, "Arbeitsauftrag öffnen", shell::ImageNumbers::AssignmentOpen),
    shell::Separator(),
    shell::Item(48, "Backup-Verzeichnis: Arbeitsblatt wiederherstellen "),
    shell::Title("Hilfsmittel"),
    shell::Item(47, "Taschenrechner"),
    shell::Title("Info"),
    shell::Item(43, "Über..."),
    WebSiteItem(49),
};

// The tabs are hidden while their state is set and shown again by the loop at the end, together
// with the start area and gallery.
void ShowStartScreen() {
  runtime::SetControlAttribute(C::Splitter, runtime::SplitterFirstControl, C::StartArea);
  runtime::SetControlHidden(C::StartTabs, true);
  runtime::SetControlHidden(C::BoardArea, true);
  // Selected by the program: no change event, so the gallery is not rebuilt here.
  runtime::SetControlState(C::StartTabs, kOwnAssignmentsTab);
  for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
    runtime::SetControlHidden(control, false);
  }
}

// The placeholder bar is shown before the old main menu is disposed of and hidden only once the
// new one is filled. If CreateMenuBar returns 0 or less, the function leaves early and the
// placeholder stays visible.
void BuildStartMenu() {
  runtime::SetMenuBarHidden(kPlaceholderMenu, false);
  runtime::DisposeMenu(kMainMenu);
  if (runtime::CreateMenuBar(kMainMenu, shell::WindowNumbers::Main) <= 0) {
    return;
  }
  shell::AddMenuEntries(kMainMenu, kStartMenu);
  runtime::SetMenuBarHidden(kPlaceholderMenu, true);
  runtime::SetMenuBarHidden(kMainMenu, false);
}

} // namespace

void EnterStartMode(std::uint8_t /*mode*/) {
  help::ShowHelpPageOf(help::HelpPlace::StartMode);
  ShowStartScreen();
  // This must come before the splitter call below, which would otherwise use the closed document's
  // zoom level.
  for (const Reset reset : kStartModeResets) {
    reset(shell::Globals);
  }
  // The start screen is at "normal" again, its help pane beside it.
  board::ShareSplitterForZoomLevel(static_cast<int>(shell::Globals.ZoomLevel));
  BuildStartMenu();
}

void ShowStartStatus() {
  runtime::SetStatusFieldImage(C::StatusBar, WorksheetControls::StatusImageField,
                               shell::ImageNumbers::Portrait);
  runtime::SetStatusFieldText(C::StatusBar, WorksheetControls::StatusTextField,
                              QString::fromUtf8(kStartStatusText));
}

} // namespace worksheet

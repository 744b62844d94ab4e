/*
 * Holds the rows of the script menu as a constant table and switches the main window over to them.
 * The bar is rebuilt under the number of the main menu while a placeholder bar stands in, then the
 * two are swapped. The old zoom is kept and the script's own applied, and the help page, the
 * splitter and the tool bar follow. The page layout reads the line-spacing mark from this menu, so
 * a rebuilt menu means wide spacing until the item is checked again.
 */
#include "worksheet/script_menu.h"

#include "board/zoom.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_tables.h"
#include "shell/numbers.h"
#include "worksheet/script_elements.h"

#include <array>

namespace worksheet {

namespace {

using shell::EndSubMenu;
using shell::Globals;
using shell::Item;
using shell::Separator;
using shell::SubMenu;
using shell::Title;
namespace C = shell::ControlNumbers;
namespace I = shell::ImageNumbers;
namespace Items = shell::ItemNumbers;

constexpr int kScriptMenuBar = shell::MenuNumbers::MainMenu;
constexpr int kPlaceholderMenuBar = shell::MenuNumbers::EmptyMainMenu;
// A script is always written at zoom "normal".
constexpr int kScriptZoomLevel = 5;

// SubMenu and EndSubMenu have to pair up: the two ends in a row close "Einstellungen" and then
// "Inhaltsverzeichnis". Text kinds under "NEU" are numbered as offsets from FirstScriptText, so a
// row that is moved has to keep its offset.
constexpr std::array kScriptMenu{
    Title("Arbeitsauftrag"),
    Item(Items::Save, "Speichern"),
    Item(Items::SaveAs, "Speichern unter ..."),
    Item(Items::SaveDistributionCopy, "Speichern als Brettolo-Verteiler"),
    Separator(),
    Item(Items::EditAssignmentInfo, "Auftragsdaten bearbeiten"),
    Item(Items::AssignmentManager, "Auftragsmanager"),
    Separator(),
    Item(Items::CloseAssignment, "Schließen", I::AssignmentClose),

    Title("Scriptseiten"),
    SubMenu("NEU"),
    Item(Items::FirstScriptText, "Kapitel", I::Chapter),
    Item(Items::FirstScriptText + 1, "Abschnitt (Überschrift)", I::Section),
    Item(Items::FirstScriptText + 2, "Text", I::ScriptText),
    Item(Items::FirstScriptText + 3, "Merksatz", I::ScriptBoldText),
    Item(Items::FirstScriptText + 4, "Zitat", I::Quote),
    Item(Items::LastScriptText, "Fußnote", I::Footnote),
    Item(Items::ScriptPicture, "Grafik", I::ScriptPictureText),
    Item(Items::ScriptTask, "Aufgabe/Formel", I::TaskBox),
    EndSubMenu(),
    Item(Items::FirstPage, "Seite (Erste Seite)", I::FirstStep),
    Item(Items::NextPage, "Seite vor ...", I::ForwardItem),
    Item(Items::PreviousPage, "Seite zurück ...", I::BackItem),
    Item(Items::LastPage, "Seite (Letzte Seite)", I::LastStep),
    Separator(),
    Item(Items::NarrowLineSpacing, "Zeilenabstand verringern"),
    Separator(),
    SubMenu("Inhaltsverzeichnis"),
    Item(Items::TableOfContents, "Inhaltsverzeichnis anzeigen"),
    SubMenu("Einstellungen"),
    Item(Items::AddAcknowledgements, "Danksagung hinzufügen"),
    Item(Items::AddForeword, "Vorwort hinzufügen"),
    Item(Items::AddClosingWord, "Schlusswort hinzufügen"),
    Item(Items::AddAppendices, "Anlagen hinzufügen"),
    EndSubMenu(),
    EndSubMenu(),
    Item(Items::CoverPage, "Deckblatt anzeigen"),

    Title("Drucken"),
    Item(Items::PrintAllPages, "Alle Seiten"),
    Item(Items::PrintCurrentPage, "Nur aktuelle Seite"),

    Title("Zoom"),
    Item(Items::Zoom5, "normal"),
    Item(Items::Zoom10, "+ 100 %"),

    Title("Info"),
    Item(Items::Help, "Hilfe"),
    Item(Items::About, "Über..."),
};

} // namespace

// The span points into a constant table, so it stays valid for the whole run and nobody has to
// free it.
std::span<const shell::MenuEntry> ScriptMenuEntries() {
  return kScriptMenu;
}

void BuildScriptMenu() {
  for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
    if (runtime::IsControlValid(control)) {
      runtime::SetControlHidden(control, true);
    }
  }
  // Shown before the old bar is disposed, so that a bar stands in during the rebuilding. If the
  // new bar cannot be created, this one stays and the tool row remains hidden, but the steps after
  // the block still run.
  runtime::SetMenuBarHidden(kPlaceholderMenuBar, false);
  runtime::SetControlHidden(C::ToolRow, true);
  runtime::DisposeMenu(kScriptMenuBar);
  if (runtime::CreateMenuBar(kScriptMenuBar, shell::WindowNumbers::Main) > 0) {
    shell::AddMenuEntries(kScriptMenuBar, kScriptMenu);
    // No check mark is kept: the contents' extras and the narrow line spacing are chosen
    // afresh for each script shown.
    runtime::ClearMenuItemChecks(kScriptMenuBar);
    runtime::SetMenuBarHidden(kPlaceholderMenuBar, true);
    runtime::SetMenuBarHidden(kScriptMenuBar, false);
    runtime::SetControlHidden(C::ToolRow, false);
  }
  // Has to come before the level is overwritten. A second call with no restore in between stores
  // the script's own level 5.
  Globals.SavedZoomLevel = Globals.ZoomLevel;
  Globals.ZoomLevel = static_cast<float>(kScriptZoomLevel);
  board::ApplyZoomLevel(kScriptZoomLevel);
  help::ShowHelpPageOf(help::HelpPlace::ScriptMenu);
  runtime::SetControlAttribute(C::Splitter, runtime::SplitterFirstControl, C::BoardArea);
  ShowScriptToolBar();
}

} // namespace worksheet

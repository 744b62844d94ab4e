/*
 * Looks up which help page belongs to a place in the program and sends it to the help pane. A
 * single constant table holds the pairs, so nothing has to be set up and no state changes between
 * calls. ShowHelpPageOf takes a place, gets the file name from HelpPageOf and hands it to
 * ShowHelpPage, which turns it into an address.
 */
#include "help/help_places.h"

#include "help/help_pane.h"

#include <array>

namespace help {

namespace {

// The array takes its size from the rows, so a new row needs no count changed. A new HelpPlace
// value without a row still compiles, but HelpPageOf then gives an empty name. Several places may
// share a page, as IdleMode and MinimalMenu share "cursor.html", so a page does not identify its
// place.
constexpr std::array kPlaces{
    HelpPagePlace{HelpPlace::StartUp, "allgemein.html"},
    HelpPagePlace{HelpPlace::HelpMenuItem, "inhalt.html"},
    HelpPagePlace{HelpPlace::StartMode, "arbeitsauftrag1.html"},
    HelpPagePlace{HelpPlace::FullWorksheetMenu, "werkzeug.html"},
    HelpPagePlace{HelpPlace::ToolBarItem, "werkzeug.html"},
    HelpPagePlace{HelpPlace::IdleMode, "cursor.html"},
    HelpPagePlace{HelpPlace::ReducedWorksheetMenu, "cursor.html"},
    HelpPagePlace{HelpPlace::MinimalMenu, "cursor.html"},
    HelpPagePlace{HelpPlace::IdleModeScript, "script.html"},
    HelpPagePlace{HelpPlace::ScriptMenu, "script.html"},
    HelpPagePlace{HelpPlace::NewScriptAssignment, "script.html"},
    HelpPagePlace{HelpPlace::AssignmentFileCreated, "arbeitsblatt.html"},
    HelpPagePlace{HelpPlace::NewAssignment, "arbeitsblatt.html"},
    HelpPagePlace{HelpPlace::LayerCountInfo, "transparentfolie.html"},
    HelpPagePlace{HelpPlace::LayerMenuItem, "transparentfolie.html"},
    HelpPagePlace{HelpPlace::EditMenuItem, "bearbeiten.html"},
    HelpPagePlace{HelpPlace::LineStyleChanged, "linienauswahl.html"},
    HelpPagePlace{HelpPlace::MoneyBoxButton, "Geldbox.html"},
    HelpPagePlace{HelpPlace::MoneyBoxObjectKind, "Geldbox.html"},
    HelpPagePlace{HelpPlace::EraserOnMoneyBoxes, "Geldbox.html"},
    HelpPagePlace{HelpPlace::EraserTool, "radiergummi.html"},
    HelpPagePlace{HelpPlace::ColourSwatch, "farbauswahl.html"},
    HelpPagePlace{HelpPlace::SetSquareTool, "geo.html"},
    HelpPagePlace{HelpPlace::CompassTool, "zirkel.html"},
    HelpPagePlace{HelpPlace::MarkerLineTool, "marker.html"},
    HelpPagePlace{HelpPlace::DimensionLineTool, "mass.html"},
    HelpPagePlace{HelpPlace::GuideLineTool, "hilfslinien.html"},
    HelpPagePlace{HelpPlace::ThreePointCurveTool, "3punkt.html"},
    HelpPagePlace{HelpPlace::FourPointCurveTool, "4punkt.html"},
    HelpPagePlace{HelpPlace::LineSeriesTool, "verblinieserie.html"},
    HelpPagePlace{HelpPlace::CurveSeriesTool, "verbserienkurve.html"},
    HelpPagePlace{HelpPlace::FillColourTool, "fuellfarbe.html"},
    HelpPagePlace{HelpPlace::FullPageTextTool, "fulltext.html"},
    HelpPagePlace{HelpPlace::TextboxTool, "textbox.html"},
    HelpPagePlace{HelpPlace::PictureBoxTool, "bildbox.html"},
    HelpPagePlace{HelpPlace::TaskBoxTool, "aufgabenbox.html"},
    HelpPagePlace{HelpPlace::ResultBoxTool, "ergebnisbox.html"},
    HelpPagePlace{HelpPlace::ActionBoxTool, "actionbox.html"},
    HelpPagePlace{HelpPlace::WrittenAddition, "plus.html"},
    HelpPagePlace{HelpPlace::WrittenSubtraction, "minus.html"},
    HelpPagePlace{HelpPlace::WrittenMultiplication, "multi.html"},
    HelpPagePlace{HelpPlace::WrittenDivision, "divi.html"},
};

} // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const HelpPagePlace> HelpPagePlaces() {
  return kPlaces;
}

QString HelpPageOf(HelpPlace place) {
  // Scans from the top and takes the first match, so a second row for the same place would have no
  // effect here.
  for (const HelpPagePlace &row : kPlaces) {
    if (row.Place == place) {
      return QString::fromLatin1(row.Page);
    }
  }
  // Reached only for a value that has no row in the table.
  return QString();
}

void ShowHelpPageOf(HelpPlace place) {
  ShowHelpPage(HelpPageOf(place));
}

} // namespace help

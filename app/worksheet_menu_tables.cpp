/*
 * Holds the two worksheet menus as constant rows, with separate lists of the check marks and
 * greyed items to set once a menu stands. The menu builders add the entries in table order, so the
 * order here is the order on screen, and titles and submenu rows give the nesting. Checks and
 * greying find their items by number alone, so a number must stay the same in the entries and in
 * these lists.
 */
#include "app/worksheet_menu_tables.h"

#include "shell/numbers.h"
#include "shell/program_pictures.h"

#include <array>

namespace shell::program {

namespace {

namespace I = ImageNumbers;
// A conditional group repeats its condition on each of its rows, the submenu's opening and end
// included. An end row without it would stay behind when its opening row is left out, and would
// close the wrong level.
constexpr auto kPages = MenuCondition::SeveralPages;
constexpr auto kNoTemplate = MenuCondition::NoTemplate;

// Works on a copy of the entry, so it can wrap a row inside a constant table. It suits marks that
// belong to the row itself, such as item 95; marks set after the build stand in the check lists.
constexpr MenuEntry Checked(MenuEntry entry) {
  entry.Checked = true;
  return entry;
}

// Sets the picture by file, where the other pictured rows name an image number.
constexpr MenuEntry WithPictureFile(MenuEntry entry, const char *file) {
  entry.PictureFile = file;
  return entry;
}

// The text is only the beginning of the label: TextEnd has the web site's name put after it, which
// is why the blank at its end must stay.
constexpr MenuEntry WebSiteItem(int item) {
  MenuEntry entry = WithPictureFile(Item(item, "Webside von "), kWebSiteItemPicture);
  entry.TextEnd = MenuTextEnd::WebSiteName;
  return entry;
}

// Each SubMenu row needs its own EndSubMenu before the next title. The deepest path is NEU,
// Zeichenblatt, DIN A4, Hochformat; one end row after the portrait sheets returns to DIN A4, where
// Querformat opens. Apart from the three-view sheets, a DIN A4 landscape item has the number of
// its portrait twin plus 100: 74 and 174 are both the blank sheet, 81 and 181 the same dimetric
// view. Item 77 passes 0 as its picture only to reach the condition argument behind it.
constexpr std::array kFullMenu{
    Title("Arbeitsauftrag"),
    Item(30, "Speichern"),
    Item(31, "Speichern unter ..."),
    Separator(),
    Item(32, "LÖSCHEN"),
    Separator(),
    Item(201, "Auftragsinfo bearbeiten"),
    Separator(),
    Item(100, "Schließen", I::AssignmentClose),

    Title("Arbeitsblatt"),
    SubMenu("NEU"),
    SubMenu("Zeichenblatt"),
    SubMenu("DIN A4"),
    SubMenu("Hochformat"),
    Item(4, "3-Seitenansicht ", I::ThreeViewPortrait),
    Separator(),
    Item(74, "Leeres Blatt"),
    Item(73, "Milimeterpapier"),
    Item(78, "Kariert 5 mm"),
    Item(81, "Dimetrische Ansicht (7°/42°)"),
    Item(93, "Dimetrische Ansicht (42°/7°)"),
    Item(82, "Isometrische Ansicht (30°/30°)"),
    Item(83, "Planometrische Projektion (45°/45°)"),
    Item(84, "Kabinett-Projektion (0°/45°)"),
    Item(86, "Kabinett-Projektion (45°/0°)"),
    EndSubMenu(),
    SubMenu("Querformat"),
    Item(0, "3-Seitenansicht ", I::ThreeView),
    Separator(),
    Item(174, "Leeres Blatt"),
    Item(173, "Milimeterpapier"),
    Item(178, "Kariert 5 mm"),
    Item(181, "Dimetrische Ansicht (7°/42°)"),
    Item(193, "Dimetrische Ansicht (42°/7°)"),
    Item(182, "Isometrische Ansicht (30°/30°)"),
    Item(183, "Planometrische Projektion (45°/45°)"),
    Item(184, "Kabinett-Projektion (0°/45°)"),
    Item(186, "Kabinett-Projektion (45°/0°)"),
    EndSubMenu(), // Querformat
    EndSubMenu(), // DIN A4
    SubMenu("DIN A3"),
    SubMenu("Querformat"),
    Item(61, "Leere Seite im Querformat", I::Landscape),
    Item(60, "3-Seitenansicht im Querformat", I::ThreeView),
    EndSubMenu(), // Querformat
    EndSubMenu(), // DIN A3
    EndSubMenu(), // Zeichenblatt
    EndSubMenu(), // NEU
    Separator(kPages),
    Item(207, "Seite (Erste Seite)", I::FirstStep, kPages),
    Item(204, "Seite vor ...", I::ForwardItem, kPages),
    Item(205, "Seite zurück ...", I::BackItem, kPages),
    Item(208, "Seite (Letzte Seite)", I::LastStep, kPages),
    Separator(kPages),
    SubMenu("Seiten umsortieren", kPages),
    Item(219, "Eine Seite nach hinten ...", I::ArrowRight, kPages),
    Item(220, "Eine Seite nach vorne ...", I::ArrowLeft, kPages),
    EndSubMenu(kPages),
    Separator(),
    Item(203, "Aktuelle Seite LÖSCHEN", I::DeleteText),
    Separator(),
    Item(280, "Aktuelle Seite KOPIEREN"),
    Separator(),
    Item(35, "Seiteninformationen bearbeiten"),
    Separator(kNoTemplate),
    Item(77, "Einzelschritte/Zurücksetzen auf ... ", 0, kNoTemplate),

    Title("Transparentfolie"),
    Item(247, "NEU"),
    Separator(),
    Item(248, "LÖSCHEN"),
    Separator(),
    Item(255, "Transparentfolie undurchsichtig anzeigen"),
    Separator(),
    Item(249, "Arbeitsblatt mit allen Transparentfolien anzeigen"),
    Item(259, "NUR Arbeitsblatt anzeigen"),
    Separator(),
    Item(250, "Zur ersten Transparentfolie", I::FirstStep),
    Item(251, "Eine Transparentfolie vor ", I::ForwardItem),
    Item(252, "Eine Transparentfolie zurück ", I::BackItem),
    Item(253, "Zur letzen Transparentfolie", I::LastStep),

    Title("Bearbeiten"),
    Item(256, "Aktion rückgängig", I::Undo),
    Item(257, "Letzte Rückgangig-Aktion wiederherstellen", I::Redo),
    Separator(),
    Item(116, "Screenshot: freie Auswahl", I::Selection),
    Item(213, "HOW TO Photo erstellen", I::Pictures),
    Separator(),
    Item(275, "Grafik aus der Zwischenablage einfügen"),
    Separator(),
    Item(113, "Alles auswählen", I::CopyAll),
    Item(109, "Freie Auswahl", I::Selection),
    Separator(),
    Item(117, "Ausschneiden", I::CopyAllCut),
    Item(115, "Kopieren", I::CopyAllEdit),
    Item(114, "Einfügen", I::CopyAllInsert),
    Item(119, "Löschen", I::CopyAllDelete),
    Item(99, "Inhalt neu positionieren", I::PictureRotate),

    // Each item shows its tool bar; the check mark stands at the bar shown.
    Title("Werkzeugleisten"),
    Item(ItemNumbers::TechDrawingBarShown, "Technisches Zeichnen"),
    Item(ItemNumbers::TextCalcBarShown, "Schreiben und Rechnen"),
    Item(ItemNumbers::PaintBarShown, "Malen"),

    Title("Drucken"),
    SubMenu("Aktuelle Seite"),
    Item(68, "Maßstabsgetreuer Ausdruck"),
    Separator(),
    Item(41, "Als Bild drucken wie in der Bildschirmansicht"),
    EndSubMenu(),

    Title("Zoom"),
    Item(36, "normal"),
    Item(37, "+ 100 %"),
    Item(38, "+ 200 %"),

    Title("Ansicht"),
    Item(5, "Hilfslinien ausblenden"),
    Item(8, "Objektlinien ausblenden"),
    Item(85, "dicke Linien ausblenden"),
    Item(11, "Bemaßungslinien ausblenden"),
    Separator(),
    Item(45, "Textbox-Felder ausblenden"),
    Item(214, "Aufgabenbox-Felder ausblenden"),
    Item(215, "Ergebnissbox-Felder ausblenden"),
    Item(217, "Actionboxfelder ausblenden"),
    Item(218, "Fließtext ausblenden"),
    Separator(),
    Item(44, "alle Gradzahlen einblenden"),
    Separator(),
    Item(260, "Bilder ausblenden"),
    Separator(),
    Item(13, "Füllfarben ausblenden"),
    Separator(),
    Item(12, "Schriftfeld und Rahmen ausblenden"),
    Item(6, "Achse ausblenden"),
    Separator(),
    Item(110, "Hintergrundlinien, -raster ausblenden"),
    Item(118, "Hintergrundgrafik ausblenden "),

    Title("Hilfsmittel"),
    Item(241, "Orientierunsfenster anzeigen"),
    Separator(),
    Item(47, "Taschenrechner"),
    Separator(),
    WithPictureFile(Item(46, "Umrechner für Massstab"), kScaleCalculatorItemPicture),
    Separator(),
    Item(62, "waagrechtes Hilfslineal anzeigen"),
    Item(63, "senkrechtes Hilfslineal anzeigen"),
    Item(67, "drehbares Anlegelineal anzeigen"),

    Title("Einstellungen"),
    SubMenu("3 Seitenansicht"),
    SubMenu("Blickrichtungspfeil setzen (nur Info)"),
    Item(94, "Blickrichtung von rechts"),
    Checked(Item(95, "Blickrichtung von links")),
    EndSubMenu(),
    EndSubMenu(),
    SubMenu("Bemaßung"),
    SubMenu("Maßlinienbegrenzung"),
    Item(21, "Pfeil"),
    Item(22, "Schrägstrich"),
    Item(23, "Punkt"),
    EndSubMenu(),
    SubMenu("Bemaßungsart"),
    Item(91, "Methode 1: Leserichtung: horizontal, vertikal und diagonal"),
    Checked(Item(92, "Methode 2: Leserichtung: NUR horizontal")),
    EndSubMenu(),
    Checked(Item(190, "Bemaßungszahl mit weißem Hintergrund")),
    EndSubMenu(),
    Separator(),
    SubMenu("Aktivmodus Technisches Zeichnen"),
    SubMenu("Bemaßung anzeigen"),
    Item(64, "Bemaßung wie Zeichenbrett anzeigen"),
    Item(69, "Bemaßung im Maßstab umgerechnet anzeigen"),
    Item(70, "Keine Bemaßung anzeigen"),
    EndSubMenu(),
    Item(65, "Seitenlineale immer im Sichtbereich"),
    EndSubMenu(),

    Title("Info"),
    Item(59, "Hilfe"),
    Item(43, "Über..."),
    WebSiteItem(49),
};

// Set after all entries have been added and before the new menu bar is shown. Of the three line
// ends only 22, the slash, gets a mark, and of the three dimension displays only 70, none at all.
// The zoom rows go with the return to the start zoom in the same rebuild, so a change of one needs
// a change of the other. The tool bar's row is cleared here because the switch to that bar comes
// only after these rows.
constexpr std::array kFullMenuChecks{
    MenuCheck{22, true},
    MenuCheck{65, false},
    MenuCheck{70, true},
    MenuCheck{ItemNumbers::TechDrawingBarShown, false},
    MenuCheck{255, true},
    MenuCheck{ItemNumbers::Zoom5, true},
    MenuCheck{ItemNumbers::Zoom10, false},
    MenuCheck{ItemNumbers::Zoom20, false},
};

// Undo and redo: nothing to undo in a menu just built.
constexpr std::array kFullMenuGreyed{256, 257};

// A flat menu without submenus or separators. Zoom, help and about items keep the numbers they
// have in the full menu, so one number means the same command in both; item 20 for quitting stands
// only here.
constexpr std::array kMinimalMenu{
    Title("Arbeitsauftrag"), Item(20, "Beenden"), Title("Zoom"),     Item(36, "normal"),
    Item(37, "+ 100 %"),     Title("Info"),       Item(59, "Hilfe"), Item(43, "Über..."),
};

// Unlike the full menu's checks, these are set after the menu bar has been shown, again together
// with the return to the start zoom.
constexpr std::array kMinimalMenuChecks{
    MenuCheck{ItemNumbers::Zoom5, true},
    MenuCheck{ItemNumbers::Zoom10, false},
    MenuCheck{ItemNumbers::Zoom20, false},
};

} // namespace

// The span refers to a constant array that lives as long as the program, so a caller may keep it.
// The same holds for the four functions below.
std::span<const MenuEntry> FullWorksheetMenuEntries() {
  return kFullMenu;
}

std::span<const MenuCheck> FullWorksheetMenuChecks() {
  return kFullMenuChecks;
}

// To be applied only after the switch to the technical drawing bar: that switch ends any tool
// action and thereby enables every item, which would undo the greying.
std::span<const int> FullWorksheetMenuGreyedItems() {
  return kFullMenuGreyed;
}

std::span<const MenuEntry> MinimalMenuEntries() {
  return kMinimalMenu;
}

std::span<const MenuCheck> MinimalMenuChecks() {
  return kMinimalMenuChecks;
}

} // namespace shell::program

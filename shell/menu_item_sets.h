#pragma once
// The fixed sets of items of menu 412 that are greyed or enabled together while a tool
// action runs, once a worksheet is open, and in the text popup menu. Item numbers that
// the current menu variant does not show are passed over.
#include <array>

namespace shell::MenuItemSets {

// A run of item numbers, first to last.
struct ItemRange {
  int First;
  int Last;
};

// Greyed by a tool button, enabled again by idle mode: zoom 36-38, printing 40 and 68,
// new three-view and A3 sheets 0, 60, 61, open 33, backup restore 48, "Beenden" 20,
// single steps 77, "Schließen" 100.
inline constexpr std::array CommonItems{36, 37, 38, 40, 68, 0, 60, 61, 33, 48, 20, 77, 100};
// Enabled after the common items by idle mode: "Alles auswählen".
inline constexpr int CommonItemsEnabledLast = 113;

// Greyed while the compass or the marker line is at work: zoom 36-38, printing 40 and 68.
inline constexpr std::array ZoomAndPrintItems{36, 37, 38, 40, 68};

// Every item a tool action may grey.
inline constexpr std::array ToolItemRanges{ItemRange{0, 259}, ItemRange{292, 298}};
inline constexpr std::array ToolSingleItems{260, 275, 280};
// Usable while a tool runs: "Speichern" 30, the board photo 213, the view filters and the
// aids of "Hilfsmittel".
inline constexpr std::array ItemsUsableDuringTool{30,  213, 5,  8, 85,  11,  45,  214, 215, 217, 218, 44,
                                                  260, 13,  12, 6, 110, 118, 241, 47,  46,  62,  63,  67};

// Usable once a worksheet is open: save 30, 31; steps 77; printing 40, 68; zoom 36, 37;
// view filters; the new portrait pages; guide rulers 62, 63; page properties 35; the
// dimensioning settings; the turnable ruler 67.
inline constexpr std::array DocumentItems{30, 31, 77, 40, 68, 36, 37, 5,  8,  85, 11, 45, 44, 12, 6,  73, 81,
                                          93, 82, 83, 84, 86, 62, 63, 35, 21, 22, 23, 91, 92, 64, 65, 67};

// The edit items at the head of the text popup menu: "Ausschneiden", "Kopieren",
// "Einfügen", "Alles auswählen", "Rückgängig".
inline constexpr ItemRange TextPopupEditItems{270, 274};

} // namespace shell::MenuItemSets

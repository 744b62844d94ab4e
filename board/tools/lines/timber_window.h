#pragma once
// The construction window "Holzbau" of the timber tool: the ground area of the house and
// four tabs of sizes, of which only "Holzrahmen" is read (into every timber wall).
#include "board/tools/lines/timber_geometry.h"

namespace board {

// The tabs of the window, in order; the window opens on the second.
namespace TimberTabs {
inline constexpr int Frame = 0;           // "Holzrahmen"
inline constexpr int WindowsAndDoors = 1; // "Fenster und Türen"
inline constexpr int CeilingBeams = 2;    // "Deckenbalken"
inline constexpr int Roof = 3;            // "Dachstuhl"
inline constexpr int Count = 4;
} // namespace TimberTabs

// Shows the construction window when it exists (with the inputs it had), else builds it;
// nothing when the window cannot be opened. It keeps its inputs for the rest of the run.
void OpenTimberConstructionWindow();
// Shows the page of the tab `tab` and hides the others (the tab panel's change event).
void ShowTimberTabPage(int tab);
// The "Holzrahmen" settings as they stand, each read as a whole number.
TimberFrame ReadTimberFrame();

} // namespace board

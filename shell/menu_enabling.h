#pragma once
// The sets of menu items that are greyed and enabled together at fixed moments (a tool
// action starts or ends, a worksheet is opened, the selection changes), and the text
// popup menu of the right button. They act on menu 412 (the popup: menu 461); an item the
// current menu does not show is passed over.
#include <span>

namespace shell {

// Greys or enables the given items of a menu; items the menu does not show are passed over.
void SetMenuItemsDisabled(int menu, std::span<const int> items, bool disabled);

// A tool button greys the items that must not run during a tool action.
void DisableCommonMenuItems();
// Every tool starter: greys every item a tool may grey, then enables again saving, the
// board photo, the view filters and the aids. Hides the timber window in timber mode.
void RestrictMenusForTool();
// Enables the common items again, and "Alles auswählen".
void EnableCommonMenuItems();
// Enables every item a tool may grey, and "Alles auswählen", whatever the edit flags say.
void EnableAllMenuItems();
// Greys or enables the six selection-dependent edit items by EditMenuDisableFlags.
void ApplyEditMenuStates();
// A right-button press: the text popup with its edit items while text is typed or a
// picture box is placed, with them greyed while a task box is typed, nothing otherwise.
void ShowContextMenu();

} // namespace shell

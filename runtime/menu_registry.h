#pragma once
// Internal: menus, shortcuts and status bars of a closing window go with it.
class QAction;

namespace runtime {

void ForgetMenusOfWindow(int window);
// Disposes of every menu bar and popup menu and removes every shortcut.
void DisposeAllMenus();
// The item of a menu bar or popup menu under the number, or nullptr when only a shortcut (or
// nothing) offers it.
QAction *FindMenuItemAction(int item);
// The window of an enabled shortcut bound to the item, or -1.
int FindShortcutWindowOfItem(int item);
// Closes the popup menu that holds the item, with the menus it opened from, as a click on
// one of its items does; a menu bar's item leaves everything as it is.
void CloseItemPopup(int item);

} // namespace runtime

#pragma once
// Internal: menus, shortcuts and status bars of a closing window go with it.
namespace runtime {

void ForgetMenusOfWindow(int window);
// Disposes of every menu bar and popup menu and removes every shortcut.
void DisposeAllMenus();

} // namespace runtime

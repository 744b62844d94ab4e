/*
 * Reads a main-menu item's check mark and counts it only while the menu holds that item.
 */
#include "paper/view_switches.h"

#include "runtime/menus.h"
#include "shell/numbers.h"

namespace sheets {

bool IsViewItemChecked(int item) {
  constexpr int menu = shell::MenuNumbers::MainMenu;
  return runtime::GetMenuItemChecked(menu, item) && runtime::MenuHasItem(menu, item);
}

} // namespace sheets

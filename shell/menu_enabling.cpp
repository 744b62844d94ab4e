/*
 * Greys and enables fixed sets of menu items by number and opens the text popup. The public
 * functions differ in the set and the state they pass on; the changes all go through one helper
 * that first asks whether the menu has the item. No earlier state is remembered, so the last call
 * to touch an item decides how it looks.
 */
#include "shell/menu_enabling.h"

#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"

#include <span>

namespace shell {

namespace {

namespace Sets = MenuItemSets;
constexpr int kMainMenu = MenuNumbers::MainMenu;

void SetItemDisabled(int menu, int item, bool disabled) {
  if (runtime::MenuHasItem(menu, item)) {
    runtime::SetMenuItemDisabled(menu, item, disabled);
  }
}

// Both ends are included: 270 to 274 covers five items.
void SetRangeDisabled(int menu, Sets::ItemRange range, bool disabled) {
  for (int item = range.First; item <= range.Last; ++item) {
    SetItemDisabled(menu, item, disabled);
  }
}

void SetToolItemsDisabled(bool disabled) {
  for (const Sets::ItemRange range : Sets::ToolItemRanges) {
    SetRangeDisabled(kMainMenu, range, disabled);
  }
  SetMenuItemsDisabled(kMainMenu, Sets::ToolSingleItems, disabled);
}

} // namespace

void SetMenuItemsDisabled(int menu, std::span<const int> items, bool disabled) {
  for (const int item : items) {
    SetItemDisabled(menu, item, disabled);
  }
}

void DisableCommonMenuItems() {
  SetMenuItemsDisabled(kMainMenu, Sets::CommonItems, true);
}

void RestrictMenusForTool() {
  // Greying has to come first. Items such as 30 and 213 lie inside the range 0 to 259, so the
  // reverse order would grey them again.
  SetToolItemsDisabled(true);
  SetMenuItemsDisabled(kMainMenu, Sets::ItemsUsableDuringTool, false);
  if (HasTimberWindow(Globals.WorkMode) && runtime::IsWindowValid(WindowNumbers::Timber)) {
    runtime::SetWindowHidden(WindowNumbers::Timber, true);
  }
}

void EnableCommonMenuItems() {
  SetMenuItemsDisabled(kMainMenu, Sets::CommonItems, false);
  SetItemDisabled(kMainMenu, Sets::CommonItemsEnabledLast, false);
}

void EnableAllMenuItems() {
  SetToolItemsDisabled(false);
  SetItemDisabled(kMainMenu, ItemNumbers::SelectAll, false);
}

void ApplyEditMenuStates() {
  for (int index = 0; index < EditMenuFlag::Count; ++index) {
    // The flag and the item number share one index, so both tables must keep the same order. A
    // nonzero flag greys the item.
    SetItemDisabled(kMainMenu, EditMenuFlagItems[index], EditMenuDisableFlags[index] != 0);
  }
}

void ShowContextMenu() {
  if (!IsBoxEntryMode(Globals.WorkMode)) {
    return;
  }
  // The edit items work on the board's editor only.
  SetRangeDisabled(MenuNumbers::SymbolPopup, Sets::TextPopupEditItems, !EditsInBoardEditor(Globals.WorkMode));
  runtime::PopUpMenuAtMouse(MenuNumbers::SymbolPopup, WindowNumbers::Main);
}

} // namespace shell

#pragma once
// The rows of the two worksheet menus, and the check marks and greyed items each sets.
#include "shell/menu_tables.h"

#include <span>

namespace shell::program {

struct MenuCheck {
  int Item;
  bool Checked;
};

// The full menu of every worksheet.
std::span<const MenuEntry> FullWorksheetMenuEntries();
std::span<const MenuCheck> FullWorksheetMenuChecks();
std::span<const int> FullWorksheetMenuGreyedItems();

// The three-title menu of lined paper.
std::span<const MenuEntry> MinimalMenuEntries();
std::span<const MenuCheck> MinimalMenuChecks();

} // namespace shell::program

#pragma once
// Menu bars described as data: one row per title, sub-menu, item or separator, in the
// order the bar shows them. The builders of menu 412 fill the bar from their table.
#include <QString>
#include <cstdint>
#include <span>

namespace shell {

enum class MenuRow : std::uint8_t { Title, SubMenu, EndSubMenu, Item, Separator };

// Rows that only some documents show.
enum class MenuCondition : std::uint8_t {
  Always,
  SeveralPages, // PageCount > 1
  NoTemplate,   // TemplateFlag 0: not opened from a gallery template or example
};

// What follows the fixed text of an item.
enum class MenuTextEnd : std::uint8_t { None, WebSiteName, WebSiteAddress };

struct MenuEntry {
  MenuRow Row;
  const char *Text = "";             // UTF-8: title, sub-menu or item text
  int Item = 0;                      // the item number (MenuRow::Item)
  int Picture = 0;                   // a picture the main window loaded; 0 none
  const char *PictureFile = nullptr; // or a picture file kept by KeptMenuPicture
  MenuCondition Condition = MenuCondition::Always;
  bool Checked = false; // gets its check mark as it is added
  MenuTextEnd TextEnd = MenuTextEnd::None;
};

// Rows of the table in short.
constexpr MenuEntry Title(const char *text) {
  return {.Row = MenuRow::Title, .Text = text};
}
constexpr MenuEntry SubMenu(const char *text, MenuCondition condition = MenuCondition::Always) {
  return {.Row = MenuRow::SubMenu, .Text = text, .Condition = condition};
}
constexpr MenuEntry EndSubMenu(MenuCondition condition = MenuCondition::Always) {
  return {.Row = MenuRow::EndSubMenu, .Condition = condition};
}
constexpr MenuEntry Item(int item, const char *text, int picture = 0,
                         MenuCondition condition = MenuCondition::Always) {
  return {.Row = MenuRow::Item, .Text = text, .Item = item, .Picture = picture, .Condition = condition};
}
constexpr MenuEntry Separator(MenuCondition condition = MenuCondition::Always) {
  return {.Row = MenuRow::Separator, .Condition = condition};
}

// True when the current document shows rows of that condition.
bool MenuConditionHolds(MenuCondition condition);

// The item's text as the menu shows it.
QString MenuEntryText(const MenuEntry &entry);

// Adds the rows whose condition holds to the menu being built (runtime::CreateMenuBar).
void AddMenuEntries(int menu, std::span<const MenuEntry> entries);

} // namespace shell

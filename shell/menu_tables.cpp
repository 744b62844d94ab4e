/*
 * Turns tables of menu entries into runtime menu rows, in table order. For each entry the
 * condition is tested against the current Globals, then the text is composed and the row added, so
 * a menu reflects the state at the moment it is built.
 */
#include "shell/menu_tables.h"

#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/menu_pictures.h"
#include "shell/web_site.h"

namespace shell {

bool MenuConditionHolds(MenuCondition condition) {
  switch (condition) {
  case MenuCondition::Always:
    return true;
  case MenuCondition::SeveralPages:
    return Globals.PageCount > 1;
  case MenuCondition::NoTemplate:
    return Globals.TemplateFlag == 0;
  }
  return false;
}

QString MenuEntryText(const MenuEntry &entry) {
  const QString text = QString::fromUtf8(entry.Text);
  switch (entry.TextEnd) {
  case MenuTextEnd::WebSiteName:
    return text + WebSiteName();
  case MenuTextEnd::WebSiteAddress:
    return text + WebSiteAddress();
  case MenuTextEnd::None:
    break;
  }
  return text;
}

// A failed condition skips just its own row. A submenu's opening and closing rows therefore need
// matching conditions, or the nesting goes wrong.
void AddMenuEntries(int menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry &entry : entries) {
    if (!MenuConditionHolds(entry.Condition)) {
      continue;
    }
    switch (entry.Row) {
    case MenuRow::Title:
      runtime::AddMenuTitle(MenuEntryText(entry));
      break;
    case MenuRow::SubMenu:
      runtime::BeginSubMenu(MenuEntryText(entry));
      break;
    case MenuRow::EndSubMenu:
      runtime::EndSubMenu();
      break;
    case MenuRow::Separator:
      runtime::AddMenuSeparator();
      break;
    case MenuRow::Item: {
      // An unchecked entry does not clear a mark; it makes no call at all.
      if (entry.Checked) {
        runtime::SetMenuItemChecked(menu, entry.Item, true);
      }
      // A picture file takes precedence over the picture number. If it cannot be loaded the item
      // gets 0, not entry.Picture.
      const int picture = entry.PictureFile != nullptr ? KeptMenuPicture(QString::fromUtf8(entry.PictureFile))
                                                       : entry.Picture;
      runtime::AddMenuItem(entry.Item, MenuEntryText(entry), picture);
      break;
    }
    }
  }
}

} // namespace shell

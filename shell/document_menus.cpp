#include "shell/document_menus.h"

#include "runtime/core/seams.h"
#include "runtime/menus.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"

namespace shell {

void EnableDocumentMenuItems() {
  for (const int item : MenuItemSets::DocumentItems) {
    if (runtime::MenuHasItem(MenuNumbers::MainMenu, item)) {
      runtime::SetMenuItemDisabled(MenuNumbers::MainMenu, item, false);
    }
  }
}

void SetStatusSheetIcon(int /*paperStyle*/) {
  runtime::NotBuilt("SetStatusSheetIcon");
}

} // namespace shell

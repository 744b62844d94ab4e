#include "shell/document_menus.h"

#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"

#include <array>

namespace shell {

namespace {

constexpr int kSheetIconField = 0;

// The sheet icon by paper style: styles First to Last show Image.
struct SheetIconRow {
  int First;
  int Last;
  int Image;
};

constexpr std::array kSheetIcons{
    SheetIconRow{PaperStyleCodes::Plain, PaperStyleCodes::Plain, ImageNumbers::ScriptText},
    SheetIconRow{PaperStyleCodes::LinedClass1, PaperStyleCodes::LinedClass4, ImageNumbers::ScriptText},
    SheetIconRow{PaperStyleCodes::Squared, PaperStyleCodes::Squared, ImageNumbers::OneAndOne},
    SheetIconRow{PaperStyleCodes::Millimetre, PaperStyleCodes::Cabinet45By0, ImageNumbers::SheetIcon},
};

// Styles the table does not name: a three-view sheet shows the drawing-sheet icon, a
// blank drawing sheet of another kind the portrait icon; any other style keeps the icon.
int OtherStyleIcon(int paperStyle) {
  if (IsThreeViewSheet(Globals.DocumentType)) {
    return ImageNumbers::SheetIcon;
  }
  if (paperStyle == PaperStyleCodes::BlankDrawingSheet) {
    return ImageNumbers::Portrait;
  }
  return 0;
}

int SheetIconOf(int paperStyle) {
  for (const SheetIconRow &row : kSheetIcons) {
    if (paperStyle >= row.First && paperStyle <= row.Last) {
      return row.Image;
    }
  }
  return OtherStyleIcon(paperStyle);
}

} // namespace

void EnableDocumentMenuItems() {
  for (const int item : MenuItemSets::DocumentItems) {
    if (runtime::MenuHasItem(MenuNumbers::MainMenu, item)) {
      runtime::SetMenuItemDisabled(MenuNumbers::MainMenu, item, false);
    }
  }
}

void SetStatusSheetIcon(int paperStyle) {
  if (const int image = SheetIconOf(paperStyle); image != 0) {
    runtime::SetStatusFieldImage(ControlNumbers::StatusBar, kSheetIconField, image);
  }
}

} // namespace shell

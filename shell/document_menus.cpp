#include "shell/document_menus.h"

namespace shell {

void EnableDocumentMenuItems() {
  // not yet built
}

void BuildMinimalMenu() {
  // not yet built
}

void BuildReducedWorksheetMenu() {
  // not yet built
}

void BuildFullWorksheetMenu() {
  // not yet built
}

void SetStatusSheetIcon(int /*paperStyle*/) {
  // not yet built
}

} // namespace shell

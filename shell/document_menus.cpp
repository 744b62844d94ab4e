#include "shell/document_menus.h"

#include "runtime/core/seams.h"

namespace shell {

void EnableDocumentMenuItems() {
  runtime::NotBuilt("EnableDocumentMenuItems");
}

void BuildReducedWorksheetMenu() {
  runtime::NotBuilt("BuildReducedWorksheetMenu");
}

void SetStatusSheetIcon(int /*paperStyle*/) {
  runtime::NotBuilt("SetStatusSheetIcon");
}

} // namespace shell

#include "shell/document_menus.h"

#include "runtime/core/seams.h"

namespace shell {

void EnableDocumentMenuItems() {
  runtime::NotBuilt("EnableDocumentMenuItems");
}

void BuildMinimalMenu() {
  runtime::NotBuilt("BuildMinimalMenu");
}

void BuildReducedWorksheetMenu() {
  runtime::NotBuilt("BuildReducedWorksheetMenu");
}

void BuildFullWorksheetMenu() {
  runtime::NotBuilt("BuildFullWorksheetMenu");
}

void SetStatusSheetIcon(int /*paperStyle*/) {
  runtime::NotBuilt("SetStatusSheetIcon");
}

} // namespace shell

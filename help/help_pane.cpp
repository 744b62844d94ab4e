#include "help/help_pane.h"

#include "help/help_pages.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/windows.h"

#include <initializer_list>

namespace help {

namespace {

constexpr const char *kContentsPage = "inhalt.html";

void HideControls(std::initializer_list<int> controls) {
  for (const int control : controls) {
    runtime::SetControlHidden(control, true);
  }
}

} // namespace

void ShowHelpPage(const QString &pageFile) {
  runtime::SetControlText(kHelpPaneControl, HelpPageAddress(runtime::GetWorkingFolder(), pageFile));
  // The About panel the user looks at gives the place back to the help it stood over: a
  // help page shown after it (a sheet opened, a tool started) is seen, not its tabs. While
  // the window is still being built, its side panel stays as it is made.
  if (runtime::IsControlValid(kAboutTabPanel) && !runtime::IsControlHidden(kAboutTabPanel) &&
      !runtime::IsWindowHidden(runtime::GetControlWindow(kAboutTabPanel))) {
    HideControls({kAboutTabPanel, kInfoEditor});
    runtime::SetControlHidden(kHelpPaneControl, false);
  }
}

void RevealHelpPane() {
  HideControls({kAboutTabPanel, kInfoEditor, kAssignmentTree, kToolInstructionText});
  runtime::SetControlHidden(kHelpPaneControl, false);
}

void ShowHelpContents() {
  HideControls({kAboutTabPanel, kInfoEditor});
  runtime::SetControlHidden(kHelpPaneControl, false);
  ShowHelpPage(QString::fromLatin1(kContentsPage));
}

} // namespace help

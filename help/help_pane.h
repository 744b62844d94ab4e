#pragma once
// The help pane: the help view in the main window's side panel, which shows one help
// page at a time. It shares its place with the About panel, the info editor and the
// assignment tree.
#include <QString>

namespace help {

// Points the help pane at a page of the program folder's help pages. Changes no
// control's visibility: a hidden pane gets the page without being shown.
void ShowHelpPage(const QString &pageFile);

// After the pages are written: hides the About panel, the info editor, the assignment
// tree and the tool instruction text, and shows the help pane.
void RevealHelpPane();

// Menu item "Hilfe": hides the About panel and the info editor, shows the help pane and
// the contents page.
void ShowHelpContents();

} // namespace help

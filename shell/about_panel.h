#pragma once
// The About information in the side panel of the main window: tab panel 454 with the
// tabs "Über", "Computerdaten" and "Lizenz Brettolo" fills the side panel's shared
// controls, the read-only editor 198 and the web view 573.
#include <QString>

namespace shell {

namespace AboutPage {
inline constexpr int Author = 0;
inline constexpr int ComputerData = 1;
inline constexpr int Licence = 2;
} // namespace AboutPage

// The licence page shipped in the program folder.
inline constexpr const char *kLicencePageFile = "Lizenz.html";

// The author page: the product, its version and the team.
QString AboutAuthorText();
// The computer data: every monitor, the computer and system names, the screen's DPI,
// the display scaling, the processor and the user.
QString ComputerDataText();
// Sets OsName to the operating system's display name.
void LookUpOsName();

// Hides editor 198 and web view 573, then fills and shows the one of the page. Any other
// page number leaves both hidden.
void ShowAboutPage(int page);

// The "Über..." menu item: hides the tree, turns the tab panel to its first tab (which
// raises no event) and shows the author page with the tab panel.
void OpenAboutPanel();

} // namespace shell

#pragma once
// The main window's title and the page label while a worksheet page is shown.
#include <QString>

namespace shell {

// "Brettolo-Arbeitsblätter (<worksheet path>)  Seite n von m" for the current page n of m.
QString MainWindowPageTitle();

// Puts that title on the main window and "Seite n von m" into the page label.
void ShowPageTitle();

} // namespace shell

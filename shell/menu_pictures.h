#pragma once
// Item pictures that the menu builders load from picture files of the program folder
// rather than taking them from the pictures the main window loaded.
#include <QString>

namespace shell {

// The picture of a menu item loaded from `relativePath` (relative to the program folder).
// The file is loaded once under a free picture number and that picture is kept for every
// later build of a menu; 0 (no picture) while the file cannot be loaded, which is tried
// again at the next build.
int KeptMenuPicture(const QString &relativePath);

} // namespace shell

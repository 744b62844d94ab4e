#pragma once
// The step photo viewer ("Step by Step"): the numbered photos of a page, one at a time.
#include <QString>

namespace worksheet {

// Builds the viewer window and shows photo 0 of the page (mode 1 adds the button for
// another task).
void OpenPhotoViewer(int mode, int task, const QString &title);

} // namespace worksheet

#include "worksheet/start_gallery.h"

namespace worksheet {

void BuildStartGallery(int /*tab*/) {
  // not yet built
}

void SaveWorksheetThumbnail() {
  // not yet built
}

void RemoveRecentFileEntry(int /*control*/, int /*mode*/) {
  // not yet built
}

} // namespace worksheet

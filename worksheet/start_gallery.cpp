#include "worksheet/start_gallery.h"

#include "runtime/core/seams.h"

namespace worksheet {

void BuildStartGallery(int /*tab*/) {
  runtime::NotBuilt("BuildStartGallery");
}

void SaveWorksheetThumbnail() {
  runtime::NotBuilt("SaveWorksheetThumbnail");
}

void RemoveRecentFileEntry(int /*control*/, int /*mode*/) {
  runtime::NotBuilt("RemoveRecentFileEntry");
}

} // namespace worksheet

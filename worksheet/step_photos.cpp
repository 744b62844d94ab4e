#include "worksheet/step_photos.h"

#include "runtime/core/seams.h"

namespace worksheet {

void OpenPhotoViewer(int /*mode*/, int /*task*/, const QString & /*title*/) {
  runtime::NotBuilt("OpenPhotoViewer");
}

} // namespace worksheet

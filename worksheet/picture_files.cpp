#include "worksheet/picture_files.h"

#include "runtime/core/seams.h"

namespace worksheet {

void LoadPictureFile(int /*slot*/) {
  runtime::NotBuilt("LoadPictureFile");
}

} // namespace worksheet

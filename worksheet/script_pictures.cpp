#include "worksheet/script_pictures.h"

#include "runtime/core/seams.h"

namespace worksheet {

void StartEmbeddedPictureTool(int /*layout*/) {
  // not yet built: placing a picture element on a script page
  runtime::NotBuilt("StartEmbeddedPictureTool");
}

} // namespace worksheet

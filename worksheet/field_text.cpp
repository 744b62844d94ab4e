#include "worksheet/field_text.h"

#include "runtime/core/seams.h"

namespace worksheet {

void InsertTextAtFieldCursor(const QString & /*text*/) {
  // not yet built: a special character inserted where the user types
  runtime::NotBuilt("InsertTextAtFieldCursor");
}

} // namespace worksheet

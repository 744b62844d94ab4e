#include "worksheet/script_elements.h"

#include "runtime/core/seams.h"

namespace worksheet {

int HasScriptChapters() {
  runtime::NotBuilt("HasScriptChapters");
  return 0;
}

void EditScriptElement() {
  runtime::NotBuilt("EditScriptElement");
}

void CommitScriptElement(int /*mode*/) {
  runtime::NotBuilt("CommitScriptElement");
}

void SoftDeleteObjectGroup(int /*objectId*/) {
  runtime::NotBuilt("SoftDeleteObjectGroup");
}

} // namespace worksheet

#pragma once
// Adding pages to the open worksheet.
#include "runtime/core/seams.h"
namespace worksheet {

// Adds a new portrait page after the last one and makes it current.
inline void AddPortraitPage() {
  runtime::NotBuilt("AddPortraitPage");
}

} // namespace worksheet

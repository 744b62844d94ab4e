#pragma once
// Adding pages to the open worksheet.
#include "runtime/core/seams.h"
namespace worksheet {

// Adds a new portrait page after the last one and makes it current.
inline void AddPortraitPage() {
  runtime::NotBuilt("AddPortraitPage");
}

// Adds a new landscape page after the last one and makes it current.
inline void AddLandscapePage() {
  runtime::NotBuilt("AddLandscapePage");
}

// Adds a new blank DIN A3 landscape page after the last one and makes it current.
inline void AddA3LandscapePage() {
  runtime::NotBuilt("AddA3LandscapePage");
}

} // namespace worksheet

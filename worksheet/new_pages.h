#pragma once
// Adding pages to the open worksheet.
namespace worksheet {

// Adds a new portrait page after the last one and makes it current.
inline void AddPortraitPage() {
  // not yet built
}

} // namespace worksheet

#pragma once
// The page layout of a script document.
#include "runtime/core/seams.h"
namespace worksheet {

// Lays the script's elements out on its pages again (line factor 1.5 while "Zeilenabstand
// verringern" is checked, else 2).
inline void LayoutScriptPages() {
  runtime::NotBuilt("LayoutScriptPages");
}

} // namespace worksheet

#pragma once
// Enabling the items of the main menu as a whole.
#include "runtime/core/seams.h"
namespace shell {

// Enables every item of menu 412.
inline void EnableAllMenuItems() {
  runtime::NotBuilt("EnableAllMenuItems");
}

} // namespace shell

#pragma once
// Enabling the items of the main menu as a whole.
namespace shell {

// Enables every item of menu 412.
inline void EnableAllMenuItems() {
  // not yet built
}

} // namespace shell

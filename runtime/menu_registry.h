#pragma once
// Internal: menus, shortcuts and status bars of a closing window go with it.
namespace runtime {

void ForgetMenusOfWindow(int window);

} // namespace runtime

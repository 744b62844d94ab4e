#pragma once
// The menu bar of a script document.
namespace worksheet {

// Builds menu 412 anew as the script menu.
void BuildScriptMenu();

} // namespace worksheet

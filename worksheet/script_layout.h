#pragma once
// The page layout of a script document.
namespace worksheet {

// Gives every element of the script its page and its place on the page.
void LayoutScriptPages();

} // namespace worksheet

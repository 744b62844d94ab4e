#pragma once
// The page layout of a script document.
namespace worksheet {

// Gives every element of the script its page and its place on the page: walks the object
// list in reading order, starts a page with every chapter and moves an element that does
// not fit to the next one. Then sets the page count, keeps the current page among the
// pages and shows the page label, the page navigation (with more than one page) and the
// marker bar.
void LayoutScriptPages();

// The horizontal extent of two pictures side by side, stored coordinates: the left
// picture's left edge and the width up to the right picture's right edge.
struct PicturePairExtent {
  float Left = 0;
  float Width = 0;
};
PicturePairExtent ScriptPicturePairExtent();

} // namespace worksheet

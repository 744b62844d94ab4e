#pragma once
// The object tree 217: pages, layers and objects of the open worksheet.
namespace worksheet {

// Fills the tree with the assignment and its pages.
void FillObjectTreeAssignment();

} // namespace worksheet

#pragma once
// The object tree 217: pages, layers and objects of the open worksheet.
namespace worksheet {

// Adds the assignment's items and those of page 1: the page with its fixed entries, then
// per layer that holds objects the layer item and the drawn elements by category (group
// heads and single objects only), each element with its object Id as item data.
void FillObjectTreeAssignment();

} // namespace worksheet

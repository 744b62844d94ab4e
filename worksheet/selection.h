#pragma once
// The selection of objects on the current page.
namespace worksheet {

// Selects every selectable object of the current page and layer and frames the selection.
void SelectAllObjectsOnPage();

} // namespace worksheet

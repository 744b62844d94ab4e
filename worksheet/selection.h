#pragma once
// The selection of objects on the current page.
namespace worksheet {

// Selects every selectable object of the current page and layer and frames the selection.
void SelectAllObjectsOnPage();

// Deletes the selected objects from the current page, unrecorded for undo; their copies stay
// in SelectionList.
void DeleteSelectedObjects();

} // namespace worksheet

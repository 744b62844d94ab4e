#pragma once
// The selection of objects on the current page.
#include "runtime/core/seams.h"
namespace worksheet {

// Selects every object of the current page (and layer).
inline void SelectAllObjectsOnPage() {
  runtime::NotBuilt("SelectAllObjectsOnPage");
}

// Deletes the selected objects from the worksheet; their copies stay in SelectionList.
inline void DeleteSelectedObjects() {
  runtime::NotBuilt("DeleteSelectedObjects");
}

} // namespace worksheet

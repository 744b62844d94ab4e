#include "worksheet/pages.h"

#include "runtime/core/seams.h"

namespace worksheet {

void GoToFirstPage() {
  runtime::NotBuilt("GoToFirstPage");
}

void GoToNextPage() {
  runtime::NotBuilt("GoToNextPage");
}

void GoToPreviousPage() {
  runtime::NotBuilt("GoToPreviousPage");
}

void GoToLastPage() {
  runtime::NotBuilt("GoToLastPage");
}

void MovePageLater() {
  runtime::NotBuilt("MovePageLater");
}

void MovePageEarlier() {
  runtime::NotBuilt("MovePageEarlier");
}

int DeleteCurrentPage() {
  // not yet built: asks, deletes the page's objects and renumbers the pages after it
  runtime::NotBuilt("DeleteCurrentPage");
  return 0;
}

void DuplicateCurrentPage() {
  runtime::NotBuilt("DuplicateCurrentPage");
}

} // namespace worksheet

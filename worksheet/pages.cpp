#include "worksheet/pages.h"

#include "runtime/core/seams.h"

namespace worksheet {

void GoToFirstPage() {
  runtime::NotBuilt("GoToFirstPage");
}

void GoToPreviousPage() {
  runtime::NotBuilt("GoToPreviousPage");
}

void GoToNextPage() {
  runtime::NotBuilt("GoToNextPage");
}

void GoToLastPage() {
  runtime::NotBuilt("GoToLastPage");
}

} // namespace worksheet

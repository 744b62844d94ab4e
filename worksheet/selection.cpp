/*
 * Hands the board's selection routine a test that accepts every object it is offered.
 */
#include "worksheet/selection.h"

#include "board/tools/selection/selection_frame.h"
#include "shell/drawing_object.h"

namespace worksheet {

void SelectAllObjectsOnPage() {
  board::SelectObjects([](const shell::DrawingObject &) { return true; });
}

} // namespace worksheet

#pragma once
// What the board takes from the current page's records before a full render draws them:
// the sheet set-up controls and the three-view metrics of the page's set-up records, the
// rows of a script page, the full-page text being written and its line pitch, and the tape
// measures' place in the view. The render itself only reads; RedrawBoard lays the page out
// first, so that what a later step reads is the same whether or not a render came between.
#include "primitives/draw_style.h"
#include "shell/object_lists.h"

#include <vector>

namespace board {

// Lays the page out from the records the full render of the current view draws.
void LayOutCurrentPage(const DrawStyle &style);

// The layout step itself, from the records a redraw draws, in the order it draws them; every
// redraw that draws the page runs it first (the full render through LayOutCurrentPage, the
// layered view's cache and the step replay with their own records).
void LayOutPageRecords(const std::vector<const shell::DrawingObject *> &records, const DrawStyle &style);

} // namespace board

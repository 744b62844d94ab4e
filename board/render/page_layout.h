#pragma once
// What the board takes from the current page's records before a full render draws them:
// the sheet set-up controls and the three-view metrics of the page's set-up records, the
// rows of a script page, the full-page text being written and its line pitch, and the tape
// measures' place in the view. The render itself only reads; RedrawBoard lays the page out
// first, so that what a later step reads is the same whether or not a render came between.
#include "primitives/draw_style.h"

namespace board {

void LayOutCurrentPage(const DrawStyle &style);

} // namespace board

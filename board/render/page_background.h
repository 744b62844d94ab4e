#pragma once
// The page layer under the objects: sheet, ruling or grid, title block, view-divider axes,
// tape measures and sprites, and the clip of the drawing area; and the white veil over the
// lower transparent layers.
#include "primitives/draw_style.h"
#include "runtime/draw_target.h"

#include <QRect>
#include <optional>

namespace board {

// The number of the veil picture (sheet size, white at alpha 221); 0 while none exists.
// A zoom change and a tool reset dispose of it so that it is made anew at the new size.
inline int WhiteVeilImage = 0;

// Draws the page layer on the output the caller opened, with the caller's measures and on
// its sheet; leaves the default drawing mode, the board-label font and the clip of the
// drawing area in force. Returns the sheet the rest of the page is drawn on (an A3 title
// block sets its margins), which the frame takes.
SheetExtent DrawPageBackground(const DrawStyle &style);

// The board keeps the margins of the sheet its page was last drawn on, which the tools'
// bounds read (an A3 title block sets them).
void KeepBoardSheetMargins(const SheetExtent &sheet);

// The drawing area's clip of the sheet of `style` on its target (none on script pages).
std::optional<QRect> DrawingAreaClip(const DrawStyle &style);

// Keeps the two tape measures at the top and left edge of the visible part of the board
// (at the sheet corner on lined paper).
void KeepTapeMeasuresInView();

// Lays the veil over the sheet on `target` (the caller's, whose drawing the veil's making
// may have ended) and leaves raster drawing open there in the all-channels mode.
void DrawWhiteVeil(const runtime::DrawTarget &target);
// Disposes of the veil picture (the sheet size changed).
void DisposeWhiteVeil();

} // namespace board

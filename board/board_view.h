#pragma once
// The part of the board the pupil sees: where the board area stands when a sheet opens, what
// part of the canvas it shows, and the tools' things kept within it.
#include "shell/board_items.h"

#include <QRectF>

namespace board {

// The first scroll position, along one axis, that shows the span [start, start + length) of
// the canvas in a view `view` pixels long now scrolled to `scroll`, keeping `margin` pixels
// around it where the view allows: the position is kept when the span is in view already;
// a span longer than the view shows its start.
int ScrollShowingSpan(int scroll, int view, double start, double length, double margin);

// Scrolls the board area so that the rectangle of the canvas (canvas pixels) lies in view,
// with one grid cell around it where the view allows; a rectangle in view already leaves the
// view where it is.
void ScrollBoardToShow(double left, double top, double width, double height);

// The part of the board canvas the board area shows, in canvas pixels; empty while there is
// no board area or canvas.
QRectF ShownCanvasPart();

// Scrolls the board area to (x, y), as far as it goes; the tape measures kept in view follow.
void ScrollBoardTo(int x, int y);

// A sheet just opened shows from its top-left corner; a script document from its first
// page's top, below the band above it.
void ShowSheetFromItsStart();

// Where a rectangle of `size` lies wholly inside `shown` with the least move from `place`;
// along an axis where it is longer than `shown` its start lies at the start of `shown`.
QPointF PlaceInside(const QRectF &shown, QPointF place, QSizeF size);

// Moves the sprite the least so that it lies in the part of the board shown.
void BringSpriteIntoView(shell::BoardSprite &sprite);

} // namespace board

#pragma once
// The part of the board the pupil sees: the board area scrolls so that a box being worked
// lies in view.

namespace board {

// The first scroll position, along one axis, that shows the span [start, start + length) of
// the canvas in a view `view` pixels long now scrolled to `scroll`, keeping `margin` pixels
// around it where the view allows: the position is kept when the span is in view already;
// a span longer than the view shows its start.
int ScrollShowingSpan(int scroll, int view, double start, double length, double margin);

// Scrolls the board area so that the rectangle of the canvas (canvas pixels) lies in view,
// with one grid cell around it where the view allows.
void ScrollBoardToShow(double left, double top, double width, double height);

} // namespace board

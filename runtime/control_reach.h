#pragma once
// Test machinery: where a control shows on the screen and whether a user could press it.
// The scenario runner presses only what a user could; its dump of the controls gives the
// part of each control that shows.
#include <QPoint>
#include <QRect>
#include <QString>

namespace runtime {

// The part of the control that shows, in the coordinates of its window's client area (the
// space the window's own controls are placed in): its rectangle cut by every container above
// it, by the client area and by the screen. Empty when nothing of it shows: it, a container
// above it or its window is hidden, or the cuts leave nothing.
QRect ShownControlRect(int control);

// Why a user could not press the control at `point` (in the control's own coordinates), as
// a text that names the control and the reason; empty when a user could. A user cannot
// press a control that is hidden (or whose container or window is), that is disabled (or
// whose container or window is), that has no size, whose point lies outside the control,
// outside the shown part of a container above it, of its window's client area or of the
// screen, or where another window of the program lies over its window.
QString WhyControlCannotBePressed(int control, QPoint point);

// Where a user clicks a control, in its own coordinates: its centre; to pick item `index` of a
// tab panel, that item's tab, or the arrow of the row of tabs that brings the tab into view;
// to step a spin box, its up or down arrow.
QPoint ControlCentre(int control);
QPoint ControlItemPoint(int control, int index);
QPoint SpinArrowPoint(int control, bool up);

} // namespace runtime

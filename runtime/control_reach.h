#pragma once
// Test machinery: where a control shows on the screen and whether a user could press it.
// The scenario runner presses only what a user could; its dump of the controls gives the
// part of each control that shows.
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QAbstractButton;
class QAction;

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

// Why a user could not pick item `index` of a tree: the item's row lies outside the rows the
// tree shows (scrolled away or in a closed branch), or the row's point cannot be pressed.
// Empty when a user could, and for a control that is no tree.
QString WhyTreeItemCannotBeChosen(int control, int index);

// The arrow of a tab panel's row of tabs that a user clicks first to bring tab `index` into
// view: nullptr while the tab's own place shows (or the control is no tab panel).
QAbstractButton *TabArrowTowards(int control, int index);
// The arrow's centre in the tab panel's coordinates.
QPoint TabArrowPoint(int control, const QAbstractButton &arrow);

// Why a user could not choose the menu item: its menu title in the menu bar or its popup menu
// is not shown, the item or a menu above it is hidden or disabled, its window is disabled, or
// another window of the program covers the title in the bar. Empty when a user could.
QString WhyMenuItemCannotBeChosen(const QAction &item);

// Why a user could not press a key in the window: it is not shown or not the active one (a
// key goes to the active window only). Empty when a user could.
QString WhyWindowTakesNoKeys(int window);
// Why the user's typing would not reach the window as typed characters: it takes no keys,
// or a control that takes the text itself has its keyboard focus. Empty when it would.
QString WhyWindowTakesNoTyping(int window);
// Why a user could not use the window's close box: it is not shown or has none.
QString WhyWindowCannotBeClosed(int window);

// The numbers of the program's windows shown, the one on top first, as the desktop stacks them
// (see WhyControlCannotBePressed).
std::vector<int> StackedWindowNumbers();

// A press moves the keyboard focus to the control pressed, where the control takes the focus
// by a click, as the mouse does.
void GiveClickFocus(int control);

// Where a user clicks a control, in its own coordinates: its centre; to pick item `index` of a
// tab panel, that item's tab (TabArrowTowards says whether it shows); to step a spin box, its
// up or down arrow.
QPoint ControlCentre(int control);
QPoint ControlItemPoint(int control, int index);
QPoint SpinArrowPoint(int control, bool up);
// The arrow at the left or right end of a sideways bar that scrolls by arrows, while it shows;
// nullptr for a bar that shows none (its controls fit, or it scrolls by a scroll bar).
QAbstractButton *BarScrollArrow(int control, bool right);
// Where a user scrolls a scroll area: on its scroll bar where the area scrolls only sideways and
// shows one (the wheel over the bar's controls would turn a field), else its centre.
QPoint ScrollPoint(int control);

} // namespace runtime

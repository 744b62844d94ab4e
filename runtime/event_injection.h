#pragma once
// Test machinery: events appended to the queue that WaitForEvent reads, exactly as the
// windows, controls and menus append them. Tests and the scenario runner use it; the
// program's own code never does.
//
// The Inject... operations append the event as it is. The user-like operations (Click,
// Enter, Choose) act on the control as the user would, through its widget, and fail
// where the user could not act: the control is missing, hidden, disabled or of a kind
// that does not take the action.
#include <QString>

namespace runtime {

// A control event of the given type; the window is the control's window (-1 if none).
void InjectControlEvent(int control, int type);
// A menu item or shortcut of the window.
void InjectMenuEvent(int window, int item);
// One typed-character event per character (UTF-16 unit) of the text.
void InjectTypedText(int window, const QString &text);
void InjectRightButtonDown(int window);
void InjectCloseRequest(int window);
// Sets the window's client size and appends one resize event.
void InjectWindowResize(int window, int clientWidth, int clientHeight);

// Mouse buttons of a canvas event, as the canvas reports them (attribute 4).
constexpr int kCanvasButtonsFromPress = -1;
// A canvas mouse event at (x, y). By default the buttons follow the injected presses and
// releases of that canvas (held from a left or right button down until its up); wheel is
// the wheel steps of a wheel event. A press gives the canvas the keyboard focus where it
// takes the focus on a click.
void InjectCanvasEvent(int control, int type, int x, int y, int wheel = 0,
                       int buttons = kCanvasButtonsFromPress, int modifiers = 0);
// Releases every button held by injected presses.
void ReleaseInjectedButtons();
// The mouse buttons that injected presses hold on the canvas (1 left, 2 right), 0 for none.
int HeldInjectedButtons(int control);

// Clicks a button, check box, option box, image button or image control as the user
// would (check boxes and toggles change their state first).
bool ClickControl(int control);
// Puts the text into a text field, editor, spin box, editable combo box or date picker
// as the user's typing would, with one change event.
bool EnterControlText(int control, const QString &text);
// Picks item `index` of a combo box, tab panel or tree (or the value of a spin box) as
// the user would, with one change event.
bool ChooseControlItem(int control, int index);
// Clicks the up (steps > 0) or down arrow of spin box `control` |steps| times; each click
// raises its step event (4 up, 5 down).
bool StepSpinControl(int control, int steps);
// Scrolls scroll area `control` vertically to `position` as the user would, with one change
// event.
bool ScrollControlTo(int control, int position);
// Scrolls scroll area `control` to `x` and `y` as the user would, with one change event.
bool ScrollControlTo(int control, int x, int y);
// Presses `key` (a ShortcutKey with its modifier bits) while `window` is active: the menu
// event of the shortcut bound to it. False when the window binds nothing to the key.
bool PressWindowKey(int window, int key);
// Presses the keys of the text (a character each; "\r" is Return, 0x1B Escape) on the keyboard: each goes to
// the widget that has the keyboard focus, as a real key would, and so also becomes the
// typed-character event of its window. False when no widget has the focus.
bool PressKeysAtFocus(const QString &text);

} // namespace runtime

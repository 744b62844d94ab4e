#pragma once
// Windows by number, and the monitors.
//
// A window's controls lie in its client area; sizes given here are client sizes: without
// title bar and menu bar, but with the status bar, which covers the bottom of the client
// area (the program leaves room for it when it lays out its controls). A window's close box only raises
// EventCloseRequest: the program decides whether to hide or close the window.
#include "runtime/numbers.h"

#include <QString>

class QWidget;

namespace runtime {

// Window flags of OpenAppWindow, combinable with "|".
enum WindowFlag : int {
  WindowCentred = 0x1,
  WindowBorderless = 0x2,
  WindowToolWindow = 0x4,
  WindowMaximiseBox = 0x10000,
  WindowMinimiseBox = 0x20000,
  WindowSizeable = 0x40000,
  WindowCloseBox = 0x80000,
  WindowTitleBar = 0xC00000,
  WindowMaximised = 0x1000000,
  WindowHidden = 0x2000000,
  // The window shows the progress of work the program's loop waits for: a text set on one of
  // its controls is on the screen at once, and not only when the loop runs again.
  WindowShowsProgress = 0x4000000,
};

// Opens a window with the given client size at (x, y) of the screen. An open window under
// the same number is closed first. New controls go into the new window from now on.
// Returns the new number when `window` is -1, else 1; 0 when the window cannot be opened.
int OpenAppWindow(int window, int x, int y, int clientWidth, int clientHeight, const QString &title,
                  int flags = WindowTitleBar | WindowCloseBox);
// Closes the window with its controls, menus and status bars.
void CloseAppWindow(int window);
bool IsWindowValid(int window);

void SetWindowCaption(int window, const QString &title);
QString GetWindowCaption(int window);
void SetWindowHidden(int window, bool hidden);
bool IsWindowHidden(int window);
void SetWindowDisabled(int window, bool disabled);
void SetWindowTopmost(int window, bool topmost);
// Escape in the window, where the control with the focus does not take it, raises the
// window's EventCloseRequest as its close box does: the way out of a window that a desktop
// without a window manager shows without a title bar.
void SetWindowClosedByEscape(int window, bool closed);
void SetWindowMaximised(int window, bool maximised);
// Brings the window to the front and gives it the keyboard focus.
void ActivateAppWindow(int window);

int GetWindowClientWidth(int window);
int GetWindowClientHeight(int window);
int GetWindowLeft(int window);
int GetWindowTop(int window);
// Where the window's client area begins on the screen, right of its border and below its title
// bar and menu bar.
int GetWindowClientLeft(int window);
int GetWindowClientTop(int window);
// Moves the window so that its client area begins at (x, y) of the screen, wherever the desktop
// puts the window's title bar and borders around it.
void SetWindowClientPosition(int window, int x, int y);
// Moves the window and sets its client size; kKeepCoordinate keeps a value.
void SetWindowBounds(int window, int x, int y, int clientWidth, int clientHeight);
// The window's Qt widget, or nullptr.
QWidget *GetWindowHandle(int window);
// The height a menu bar takes above the client area.
int GetMenuBarHeight();

// New controls go into this window's client area (and no longer into a container).
void UseWindowForControls(int window);

int CountMonitors();
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
int GetMonitorDepth(int monitor);
int GetMonitorRefreshRate(int monitor);
QString GetMonitorName(int monitor);

} // namespace runtime

#pragma once
// Menu bars, popup menus and keyboard shortcuts.
//
// Menu items, popup items and shortcuts share one number space and all arrive as
// EventMenu with the item number. Menus are built in order: CreateMenuBar or
// CreateContextMenu makes a menu the one being built, and the Add... operations fill it.
// The check mark of every item number is kept per menu number, whether or not the menu
// shows the item, and survives disposing of the menu and building it again under the same
// number; a new item shows the mark kept for its number.
#include "runtime/numbers.h"

#include <QString>

class QWidget;

namespace runtime {

// Shortcut keys: a virtual key code plus modifier bits.
enum ShortcutKey : int {
  KeyBack = 0x08,
  KeyTab = 0x09,
  KeyReturn = 0x0D,
  KeyEscape = 0x1B,
  KeySpace = 0x20,
  KeyPageUp = 0x21,
  KeyPageDown = 0x22,
  KeyEnd = 0x23,
  KeyHome = 0x24,
  KeyLeft = 0x25,
  KeyUp = 0x26,
  KeyRight = 0x27,
  KeyDown = 0x28,
  KeyInsert = 0x2D,
  KeyDelete = 0x2E,
  // '0'..'9' and 'A'..'Z' are their own codes.
  KeyF1 = 0x70, // KeyF1 + n - 1 is Fn, up to F12
  KeyShift = 0x10000,
  KeyControl = 0x20000,
  KeyAlt = 0x40000,
};

// A menu bar of the window; it shows at once. Returns the new number when `menu` is -1,
// else 1; 0 when the window does not exist. A menu under the same number is disposed of.
int CreateMenuBar(int menu, int window);
// A popup menu, shown with PopUpMenuAtMouse.
int CreateContextMenu(int menu);
// In a menu bar: a new title whose menu takes the following items. In a popup: a
// sub-menu of the popup that takes the following items.
void AddMenuTitle(const QString &title);
// A sub-menu of the menu being filled; EndSubMenu returns to the enclosing menu.
void BeginSubMenu(const QString &title);
void EndSubMenu();
// picture 0 or less: no picture.
void AddMenuItem(int item, const QString &text, int picture = 0);
void AddMenuSeparator();
void DisposeMenu(int menu);
bool IsMenuValid(int menu);
// The menu's Qt widget (its bar or its popup), or nullptr.
QWidget *GetMenuHandle(int menu);
// The drop-down (or sub-menu) that holds item `item` of any menu, or nullptr.
QWidget *GetItemMenuHandle(int item);
// Takes a menu bar off its window (hidden) or puts it back.
void SetMenuBarHidden(int menu, bool hidden);
// Shows the popup at the mouse; its items arrive as menu events of the window.
void PopUpMenuAtMouse(int menu, int window);

// Marks work on the kept record of the item number, shown or not.
void SetMenuItemChecked(int menu, int item, bool checked);
bool GetMenuItemChecked(int menu, int item);
// Clears every kept mark of the menu (a builder that starts from no marks calls it).
void ClearMenuItemChecks(int menu);
// Acts on the item if the menu shows it; otherwise nothing happens.
void SetMenuItemDisabled(int menu, int item, bool disabled);
bool IsMenuItemDisabled(int menu, int item);
// True when the menu exists and shows the item; asks without reporting an unknown number.
bool MenuHasItem(int menu, int item);
// The text of the item as the menu shows it, or an empty text.
QString GetMenuItemText(int menu, int item);

// The key raises a menu event with the item number while the window is active.
void AddWindowShortcut(int window, int key, int item);
void RemoveWindowShortcut(int window, int key);
// The item an enabled shortcut of the window binds to the key, or -1.
int FindWindowShortcutItem(int window, int key);
// Raises the menu event of the item as a click or the shortcut would (tests, scenarios):
// returns false when no menu or shortcut offers the item or its menu item is disabled.
bool TriggerMenuItem(int item);

} // namespace runtime

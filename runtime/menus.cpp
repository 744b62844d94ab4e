/*
 * Keeps numbered menus and window shortcuts in one static MenuSpace and turns clicks and key
 * presses into posted menu events. A create call makes its menu the one being built, and the fill
 * operations then find their place through a stack of open menus. Bars and shortcuts belong to
 * their window through Qt's parent links, so the records only watch them, while a popup is owned
 * by its record. Check marks live apart from the menu records, which is how they outlast a menu.
 * Lookups by item number alone walk the menus from the lowest number up and stop at the first that
 * holds the item.
 */
#include "runtime/menus.h"

#include "runtime/control_registry.h"
#include "runtime/events.h"
#include "runtime/menu_registry.h"
#include "runtime/numbers.h"
#include "runtime/window_registry.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace runtime {

namespace {

// Either Bar or Popup is set, depending on which create call made the record. Items holds weak
// pointers because the actions belong to the widgets they were added to, so an entry can turn null
// and has to be tested before use.
struct MenuRecord {
  int Window = -1; // the window of a bar; the window of the last popping up of a popup
  QPointer<QMenuBar> Bar;
  std::unique_ptr<QMenu> Popup;
  std::map<int, QPointer<QAction>> Items;
};

// Key is the number as the caller gave it, modifier bits included, and is compared whole. The
// QShortcut is a child of its window, so the pointer turns null when the window is destroyed
// first.
struct ShortcutRecord {
  int Window;
  int Key;
  int Item;
  QPointer<QShortcut> Shortcut;
};

struct MenuSpace {
  std::map<int, MenuRecord> Menus;
  std::map<int, std::map<int, bool>> Checks; // per menu number: item -> mark
  int Building = -1;
  std::vector<QPointer<QMenu>> Open; // menus being filled, innermost last
  // EndSubMenu never pops below this depth: 1 under a title, 0 in a popup filled without one.
  int TitleDepth = 0;                // entries of `open` up to the current title
  std::vector<ShortcutRecord> Shortcuts;
  MenuSpace() = default;
  MenuSpace(const MenuSpace &) = delete;
  MenuSpace &operator=(const MenuSpace &) = delete;
  ~MenuSpace() {
    // This has to run before Menus is destroyed, since the records would otherwise delete their
    // popups after the application has gone.
    for (auto &[number, menu] : Menus) {
      AbandonIfApplicationGone(menu.Popup);
    }
  }
};

MenuSpace &Space() {
  RequireGuiThread();
  static MenuSpace space;
  return space;
}

// The pointer stays good while other menus are added or removed, because a map's nodes do not
// move; it dies with the disposal of this menu.
MenuRecord *FindMenu(int menu) {
  const auto found = Space().Menus.find(menu);
  return found == Space().Menus.end() ? nullptr : &found->second;
}

// The item of a menu that an operation names; an unknown menu or item goes to the
// unknown-number handler.
QAction *KnownItem(int menu, int item, CallSite where = CallSite::current()) {
  MenuRecord *record = FindMenu(menu);
  if (record == nullptr) {
    ReportUnknownNumber("menu", menu, where);
    return nullptr;
  }
  const auto found = record->Items.find(item);
  if (found == record->Items.end() || found->second == nullptr) {
    ReportUnknownNumber("menu item", item, where);
    return nullptr;
  }
  return found->second;
}

// The window's holder of menu bars: the bars lie one above the other, only unhidden ones
// show, and the holder hides when none does.
QWidget *MenuHolder(AppWindow *window) {
  // A main window takes a single menu widget, so the first bar creates this holder and later bars
  // of the window join its layout.
  QWidget *holder = window->menuWidget();
  if (holder == nullptr) {
    holder = new QWidget(window);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window->setMenuWidget(holder);
  }
  return holder;
}

void UpdateHolder(int window) {
  AppWindow *win = FindAppWindow(window);
  if (win == nullptr || win->menuWidget() == nullptr) {
    return;
  }
  bool anyShown = false;
  // isHidden tells a bar's own state. isVisible would be false for every bar while the window
  // itself is not yet shown, and the holder would then be hidden for good reason of none of them.
  for (const auto *bar : win->menuWidget()->findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
    anyShown = anyShown || !bar->isHidden();
  }
  win->menuWidget()->setVisible(anyShown);
}

// Where a new item goes: the innermost open menu, or the bar itself.
QWidget *FillTarget() {
  // Entries whose menu has been destroyed are dropped first, so filling carries on in the nearest
  // enclosing menu still alive. The result is nullptr when no menu is being built or its widget is
  // gone.
  MenuSpace &space = Space();
  while (!space.Open.empty() && space.Open.back() == nullptr) {
    space.Open.pop_back();
  }
  if (!space.Open.empty()) {
    return space.Open.back();
  }
  MenuRecord *menu = FindMenu(space.Building);
  if (menu == nullptr) {
    return nullptr;
  }
  return menu->Bar != nullptr ? static_cast<QWidget *>(menu->Bar.data()) : menu->Popup.get();
}

// A null target passes through both casts and gives nullptr, so callers hand over FillTarget's
// result unchecked.
QMenu *AddSubMenuTo(QWidget *target, const QString &title) {
  if (auto *bar = qobject_cast<QMenuBar *>(target)) {
    return bar->addMenu(title);
  }
  if (auto *menu = qobject_cast<QMenu *>(target)) {
    return menu->addMenu(title);
  }
  return nullptr;
}

// The stack is emptied with the change of menu; a leftover entry would send the new menu's items
// into a drop-down of the previous one. Passing -1 ends building.
void StartBuilding(int menu) {
  Space().Building = menu;
  Space().Open.clear();
  Space().TitleDepth = 0;
}

// A given number is freed before the caller makes its new record, as DisposeMenu erases whatever
// stands under that number.
int ResolveNumber(int menu) {
  if (menu == kAnyNumber) {
    return NextFreeNumber(Space().Menus);
  }
  DisposeMenu(menu);
  return menu;
}

void PostMenuEvent(int window, int item) {
  PostWidgetEvent({.Code = EventMenu, .Window = window, .MenuItem = item});
}

// Splits the key into a code and modifier bits and joins their Qt counterparts. KeyControl + 'S'
// is 0x20053: the code 0x53 is the same in Qt, and the control bit adds ControlModifier, giving
// Ctrl+S. A code of 0x74 is KeyF1 + 4 and becomes Key_F1 + 4, which is F5. A code outside the
// table and ranges gives an empty sequence, which AddWindowShortcut takes as a refusal.
QKeySequence SequenceOf(int key) {
  static const std::map<int, Qt::Key> kSpecial = {
      {KeyBack, Qt::Key_Backspace},    {KeyTab, Qt::Key_Tab},       {KeyReturn, Qt::Key_Return},
      {KeyEscape, Qt::Key_Escape},     {KeySpace, Qt::Key_Space},   {KeyPageUp, Qt::Key_PageUp},
      {KeyPageDown, Qt::Key_PageDown}, {KeyEnd, Qt::Key_End},       {KeyHome, Qt::Key_Home},
      {KeyLeft, Qt::Key_Left},         {KeyUp, Qt::Key_Up},         {KeyRight, Qt::Key_Right},
      {KeyDown, Qt::Key_Down},         {KeyInsert, Qt::Key_Insert}, {KeyDelete, Qt::Key_Delete},
  };
  constexpr int kCodeMask = 0xFFFF;
  constexpr int kFunctionKeys = 12;
  const int code = key & kCodeMask;
  int qt = 0;
  if (const auto found = kSpecial.find(code); found != kSpecial.end()) {
    qt = found->second;
  } else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
    qt = code;
  } else if (code >= KeyF1 && code < KeyF1 + kFunctionKeys) {
    qt = Qt::Key_F1 + (code - KeyF1);
  } else {
    return {};
  }
  int modifiers = 0;
  modifiers |= (key & KeyShift) ? int(Qt::ShiftModifier) : 0;
  modifiers |= (key & KeyControl) ? int(Qt::ControlModifier) : 0;
  modifiers |= (key & KeyAlt) ? int(Qt::AltModifier) : 0;
  return QKeySequence(qt | modifiers);
}

} // namespace

int CreateMenuBar(int menu, int window) {
  AppWindow *win = FindAppWindow(window);
  if (win == nullptr) {
    ReportUnknownNumber("window", window);
    return 0;
  }
  if (!IsCreatableNumber(menu)) {
    return 0;
  }
  // Both refusals come before this line, so a failed call leaves an existing menu of the same
  // number untouched.
  const int number = ResolveNumber(menu);
  QWidget *holder = MenuHolder(win);
  auto *bar = new QMenuBar(holder);
  // Keeps the bar inside the window on platforms that would move it to a menu bar shared by the
  // whole desktop, where the holder could not stack or hide it.
  bar->setNativeMenuBar(false);
  holder->layout()->addWidget(bar);
  MenuRecord &record = Space().Menus[number];
  record.Window = window;
  record.Bar = bar;
  UpdateHolder(window);
  StartBuilding(number);
  return CreationResult(menu, number);
}

int CreateContextMenu(int menu) {
  if (!IsCreatableNumber(menu)) {
    return 0;
  }
  const int number = ResolveNumber(menu);
  MenuRecord &record = Space().Menus[number];
  // The popup gets no parent, as the record owns it. Window stays -1 until PopUpMenuAtMouse names
  // one.
  record.Popup = std::make_unique<QMenu>();
  StartBuilding(number);
  return CreationResult(menu, number);
}

void AddMenuTitle(const QString &title) {
  MenuSpace &space = Space();
  // A title goes on the bar or popup itself, even when sub-menus of the previous title were left
  // open.
  space.Open.resize(0);
  if (QMenu *menu = AddSubMenuTo(FillTarget(), title)) {
    space.Open.emplace_back(menu);
    space.TitleDepth = 1;
  }
}

void BeginSubMenu(const QString &title) {
  if (QMenu *menu = AddSubMenuTo(FillTarget(), title)) {
    Space().Open.emplace_back(menu);
  }
}

void EndSubMenu() {
  MenuSpace &space = Space();
  // After a title and one BeginSubMenu the stack holds 2 entries. The first EndSubMenu leaves 1,
  // and a surplus one finds 1 > 1 false and leaves the title open.
  if (static_cast<int>(space.Open.size()) > space.TitleDepth) {
    space.Open.pop_back();
  }
}

void AddMenuItem(int item, const QString &text, int picture) {
  QWidget *target = FillTarget();
  MenuRecord *menu = FindMenu(Space().Building);
  if (target == nullptr || menu == nullptr) {
    return;
  }
  // The target is made the action's parent, which GetItemMenuHandle later reads to find the menu
  // that holds the item.
  auto *action = new QAction(QIcon(PictureOf(picture)), text, target);
  target->addAction(action);
  const int number = Space().Building;
  const auto &checks = Space().Checks[number];
  // Having a kept mark is what makes an item checkable, even when that mark is false; an item
  // without one stays plain.
  if (const auto mark = checks.find(item); mark != checks.end()) {
    action->setCheckable(true);
    action->setChecked(mark->second);
  }
  // Clicking never changes the mark itself: the program sets it.
  QObject::connect(action, &QAction::triggered, action, [action, number, item] {
    // The record is looked up at the click because a popup's window changes with each popping up.
    const MenuRecord *record = FindMenu(number);
    if (action->isCheckable()) {
      // Qt has already flipped a checkable action when triggered arrives, so the kept mark is put
      // back. setChecked does not emit triggered, so this handler is not entered again.
      action->setChecked(GetMenuItemChecked(number, item));
    }
    PostMenuEvent(record != nullptr ? record->Window : -1, item);
  });
  // A number added twice to one menu leaves both actions on show, but later operations reach the
  // newer one.
  menu->Items[item] = action;
}

QWidget *GetItemMenuHandle(int item) {
  for (const auto &[number, record] : Space().Menus) {
    const auto found = record.Items.find(item);
    if (found != record.Items.end() && found->second != nullptr) {
      // An item placed directly on a bar has the bar as parent, so the cast yields nullptr; an
      // item at a popup's top level yields the popup itself.
      return qobject_cast<QMenu *>(found->second->parent());
    }
  }
  return nullptr;
}

void AddMenuSeparator() {
  if (QWidget *target = FillTarget()) {
    auto *separator = new QAction(target);
    separator->setSeparator(true);
    target->addAction(separator);
  }
}

void DisposeMenu(int menu) {
  const auto found = Space().Menus.find(menu);
  if (found == Space().Menus.end()) {
    return;
  }
  // Copied out because the record is erased before the holder is updated.
  const int window = found->second.Window;
  if (found->second.Bar != nullptr) {
    found->second.Bar->hide();
    found->second.Bar->deleteLater();
    // Deletion waits for the event loop, so the bar is detached now; otherwise UpdateHolder would
    // still find it among the holder's children. It is hidden beforehand because a widget without
    // a parent is a window of its own.
    found->second.Bar->setParent(nullptr);
  }
  Space().Menus.erase(found);
  if (Space().Building == menu) {
    StartBuilding(-1);
  }
  UpdateHolder(window);
}

QWidget *GetMenuHandle(int menu) {
  const MenuRecord *record = FindMenu(menu);
  if (record == nullptr) {
    return nullptr;
  }
  return record->Bar != nullptr ? static_cast<QWidget *>(record->Bar.data()) : record->Popup.get();
}

bool IsMenuValid(int menu) {
  return FindMenu(menu) != nullptr;
}

void SetMenuBarHidden(int menu, bool hidden) {
  MenuRecord *record = FindMenu(menu);
  if (record != nullptr && record->Bar != nullptr) {
    record->Bar->setHidden(hidden);
    UpdateHolder(record->Window);
  }
}

void PopUpMenuAtMouse(int menu, int window) {
  MenuRecord *record = FindMenu(menu);
  if (record != nullptr && record->Popup != nullptr) {
    // Set before showing, since the click handler reads it. popup() returns at once and the choice
    // arrives later as an event.
    record->Window = window;
    record->Popup->popup(QCursor::pos());
  }
}

void SetMenuItemChecked(int menu, int item, bool checked) {
  // The mark is kept even when the menu or item does not exist yet; AddMenuItem picks it up when
  // the item is built.
  Space().Checks[menu][item] = checked;
  if (MenuRecord *record = FindMenu(menu)) {
    if (const auto found = record->Items.find(item); found != record->Items.end() && found->second) {
      found->second->setCheckable(true);
      found->second->setChecked(checked);
    }
  }
}

bool GetMenuItemChecked(int menu, int item) {
  // Looked up with find so that asking about an unknown menu or item adds no empty entry; both
  // read as unchecked.
  const auto menuChecks = Space().Checks.find(menu);
  if (menuChecks == Space().Checks.end()) {
    return false;
  }
  const auto found = menuChecks->second.find(item);
  return found != menuChecks->second.end() && found->second;
}

void ClearMenuItemChecks(int menu) {
  Space().Checks.erase(menu);
  if (MenuRecord *record = FindMenu(menu)) {
    for (auto &[item, action] : record->Items) {
      if (action != nullptr && action->isCheckable()) {
        action->setChecked(false);
      }
    }
  }
}

void SetMenuItemDisabled(int menu, int item, bool disabled) {
  if (QAction *action = KnownItem(menu, item)) {
    action->setEnabled(!disabled);
  }
}

bool IsMenuItemDisabled(int menu, int item) {
  const QAction *action = KnownItem(menu, item);
  // An unknown item is reported and then counts as not disabled.
  return action != nullptr && !action->isEnabled();
}

bool MenuHasItem(int menu, int item) {
  const MenuRecord *record = FindMenu(menu);
  if (record == nullptr) {
    return false;
  }
  const auto found = record->Items.find(item);
  return found != record->Items.end() && found->second != nullptr;
}

QString GetMenuItemText(int menu, int item) {
  const QAction *action = KnownItem(menu, item);
  return action != nullptr ? action->text() : QString();
}

void AddWindowShortcut(int window, int key, int item) {
  AppWindow *win = FindAppWindow(window);
  const QKeySequence sequence = SequenceOf(key);
  if (win == nullptr || sequence.isEmpty()) {
    return;
  }
  // One binding per window and key: two live shortcuts on the same sequence would be ambiguous to
  // Qt. This comes after the checks, so a key without a sequence leaves the old binding alone.
  RemoveWindowShortcut(window, key);
  auto *shortcut = new QShortcut(sequence, win);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(true);
  QObject::connect(shortcut, &QShortcut::activated, shortcut,
                   [window, item] { PostMenuEvent(window, item); });
  // Qt emits this signal in place of activated when another shortcut claims the same keys, so the
  // event is raised either way.
  QObject::connect(shortcut, &QShortcut::activatedAmbiguously, shortcut,
                   [window, item] { PostMenuEvent(window, item); });
  Space().Shortcuts.push_back({window, key, item, shortcut});
}

void RemoveWindowShortcut(int window, int key) {
  auto &shortcuts = Space().Shortcuts;
  for (auto it = shortcuts.begin(); it != shortcuts.end();) {
    if (it->Window == window && it->Key == key) {
      if (it->Shortcut != nullptr) {
        // The object lives on until the event loop deletes it; disabling keeps it from firing or
        // clashing with a replacement meanwhile.
        it->Shortcut->setEnabled(false);
        it->Shortcut->deleteLater();
      }
      it = shortcuts.erase(it);
    } else {
      ++it;
    }
  }
}

int FindWindowShortcutItem(int window, int key) {
  for (const ShortcutRecord &shortcut : Space().Shortcuts) {
    if (shortcut.Window == window && shortcut.Key == key && shortcut.Shortcut != nullptr &&
        shortcut.Shortcut->isEnabled()) {
      return shortcut.Item;
    }
  }
  return -1;
}

bool TriggerMenuItem(int item) {
  for (auto &[number, record] : Space().Menus) {
    const auto found = record.Items.find(item);
    if (found == record.Items.end() || found->second == nullptr) {
      continue;
    }
    if (!found->second->isEnabled()) {
      // A disabled item ends the search: neither another menu nor a shortcut with the same number
      // is tried.
      return false;
    }
    // Runs the handler connected in AddMenuItem, so the mark is restored and the event posted just
    // as for a click.
    found->second->trigger();
    return true;
  }
  for (const ShortcutRecord &shortcut : Space().Shortcuts) {
    if (shortcut.Item == item && shortcut.Shortcut != nullptr && shortcut.Shortcut->isEnabled()) {
      PostMenuEvent(shortcut.Window, item);
      return true;
    }
  }
  return false;
}

QAction *FindMenuItemAction(int item) {
  for (auto &[number, record] : Space().Menus) {
    if (const auto found = record.Items.find(item); found != record.Items.end() && found->second != nullptr) {
      return found->second;
    }
  }
  return nullptr;
}

int FindShortcutWindowOfItem(int item) {
  for (const ShortcutRecord &shortcut : Space().Shortcuts) {
    if (shortcut.Item == item && shortcut.Shortcut != nullptr && shortcut.Shortcut->isEnabled()) {
      return shortcut.Window;
    }
  }
  return -1;
}

void CloseItemPopup(int item) {
  for (auto &[number, record] : Space().Menus) {
    if (record.Popup != nullptr && record.Items.contains(item)) {
      // findChildren searches all levels, so nested sub-menus are hidden too, before the popup
      // they hang from.
      for (QMenu *sub : record.Popup->findChildren<QMenu *>()) {
        sub->hide();
      }
      record.Popup->hide();
      return;
    }
  }
}

void DisposeAllMenus() {
  while (!Space().Menus.empty()) {
    DisposeMenu(Space().Menus.begin()->first);
  }
  // Walks a copy because RemoveWindowShortcut erases from the vector itself.
  for (const ShortcutRecord &shortcut : std::vector<ShortcutRecord>(Space().Shortcuts)) {
    RemoveWindowShortcut(shortcut.Window, shortcut.Key);
  }
}

void ForgetMenusOfWindow(int window) {
  MenuSpace &space = Space();
  for (auto it = space.Menus.begin(); it != space.Menus.end();) {
    // Drops the records and leaves the widgets to the window that owns them. The bars must still
    // exist at this point, as a null Bar is taken for a popup, and popups stay even if last shown
    // for this window.
    it = it->second.Bar != nullptr && it->second.Window == window ? space.Menus.erase(it) : std::next(it);
  }
  std::erase_if(space.Shortcuts, [window](const ShortcutRecord &s) { return s.Window == window; });
}

} // namespace runtime

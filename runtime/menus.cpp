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

struct MenuRecord {
  int window = -1; // the window of a bar; the window of the last popping up of a popup
  QPointer<QMenuBar> bar;
  std::unique_ptr<QMenu> popup;
  std::map<int, QPointer<QAction>> items;
};

struct ShortcutRecord {
  int window;
  int key;
  int item;
  QPointer<QShortcut> shortcut;
};

struct MenuSpace {
  std::map<int, MenuRecord> menus;
  std::map<int, std::map<int, bool>> checks; // per menu number: item -> mark
  int building = -1;
  std::vector<QPointer<QMenu>> open; // menus being filled, innermost last
  int titleDepth = 0;                // entries of `open` up to the current title
  std::vector<ShortcutRecord> shortcuts;
  MenuSpace() = default;
  MenuSpace(const MenuSpace &) = delete;
  MenuSpace &operator=(const MenuSpace &) = delete;
  ~MenuSpace() {
    for (auto &[number, menu] : menus) {
      AbandonIfApplicationGone(menu.popup);
    }
  }
};

MenuSpace &Space() {
  RequireGuiThread();
  static MenuSpace space;
  return space;
}

MenuRecord *FindMenu(int menu) {
  const auto found = Space().menus.find(menu);
  return found == Space().menus.end() ? nullptr : &found->second;
}

// The item of a menu that an operation names; an unknown menu or item goes to the
// unknown-number handler.
QAction *KnownItem(int menu, int item, std::source_location where = std::source_location::current()) {
  MenuRecord *record = FindMenu(menu);
  if (record == nullptr) {
    ReportUnknownNumber("menu", menu, where);
    return nullptr;
  }
  const auto found = record->items.find(item);
  if (found == record->items.end() || found->second == nullptr) {
    ReportUnknownNumber("menu item", item, where);
    return nullptr;
  }
  return found->second;
}

// The window's holder of menu bars: the bars lie one above the other, only unhidden ones
// show, and the holder hides when none does.
QWidget *MenuHolder(AppWindow *window) {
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
  for (const auto *bar : win->menuWidget()->findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
    anyShown = anyShown || !bar->isHidden();
  }
  win->menuWidget()->setVisible(anyShown);
}

// Where a new item goes: the innermost open menu, or the bar itself.
QWidget *FillTarget() {
  MenuSpace &space = Space();
  while (!space.open.empty() && space.open.back() == nullptr) {
    space.open.pop_back();
  }
  if (!space.open.empty()) {
    return space.open.back();
  }
  MenuRecord *menu = FindMenu(space.building);
  if (menu == nullptr) {
    return nullptr;
  }
  return menu->bar != nullptr ? static_cast<QWidget *>(menu->bar.data()) : menu->popup.get();
}

QMenu *AddSubMenuTo(QWidget *target, const QString &title) {
  if (auto *bar = qobject_cast<QMenuBar *>(target)) {
    return bar->addMenu(title);
  }
  if (auto *menu = qobject_cast<QMenu *>(target)) {
    return menu->addMenu(title);
  }
  return nullptr;
}

void StartBuilding(int menu) {
  Space().building = menu;
  Space().open.clear();
  Space().titleDepth = 0;
}

int ResolveNumber(int menu) {
  if (menu == kAnyNumber) {
    return NextFreeNumber(Space().menus);
  }
  DisposeMenu(menu);
  return menu;
}

void PostMenuEvent(int window, int item) {
  PostWidgetEvent({.code = EventMenu, .window = window, .menuItem = item});
}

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
  const int number = ResolveNumber(menu);
  QWidget *holder = MenuHolder(win);
  auto *bar = new QMenuBar(holder);
  bar->setNativeMenuBar(false);
  holder->layout()->addWidget(bar);
  MenuRecord &record = Space().menus[number];
  record.window = window;
  record.bar = bar;
  UpdateHolder(window);
  StartBuilding(number);
  return CreationResult(menu, number);
}

int CreateContextMenu(int menu) {
  if (!IsCreatableNumber(menu)) {
    return 0;
  }
  const int number = ResolveNumber(menu);
  MenuRecord &record = Space().menus[number];
  record.popup = std::make_unique<QMenu>();
  StartBuilding(number);
  return CreationResult(menu, number);
}

void AddMenuTitle(const QString &title) {
  MenuSpace &space = Space();
  space.open.resize(0);
  if (QMenu *menu = AddSubMenuTo(FillTarget(), title)) {
    space.open.emplace_back(menu);
    space.titleDepth = 1;
  }
}

void BeginSubMenu(const QString &title) {
  if (QMenu *menu = AddSubMenuTo(FillTarget(), title)) {
    Space().open.emplace_back(menu);
  }
}

void EndSubMenu() {
  MenuSpace &space = Space();
  if (static_cast<int>(space.open.size()) > space.titleDepth) {
    space.open.pop_back();
  }
}

void AddMenuItem(int item, const QString &text, int picture) {
  QWidget *target = FillTarget();
  MenuRecord *menu = FindMenu(Space().building);
  if (target == nullptr || menu == nullptr) {
    return;
  }
  auto *action = new QAction(QIcon(PictureOf(picture)), text, target);
  target->addAction(action);
  const int number = Space().building;
  const auto &checks = Space().checks[number];
  if (const auto mark = checks.find(item); mark != checks.end()) {
    action->setCheckable(true);
    action->setChecked(mark->second);
  }
  // Clicking never changes the mark itself: the program sets it.
  QObject::connect(action, &QAction::triggered, action, [action, number, item] {
    const MenuRecord *record = FindMenu(number);
    if (action->isCheckable()) {
      action->setChecked(GetMenuItemChecked(number, item));
    }
    PostMenuEvent(record != nullptr ? record->window : -1, item);
  });
  menu->items[item] = action;
}

void AddMenuSeparator() {
  if (QWidget *target = FillTarget()) {
    auto *separator = new QAction(target);
    separator->setSeparator(true);
    target->addAction(separator);
  }
}

void DisposeMenu(int menu) {
  const auto found = Space().menus.find(menu);
  if (found == Space().menus.end()) {
    return;
  }
  const int window = found->second.window;
  if (found->second.bar != nullptr) {
    found->second.bar->hide();
    found->second.bar->deleteLater();
    found->second.bar->setParent(nullptr);
  }
  Space().menus.erase(found);
  if (Space().building == menu) {
    StartBuilding(-1);
  }
  UpdateHolder(window);
}

bool IsMenuValid(int menu) {
  return FindMenu(menu) != nullptr;
}

void SetMenuBarHidden(int menu, bool hidden) {
  MenuRecord *record = FindMenu(menu);
  if (record != nullptr && record->bar != nullptr) {
    record->bar->setHidden(hidden);
    UpdateHolder(record->window);
  }
}

void PopUpMenuAtMouse(int menu, int window) {
  MenuRecord *record = FindMenu(menu);
  if (record != nullptr && record->popup != nullptr) {
    record->window = window;
    record->popup->popup(QCursor::pos());
  }
}

void SetMenuItemChecked(int menu, int item, bool checked) {
  Space().checks[menu][item] = checked;
  if (MenuRecord *record = FindMenu(menu)) {
    if (const auto found = record->items.find(item); found != record->items.end() && found->second) {
      found->second->setCheckable(true);
      found->second->setChecked(checked);
    }
  }
}

bool GetMenuItemChecked(int menu, int item) {
  const auto menuChecks = Space().checks.find(menu);
  if (menuChecks == Space().checks.end()) {
    return false;
  }
  const auto found = menuChecks->second.find(item);
  return found != menuChecks->second.end() && found->second;
}

void ClearMenuItemChecks(int menu) {
  Space().checks.erase(menu);
  if (MenuRecord *record = FindMenu(menu)) {
    for (auto &[item, action] : record->items) {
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
  return action != nullptr && !action->isEnabled();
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
  RemoveWindowShortcut(window, key);
  auto *shortcut = new QShortcut(sequence, win);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(true);
  QObject::connect(shortcut, &QShortcut::activated, shortcut,
                   [window, item] { PostMenuEvent(window, item); });
  QObject::connect(shortcut, &QShortcut::activatedAmbiguously, shortcut,
                   [window, item] { PostMenuEvent(window, item); });
  Space().shortcuts.push_back({window, key, item, shortcut});
}

void RemoveWindowShortcut(int window, int key) {
  auto &shortcuts = Space().shortcuts;
  for (auto it = shortcuts.begin(); it != shortcuts.end();) {
    if (it->window == window && it->key == key) {
      if (it->shortcut != nullptr) {
        it->shortcut->setEnabled(false);
        it->shortcut->deleteLater();
      }
      it = shortcuts.erase(it);
    } else {
      ++it;
    }
  }
}

bool TriggerMenuItem(int item) {
  for (auto &[number, record] : Space().menus) {
    const auto found = record.items.find(item);
    if (found == record.items.end() || found->second == nullptr) {
      continue;
    }
    if (!found->second->isEnabled()) {
      return false;
    }
    found->second->trigger();
    return true;
  }
  for (const ShortcutRecord &shortcut : Space().shortcuts) {
    if (shortcut.item == item && shortcut.shortcut != nullptr && shortcut.shortcut->isEnabled()) {
      PostMenuEvent(shortcut.window, item);
      return true;
    }
  }
  return false;
}

void DisposeAllMenus() {
  while (!Space().menus.empty()) {
    DisposeMenu(Space().menus.begin()->first);
  }
  for (const ShortcutRecord &shortcut : std::vector<ShortcutRecord>(Space().shortcuts)) {
    RemoveWindowShortcut(shortcut.window, shortcut.key);
  }
}

void ForgetMenusOfWindow(int window) {
  MenuSpace &space = Space();
  for (auto it = space.menus.begin(); it != space.menus.end();) {
    it = it->second.bar != nullptr && it->second.window == window ? space.menus.erase(it) : std::next(it);
  }
  std::erase_if(space.shortcuts, [window](const ShortcutRecord &s) { return s.window == window; });
}

} // namespace runtime

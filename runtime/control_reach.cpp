/*
 * Works out from the live Qt widgets whether a user with mouse and keyboard could reach a control,
 * tree item, menu item or window, and at which point to click. The refusals are sentences for the
 * caller, and an empty text means that no obstacle was found. A press is checked from plain state
 * (hidden, disabled, no size) to geometry (clipping, covering widgets, the screen, other windows),
 * and a tree item ends in that same check. Points are in the control's own coordinates. Nothing is
 * cached, so an answer holds until something scrolls, moves or is raised.
 */
#include "runtime/control_reach.h"

#include "runtime/control_registry.h"
#include "runtime/window_registry.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace runtime {

namespace {

// The widget the window's controls are placed in: a program window's client area, else the
// top-level widget itself.
QWidget *ClientAreaOf(QWidget *window) {
  if (const auto *app = qobject_cast<const AppWindow *>(window)) {
    return app->clientArea();
  }
  return window;
}

QString WindowName(const QWidget *window) {
  // A negative number marks a window without one, such as a dialog; its title alone then names it.
  const int number = WindowNumberOfWidget(window);
  return number >= 0 ? QStringLiteral("window %1 \"%2\"").arg(number).arg(window->windowTitle())
                     : QStringLiteral("the window \"%1\"").arg(window->windowTitle());
}

QString ControlName(const Control &control) {
  QString name = QStringLiteral("%1 %2").arg(ControlKindName(control.kind())).arg(control.number());
  // simplified() folds line breaks and runs of spaces, so a caption of several lines still fits in
  // one sentence. A blank caption is left out.
  if (const QString text = control.text().simplified(); !text.isEmpty()) {
    name += QStringLiteral(" \"%1\"").arg(text);
  }
  return name;
}

// A widget between a control and its window, by the control that is or holds it.
QString ContainerName(const QWidget *widget) {
  const Control *holder = ControlOfWidget(widget);
  return holder != nullptr
             ? QStringLiteral("%1 %2").arg(ControlKindName(holder->kind())).arg(holder->number())
             : QStringLiteral("its container");
}

// The control a widget is or lies in, by its name; "a part of the window" for a widget of the
// window's own (its menu bar, its status bar).
QString CoveringName(const QWidget *widget) {
  // The climb starts at the widget itself, because childAt() may return an inner part such as a
  // viewport, and the nearest enclosing control gives the name. It stops before the window.
  for (const QWidget *at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
    if (const Control *control = ControlOfWidget(at)) {
      return ControlName(*control);
    }
  }
  return QStringLiteral("a part of its window");
}

// How the desktop stacks the program's windows, taken as a desktop that keeps no hint (twm, or
// none at all): the window shown, raised or activated last lies on top, whether it is a tool
// window or kept on top; a window kept on top stays above because the program raises it again.
// A window the runtime did not open itself (a dialog) opens above them all.
enum class Layer { Window, Dialog };
struct Stacking {
  // Compared by enumerator order, so Dialog must stay after Window in Layer.
  Layer Where;
  unsigned long long Since;
};

Stacking StackingOf(const QWidget *window) {
  const auto *app = qobject_cast<const AppWindow *>(window);
  // Dialogs carry no raise count and all get 0, so two dialogs tie and neither lies above the
  // other.
  if (app == nullptr) {
    return {Layer::Dialog, 0};
  }
  return {Layer::Window, app->raisedSince()};
}

bool LiesAbove(const Stacking &upper, const Stacking &lower) {
  // The layer decides first and the raise count only within one layer. Equal values give false
  // both ways, which the sort in StackedWindowNumbers needs from its comparison.
  return upper.Where != lower.Where ? upper.Where > lower.Where : upper.Since > lower.Since;
}

// The shown window of the program that lies over `window` at the screen point, or nullptr.
const QWidget *WindowOver(const QWidget *window, QPoint global) {
  // Of all windows above this one at the point, the topmost is kept, since that one would receive
  // the click. The frame counts too, so a title bar also covers what lies under it.
  const Stacking below = StackingOf(window);
  const QWidget *over = nullptr;
  for (const QWidget *other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || other->windowType() == Qt::Popup ||
        other->windowType() == Qt::ToolTip || !other->frameGeometry().contains(global)) {
      continue;
    }
    if (LiesAbove(StackingOf(other), below) &&
        (over == nullptr || LiesAbove(StackingOf(other), StackingOf(over)))) {
      over = other;
    }
  }
  return over;
}

// Why the control cannot be seen or used at all, or an empty text.
QString WhyHiddenOrDisabled(const QWidget *widget) {
  const QWidget *window = widget->window();
  // isHidden() tells that this very widget is hidden, while isVisible() is also false when a
  // parent is hidden. Using the first lets the loop below name the container at fault.
  if (widget->isHidden()) {
    return QStringLiteral("it is hidden");
  }
  for (const QWidget *above = widget->parentWidget(); above != nullptr && above != window;
       above = above->parentWidget()) {
    if (above->isHidden()) {
      return QStringLiteral("%1 that holds it is hidden").arg(ContainerName(above));
    }
  }
  if (!window->isVisible()) {
    return QStringLiteral("its %1 is not shown").arg(WindowName(window));
  }
  // Qt disables the children of a disabled widget too, but sets WA_ForceDisabled just on the one
  // disabled explicitly. The climb therefore finds the cause, for example a disabled frame around
  // an otherwise enabled button, and it includes the window.
  for (const QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
    if (!at->testAttribute(Qt::WA_ForceDisabled)) {
      continue;
    }
    if (at == widget) {
      return QStringLiteral("it is disabled");
    }
    return at == window ? QStringLiteral("its %1 is disabled").arg(WindowName(window))
                        : QStringLiteral("%1 that holds it is disabled").arg(ContainerName(at));
  }
  if (widget->width() <= 0 || widget->height() <= 0) {
    return QStringLiteral("it has no size");
  }
  return {};
}

// Why the point of the control lies where no one can click it, or an empty text.
QString WhyPointOutOfReach(const QWidget *widget, QPoint point) {
  // The text keeps the point as the caller gave it, in the control's coordinates, even though the
  // steps below translate it.
  const QString where = QStringLiteral("its point (%1, %2)").arg(point.x()).arg(point.y());
  // The right and bottom edges are exclusive: in a control of 80 x 20, x runs from 0 to 79, so
  // (80, 5) is outside.
  if (!widget->rect().contains(point)) {
    return QStringLiteral("%1 lies outside it (%2 x %3)")
        .arg(where)
        .arg(widget->width())
        .arg(widget->height());
  }
  QWidget *window = widget->window();
  const QWidget *client = ClientAreaOf(window);
  QPoint at = point;
  // Each parent clips its children, so the point is carried outwards and tested against every
  // parent up to the client area. For example, point (5, 5) of a control at (10, 200) becomes (15,
  // 205), which lies outside a container of 100 x 100 that has been scrolled or sized too small.
  // The parent test ends the climb for a control that does not lie in the client area.
  for (const QWidget *inner = widget; inner != client && inner->parentWidget() != nullptr;
       inner = inner->parentWidget()) {
    at += inner->pos();
    const QWidget *outer = inner->parentWidget();
    if (!outer->rect().contains(at)) {
      return outer == client || outer == window
                 ? QStringLiteral("%1 lies outside its %2").arg(where, WindowName(window))
                 : QStringLiteral("%1 lies outside the shown part of %2").arg(where, ContainerName(outer));
    }
  }
  // The click goes to the widget on top at the point: the control itself or a part of it.
  if (const QWidget *top = window->childAt(widget->mapTo(window, point));
      top != nullptr && top != widget && !widget->isAncestorOf(top)) {
    return QStringLiteral("%1 lies under %2").arg(where, CoveringName(top));
  }
  // From here on the point is in global coordinates, as screens and other top-level windows share
  // no parent with the control.
  const QPoint global = widget->mapToGlobal(point);
  const QScreen *screen = window->screen();
  if (screen != nullptr && !screen->geometry().contains(global)) {
    return QStringLiteral("%1 lies outside the screen").arg(where);
  }
  if (const QWidget *over = WindowOver(window, global)) {
    return QStringLiteral("%1 lies under %2").arg(where, WindowName(over));
  }
  return {};
}

// Item `index` of the tree in the order the tree lists its items (each branch after its item).
QTreeWidgetItem *TreeItemAt(QTreeWidget &tree, int index) {
  // Counts from 0 through items in closed branches as well. With A holding A1 and A2, followed by
  // B, index 3 is B. A negative index or one past the end gives nullptr.
  int at = 0;
  for (QTreeWidgetItemIterator item(&tree); *item != nullptr; ++item, ++at) {
    if (at == index) {
      return *item;
    }
  }
  return nullptr;
}

// A control that takes typed text itself: the keys go into it, not to its window's keys.
bool TakesTypedText(const QWidget *widget) {
  // The focus may sit in an inner part of an editor, so the parents are tried too. Read-only
  // fields do not count.
  for (const QWidget *at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
    if (const auto *field = qobject_cast<const QLineEdit *>(at); field != nullptr && !field->isReadOnly()) {
      return true;
    }
    if (const auto *editor = qobject_cast<const QTextEdit *>(at);
        editor != nullptr && !editor->isReadOnly()) {
      return true;
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(at);
        plain != nullptr && !plain->isReadOnly()) {
      return true;
    }
  }
  return false;
}

QString WindowNameOf(int window) {
  // A number without a window still gives a usable name, just without a title.
  const QWidget *widget = FindAppWindow(window);
  return widget != nullptr ? WindowName(widget) : QStringLiteral("window %1").arg(window);
}

} // namespace

// Returns the part of the control left after clipping, in client area coordinates, or a null
// rectangle if nothing shows. Other windows lying on top are not taken into account.
QRect ShownControlRect(int control) {
  const Control *found = FindControl(control);
  const QWidget *widget = found != nullptr ? found->widget() : nullptr;
  if (widget == nullptr || !widget->isVisible()) {
    return {};
  }
  QWidget *window = widget->window();
  const QWidget *client = ClientAreaOf(window);
  QRect shown = widget->rect();
  for (const QWidget *inner = widget; inner != client && inner->parentWidget() != nullptr;
       inner = inner->parentWidget()) {
    // Translate before clipping, since the parent's rectangle is in the parent's coordinates. A
    // control 100 wide at x 250 in a parent 300 wide keeps x 250 to 299, so 50 pixels.
    shown.translate(inner->pos());
    shown &= inner->parentWidget()->rect();
  }
  if (const QScreen *screen = window->screen()) {
    // Moves the screen into client coordinates. With a 1920 wide screen at 0 and the client area
    // starting at x 1800, the screen ends at client x 119.
    shown &= screen->geometry().translated(-client->mapToGlobal(QPoint(0, 0)));
  }
  return shown.isEmpty() ? QRect() : shown;
}

QString WhyControlCannotBePressed(int control, QPoint point) {
  const Control *found = FindControl(control);
  if (found == nullptr || found->widget() == nullptr) {
    return QStringLiteral("control %1 does not exist").arg(control);
  }
  // State comes before geometry: a hidden control still has a rectangle, and a complaint about its
  // point would hide the real cause.
  QString why = WhyHiddenOrDisabled(found->widget());
  if (why.isEmpty()) {
    why = WhyPointOutOfReach(found->widget(), point);
  }
  return why.isEmpty() ? why : QStringLiteral("%1 cannot be pressed: %2").arg(ControlName(*found), why);
}

QString WhyTreeItemCannotBeChosen(int control, int index) {
  const Control *found = FindControl(control);
  auto *tree = found != nullptr ? qobject_cast<QTreeWidget *>(found->widget()) : nullptr;
  QTreeWidgetItem *item = tree != nullptr ? TreeItemAt(*tree, index) : nullptr;
  // Empty text is also the answer for a missing control, one that is not a tree, or an index out
  // of range, so it does not prove that the item exists.
  if (item == nullptr) {
    return {};
  }
  // Item rectangles are relative to the viewport, which header and frame may shift inside the
  // tree; hence the mapTo() before the press check.
  const QWidget *viewport = tree->viewport();
  const QRect row = tree->visualItemRect(item);
  // A row inside a closed branch has no place; a row scrolled away lies outside the viewport.
  if (row.isEmpty() || !viewport->rect().contains(row.center())) {
    return QStringLiteral("%1 cannot be chosen: its item %2 \"%3\" lies outside the rows the tree shows")
        .arg(ControlName(*found))
        .arg(index)
        .arg(item->text(0));
  }
  return WhyControlCannotBePressed(control, viewport->mapTo(tree, row.center()));
}

QAbstractButton *TabArrowTowards(int control, int index) {
  const Control *found = FindControl(control);
  auto *tabs = found != nullptr ? qobject_cast<QTabBar *>(found->widget()) : nullptr;
  // nullptr means that no arrow need or can be pressed: the tab is missing, its centre is already
  // free, or the arrow on its side is not visible.
  if (tabs == nullptr || index < 0 || index >= tabs->count()) {
    return nullptr;
  }
  // These are the object names QTabBar gives its own scroll buttons; both stay hidden while the
  // tabs fit.
  const auto arrow = [tabs](const char *name) {
    auto *button = tabs->findChild<QToolButton *>(QLatin1String(name));
    return button != nullptr && button->isVisible() ? button : nullptr;
  };
  QToolButton *left = arrow("ScrollLeftButton");
  QToolButton *right = arrow("ScrollRightButton");
  const QPoint tab = tabs->tabRect(index).center();
  const bool underArrow = (left != nullptr && left->geometry().contains(tab)) ||
                          (right != nullptr && right->geometry().contains(tab));
  // The arrows lie over the bar, so a tab centre can be inside the bar and still be covered by
  // one.
  if (tabs->rect().contains(tab) && !underArrow) {
    return nullptr;
  }
  // In a bar 200 wide, a tab centred at 260 needs the right arrow and one at -40 the left. The
  // rectangles are read afresh, so ask again after each scroll.
  return tab.x() < tabs->width() / 2 ? left : right;
}

// The arrow must be a descendant of the control's widget, as mapTo() requires. A missing control
// gives (0, 0).
QPoint TabArrowPoint(int control, const QAbstractButton &arrow) {
  const Control *found = FindControl(control);
  return found != nullptr && found->widget() != nullptr ? arrow.mapTo(found->widget(), arrow.rect().center())
                                                        : QPoint();
}

QString WhyMenuItemCannotBeChosen(const QAction &item) {
  // Drops the mnemonic mark, so "&Open" is reported as "Open".
  const QString name = QStringLiteral("menu item \"%1\"").arg(QString(item.text()).remove(QLatin1Char('&')));
  const auto refuse = [&name](const QString &why) {
    return QStringLiteral("%1 cannot be chosen: %2").arg(name, why);
  };
  // The item and the menus it lies in, innermost first, up to the menu bar or the popup.
  std::vector<const QAction *> steps{&item};
  // The climb relies on the action's QObject parent being the menu or bar that shows it.
  const QObject *holder = item.parent();
  const QMenu *popup = nullptr;
  // For an item in "Recent" in "File" the steps become item, Recent, File, and the holder ends at
  // the menu bar. A menu without a parent widget is a popup and ends the climb.
  while (const auto *menu = qobject_cast<const QMenu *>(holder)) {
    if (menu->parentWidget() == nullptr) {
      popup = menu;
      break;
    }
    steps.push_back(menu->menuAction());
    holder = menu->parentWidget();
  }
  const auto *bar = qobject_cast<const QMenuBar *>(holder);
  if (popup == nullptr && bar == nullptr) {
    return refuse(QStringLiteral("no menu shows it"));
  }
  if (bar != nullptr) {
    QWidget *window = bar->window();
    // The window is asked first, because a bar in a window that is not shown is itself not
    // visible.
    if (!window->isVisible()) {
      return refuse(QStringLiteral("its %1 is not shown").arg(WindowName(window)));
    }
    if (!bar->isVisible()) {
      return refuse(QStringLiteral("its menu bar is not shown"));
    }
    if (!window->isEnabled()) {
      return refuse(QStringLiteral("its %1 is disabled").arg(WindowName(window)));
    }
  } else if (!popup->isVisible()) {
    return refuse(QStringLiteral("its popup menu is not open"));
  }
  // Every level must be visible and enabled, as the user has to open each menu on the way. Going
  // innermost first, the refusal names the obstacle nearest to the item.
  for (const QAction *step : steps) {
    const QString what = step == &item ? QStringLiteral("it")
                                       : QStringLiteral("the menu \"%1\" that holds it").arg(step->text());
    if (!step->isVisible()) {
      return refuse(QStringLiteral("%1 is hidden").arg(what));
    }
    if (!step->isEnabled()) {
      return refuse(QStringLiteral("%1 is disabled").arg(what));
    }
  }
  // An open popup has no title to click, so the place checks below do not apply.
  if (bar == nullptr) {
    return {};
  }
  // The title in the bar that opens the outermost menu: the user clicks it first.
  const QAction *title = steps.back();
  // An item placed directly in the bar is its own title, as it is then the sole step. The cast is
  // needed because actionGeometry() takes a non-const pointer.
  const QRect place = bar->actionGeometry(const_cast<QAction *>(title));
  // The whole title must lie in the bar, unlike the later tests, which look at its centre.
  if (place.isEmpty() || !bar->rect().contains(place)) {
    return refuse(QStringLiteral("the title \"%1\" does not show in the menu bar").arg(title->text()));
  }
  const QWidget *window = bar->window();
  const QPoint global = bar->mapToGlobal(place.center());
  if (const QScreen *screen = window->screen(); screen != nullptr && !screen->geometry().contains(global)) {
    return refuse(QStringLiteral("the title \"%1\" lies outside the screen").arg(title->text()));
  }
  if (const QWidget *over = WindowOver(window, global)) {
    return refuse(QStringLiteral("the title \"%1\" lies under %2").arg(title->text(), WindowName(over)));
  }
  return {};
}

QString WhyWindowTakesNoKeys(int window) {
  const QWidget *widget = FindAppWindow(window);
  // An unknown window number gives empty text here, so existence has to be checked by the caller.
  if (widget == nullptr) {
    return {};
  }
  if (!widget->isVisible()) {
    return QStringLiteral("%1 is not shown").arg(WindowName(widget));
  }
  // Keys go to the active window, so being visible is not enough. With no active window of this
  // program, the text says "none".
  if (QApplication::activeWindow() != widget) {
    const QWidget *active = QApplication::activeWindow();
    return QStringLiteral("%1 is not the active window (%2 is)")
        .arg(WindowName(widget), active != nullptr ? WindowName(active) : QStringLiteral("none"));
  }
  return {};
}

QString WhyWindowTakesNoTyping(int window) {
  QString why = WhyWindowTakesNoKeys(window);
  // The focus matters once the window itself could take keys; an earlier reason is kept as it is.
  if (why.isEmpty()) {
    if (const QWidget *focus = QApplication::focusWidget(); focus != nullptr && TakesTypedText(focus)) {
      why = QStringLiteral("the keys go into %1, which has the keyboard focus").arg(CoveringName(focus));
    }
  }
  return why.isEmpty() ? why : QStringLiteral("typing cannot reach %1: %2").arg(WindowNameOf(window), why);
}

QString WhyWindowCannotBeClosed(int window) {
  const QWidget *widget = FindAppWindow(window);
  if (widget == nullptr) {
    return {};
  }
  if (!widget->isVisible()) {
    return QStringLiteral("%1 cannot be closed: it is not shown").arg(WindowName(widget));
  }
  const Qt::WindowFlags flags = widget->windowFlags();
  // A frameless window has no title bar. CustomizeWindowHint switches off the default title bar
  // buttons, so the close box then exists only if its own flag is set.
  if (flags.testFlag(Qt::FramelessWindowHint) ||
      (flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowCloseButtonHint))) {
    return QStringLiteral("%1 cannot be closed: it has no close box").arg(WindowName(widget));
  }
  return {};
}

std::vector<int> StackedWindowNumbers() {
  std::vector<const QWidget *> shown;
  for (const QWidget *window : QApplication::topLevelWidgets()) {
    // Dialogs and other windows not opened as an AppWindow are left out, so the order below
    // depends on the raise counts alone.
    if (window->isVisible() && qobject_cast<const AppWindow *>(window) != nullptr) {
      shown.push_back(window);
    }
  }
  // Topmost first: windows with raise counts 4, 9 and 7 come out as 9, 7, 4.
  std::ranges::sort(
      shown, [](const QWidget *a, const QWidget *b) { return LiesAbove(StackingOf(a), StackingOf(b)); });
  std::vector<int> numbers;
  for (const QWidget *window : shown) {
    numbers.push_back(WindowNumberOfWidget(window));
  }
  return numbers;
}

void GiveClickFocus(int control) {
  const Control *found = FindControl(control);
  QWidget *widget = found != nullptr ? found->widget() : nullptr;
  if (widget == nullptr) {
    return;
  }
  // A compound control (a spin box, an editable combo box) hands the focus to its part.
  QWidget *taker = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
  // StrongFocus and WheelFocus include the ClickFocus bit and pass; with TabFocus or NoFocus the
  // focus stays where it was, as with a real click.
  if ((taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
    taker->setFocus(Qt::MouseFocusReason);
  }
}

QPoint ControlCentre(int control) {
  const Control *found = FindControl(control);
  // Whole pixels, rounded down: 80 x 20 gives (39, 9). A missing control gives (0, 0).
  return found != nullptr && found->widget() != nullptr ? found->widget()->rect().center() : QPoint();
}

QPoint ControlItemPoint(int control, int index) {
  const Control *found = FindControl(control);
  const auto *tabs = found != nullptr ? qobject_cast<const QTabBar *>(found->widget()) : nullptr;
  if (tabs == nullptr || index < 0 || index >= tabs->count()) {
    return ControlCentre(control);
  }
  // The point may lie outside the bar while the tabs are scrolled; TabArrowTowards tells which
  // arrow brings the tab nearer.
  return tabs->tabRect(index).center();
}

QPoint SpinArrowPoint(int control, bool up) {
  const Control *found = FindControl(control);
  const auto *spin = found != nullptr ? qobject_cast<const QAbstractSpinBox *>(found->widget()) : nullptr;
  if (spin == nullptr) {
    return ControlCentre(control);
  }
  // The style decides where the arrows are, so it is asked with an option filled from the spin
  // box; its initStyleOption() is protected.
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.rect = spin->rect();
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.buttonSymbols = spin->buttonSymbols();
  option.frame = spin->hasFrame();
  const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                    up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
  // With no arrow buttons the rectangle can be empty, and the centre of the control stands in.
  return arrow.isEmpty() ? ControlCentre(control) : arrow.center();
}

QAbstractButton *BarScrollArrow(int control, bool right) {
  const Control *found = FindControl(control);
  const auto *area = found != nullptr ? qobject_cast<const QScrollArea *>(found->widget()) : nullptr;
  if (area == nullptr) {
    return nullptr;
  }
  // Direct children only, so that the arrows of another scroll area nested inside this one are not
  // found. isHidden() lets an arrow count even while its window is not shown.
  auto *arrow = area->findChild<QToolButton *>(QLatin1String(right ? kRightArrowName : kLeftArrowName),
                                               Qt::FindDirectChildrenOnly);
  return arrow != nullptr && !arrow->isHidden() ? arrow : nullptr;
}

QPoint ScrollPoint(int control) {
  const Control *found = FindControl(control);
  const auto *area = found != nullptr ? qobject_cast<const QScrollArea *>(found->widget()) : nullptr;
  // Only an area that scrolls sideways alone and shows its bar gets a point on the bar; otherwise
  // the centre of the control serves.
  if (area == nullptr || area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
      !area->horizontalScrollBar()->isVisible()) {
    return ControlCentre(control);
  }
  const QScrollBar *bar = area->horizontalScrollBar();
  return bar->mapTo(area, bar->rect().center());
}

} // namespace runtime

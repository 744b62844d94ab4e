#include "runtime/control_reach.h"

#include "runtime/control_registry.h"
#include "runtime/window_registry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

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
  const int number = WindowNumberOfWidget(window);
  return number >= 0 ? QStringLiteral("window %1 \"%2\"").arg(number).arg(window->windowTitle())
                     : QStringLiteral("the window \"%1\"").arg(window->windowTitle());
}

QString ControlName(const Control &control) {
  QString name = QStringLiteral("%1 %2").arg(ControlKindName(control.kind())).arg(control.number());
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

// How the desktop stacks the program's windows: windows kept on top above the tool windows,
// which it keeps above the program's other windows; within one layer the window shown,
// raised or activated last lies on top. A window the runtime did not open itself (a dialog)
// opens above them all.
enum class Layer { Normal, Tool, KeptOnTop, Dialog };
struct Stacking {
  Layer Where;
  unsigned long long Since;
};

Stacking StackingOf(const QWidget *window) {
  const auto *app = qobject_cast<const AppWindow *>(window);
  if (app == nullptr) {
    return {Layer::Dialog, 0};
  }
  const Layer layer = app->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? Layer::KeptOnTop
                      : app->windowType() == Qt::Tool                       ? Layer::Tool
                                                                            : Layer::Normal;
  return {layer, app->raisedSince()};
}

bool LiesAbove(const Stacking &upper, const Stacking &lower) {
  return upper.Where != lower.Where ? upper.Where > lower.Where : upper.Since > lower.Since;
}

// The shown window of the program that lies over `window` at the screen point, or nullptr.
const QWidget *WindowOver(const QWidget *window, QPoint global) {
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
  const QString where = QStringLiteral("its point (%1, %2)").arg(point.x()).arg(point.y());
  if (!widget->rect().contains(point)) {
    return QStringLiteral("%1 lies outside it (%2 x %3)")
        .arg(where)
        .arg(widget->width())
        .arg(widget->height());
  }
  QWidget *window = widget->window();
  const QWidget *client = ClientAreaOf(window);
  QPoint at = point;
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

} // namespace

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
    shown.translate(inner->pos());
    shown &= inner->parentWidget()->rect();
  }
  if (const QScreen *screen = window->screen()) {
    shown &= screen->geometry().translated(-client->mapToGlobal(QPoint(0, 0)));
  }
  return shown.isEmpty() ? QRect() : shown;
}

QString WhyControlCannotBePressed(int control, QPoint point) {
  const Control *found = FindControl(control);
  if (found == nullptr || found->widget() == nullptr) {
    return QStringLiteral("control %1 does not exist").arg(control);
  }
  QString why = WhyHiddenOrDisabled(found->widget());
  if (why.isEmpty()) {
    why = WhyPointOutOfReach(found->widget(), point);
  }
  return why.isEmpty() ? why : QStringLiteral("%1 cannot be pressed: %2").arg(ControlName(*found), why);
}

QPoint ControlCentre(int control) {
  const Control *found = FindControl(control);
  return found != nullptr && found->widget() != nullptr ? found->widget()->rect().center() : QPoint();
}

QPoint ControlItemPoint(int control, int index) {
  const Control *found = FindControl(control);
  const auto *tabs = found != nullptr ? qobject_cast<const QTabBar *>(found->widget()) : nullptr;
  if (tabs == nullptr || index < 0 || index >= tabs->count()) {
    return ControlCentre(control);
  }
  // A row of tabs too long for its panel shows arrows at its end; a tab scrolled out of view, or
  // under the arrows, is reached by first clicking the arrow towards it.
  const QPoint tab = tabs->tabRect(index).center();
  const auto arrow = [tabs](const char *name) {
    const auto *button = tabs->findChild<const QToolButton *>(QLatin1String(name));
    return button != nullptr && button->isVisible() ? button->geometry() : QRect();
  };
  const QRect left = arrow("ScrollLeftButton");
  const QRect right = arrow("ScrollRightButton");
  const bool outOfView = !tabs->rect().contains(tab) || left.contains(tab) || right.contains(tab);
  if (!outOfView || (left.isEmpty() && right.isEmpty())) {
    return tab;
  }
  const QRect towards = tab.x() < tabs->width() / 2 ? left : right;
  return towards.isEmpty() ? tab : towards.center();
}

QPoint SpinArrowPoint(int control, bool up) {
  const Control *found = FindControl(control);
  const auto *spin = found != nullptr ? qobject_cast<const QAbstractSpinBox *>(found->widget()) : nullptr;
  if (spin == nullptr) {
    return ControlCentre(control);
  }
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.rect = spin->rect();
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.buttonSymbols = spin->buttonSymbols();
  option.frame = spin->hasFrame();
  const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                    up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
  return arrow.isEmpty() ? ControlCentre(control) : arrow.center();
}

} // namespace runtime

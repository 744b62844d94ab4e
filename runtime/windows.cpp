#include "runtime/windows.h"

#include "runtime/control_registry.h"
#include "runtime/core/system.h"
#include "runtime/events.h"
#include "runtime/first_need.h"
#include "runtime/menu_registry.h"
#include "runtime/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFont>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

namespace runtime {

namespace {

// Set when the program hid or closed a shown window: the window may have had the activation,
// or been about to get it from the desktop. The next wait for an event gives it back.
bool WindowActivationOwed = false;

struct WindowRecord {
  std::unique_ptr<AppWindow> Window;
};

struct WindowSpace {
  std::map<int, WindowRecord> Windows;
  WindowSpace() = default;
  WindowSpace(const WindowSpace &) = delete;
  WindowSpace &operator=(const WindowSpace &) = delete;
  ~WindowSpace() {
    for (auto &[number, record] : Windows) {
      AbandonIfApplicationGone(record.Window);
    }
  }
};

std::map<int, WindowRecord> &Windows() {
  RequireGuiThread();
  static WindowSpace space;
  return space.Windows;
}

Qt::WindowFlags QtFlagsOf(int flags) {
  Qt::WindowFlags qt = (flags & WindowToolWindow) ? Qt::Tool : Qt::Window;
  if (flags & WindowBorderless) {
    return qt | Qt::FramelessWindowHint;
  }
  qt |= Qt::CustomizeWindowHint;
  if ((flags & WindowTitleBar) == WindowTitleBar) {
    qt |= Qt::WindowTitleHint;
  }
  if (flags & WindowCloseBox) {
    qt |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (flags & WindowMinimiseBox) {
    qt |= Qt::WindowMinimizeButtonHint;
  }
  if (flags & WindowMaximiseBox) {
    qt |= Qt::WindowMaximizeButtonHint;
  }
  return qt;
}

QScreen *MonitorOf(int monitor) {
  const QList<QScreen *> screens = QGuiApplication::screens();
  return monitor >= 0 && monitor < screens.size() ? screens[monitor] : nullptr;
}

} // namespace

namespace {

// The windows kept on top go back above the others, in the order they were kept there: the
// desktop may not honour the hint (twm does not), and without a window manager nothing does,
// so the program raises them whenever it raises, shows or activates another of its windows.
void RaiseWindowsKeptOnTop(const AppWindow &besides);

} // namespace

AppWindow::AppWindow(int number, int flags)
    : QMainWindow(nullptr, QtFlagsOf(flags)), number_(number), client_(new QWidget(this)),
      showsProgress_((flags & WindowShowsProgress) != 0) {
  setCentralWidget(client_);
  setProperty(kWindowNumberProperty, number);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

int AppWindow::frameExtraHeight() const {
  const QWidget *menus = menuWidget();
  return menus != nullptr && menus->isVisibleTo(this) ? menus->sizeHint().height() : 0;
}

void AppWindow::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) {
    return;
  }
  if (isVisible()) {
    noteActivation();
    noteRaised();
    RaiseWindowsKeptOnTop(*this);
  }
}

void AppWindow::noteActivation() {
  static unsigned long long activationCount = 0;
  activeSince_ = ++activationCount;
}

void AppWindow::noteRaised() {
  static unsigned long long raiseCount = 0;
  raisedSince_ = ++raiseCount;
}

void AppWindow::closeEvent(QCloseEvent *event) {
  event->ignore();
  PostWidgetEvent({.Code = EventCloseRequest, .Window = number_});
}

// Escape reaches the window when the control with the focus has no use for it.
void AppWindow::keyPressEvent(QKeyEvent *event) {
  if (closedByEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    PostWidgetEvent({.Code = EventCloseRequest, .Window = number_});
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void AppWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  if (event->oldSize().isValid() && event->oldSize() != event->size()) {
    PostWidgetEvent({.Code = EventResized, .Window = number_});
  }
}

void AppWindow::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  noteRaised();
  RaiseWindowsKeptOnTop(*this);
  // The desktop's own showing (a minimised window restored) is not the program's.
  if (!event->spontaneous()) {
    ++timesShown_;
  }
}

std::vector<int> AppWindowNumbers() {
  std::vector<int> numbers;
  for (const auto &[number, record] : Windows()) {
    numbers.push_back(number);
  }
  return numbers;
}

AppWindow *LastWindowKeptOnTop() {
  AppWindow *last = nullptr;
  for (const auto &[number, record] : Windows()) {
    AppWindow *win = record.Window.get();
    if (win->keptOnTopSince() != 0 && win->isVisible() &&
        (last == nullptr || win->keptOnTopSince() > last->keptOnTopSince())) {
      last = win;
    }
  }
  return last;
}

namespace {

void RaiseWindowsKeptOnTop(const AppWindow &besides) {
  if (besides.keptOnTopSince() != 0) {
    return;
  }
  std::vector<AppWindow *> kept;
  for (const auto &[number, record] : Windows()) {
    if (AppWindow *win = record.Window.get(); win->keptOnTopSince() != 0 && win->isVisible()) {
      kept.push_back(win);
    }
  }
  std::ranges::sort(kept, {}, &AppWindow::keptOnTopSince);
  for (AppWindow *win : kept) {
    win->raise();
    win->noteRaised();
  }
}

// The shown window of the program that was active last, apart from `leaving`.
AppWindow *WindowActiveLastBesides(const QWidget *leaving) {
  AppWindow *next = nullptr;
  for (const auto &[number, record] : Windows()) {
    AppWindow *win = record.Window.get();
    if (win != leaving && win->isVisible() && (next == nullptr || win->activeSince() > next->activeSince())) {
      next = win;
    }
  }
  return next;
}

} // namespace

void NoteWindowLeaving(const AppWindow &leaving) {
  if (leaving.isVisible()) {
    WindowActivationOwed = true;
  }
}

bool GiveActivationBackIfOwed() {
  const QWidget *active = QApplication::activeWindow();
  const bool hiddenActive =
      active != nullptr && !active->isVisible() && qobject_cast<const AppWindow *>(active);
  const bool owed = WindowActivationOwed && active == nullptr;
  WindowActivationOwed = false;
  if (!hiddenActive && !owed) {
    return false;
  }
  AppWindow *next = WindowActiveLastBesides(active);
  if (next == nullptr) {
    return false;
  }
  next->activateWindow();
  return true;
}

AppWindow *FindAppWindow(int window) {
  auto found = Windows().find(window);
  if (found == Windows().end() && detail::BuildWindowOnFirstNeed(window)) {
    found = Windows().find(window);
  }
  return found == Windows().end() ? nullptr : found->second.Window.get();
}

namespace {

// The window an operation names; an unknown number goes to the unknown-number handler.
AppWindow *KnownWindow(int window, CallSite where = CallSite::current()) {
  AppWindow *found = FindAppWindow(window);
  if (found == nullptr) {
    ReportUnknownNumber("window", window, where);
  }
  return found;
}

} // namespace

void PaintProgressNow(QWidget &changed) {
  // The desktop shows a window a moment after the program asked; a window manager may take
  // longer than an idle X server.
  constexpr int kFirstShowWaitMs = 1000;
  constexpr unsigned long kShowPassMs = 1;
  auto *win = qobject_cast<AppWindow *>(changed.window());
  if (win == nullptr || !win->showsProgress() || !win->isVisible()) {
    return;
  }
  const QWindow *native = win->windowHandle();
  if (native != nullptr && !native->isExposed() && win->takeFirstShowWait()) {
    // The desktop's showing paints the whole window.
    const QDeadlineTimer deadline(kFirstShowWaitMs);
    for (HandleWindowShowing(); !native->isExposed() && !deadline.hasExpired(); HandleWindowShowing()) {
      QThread::msleep(kShowPassMs);
    }
  }
  changed.repaint();
}

int WindowNumberOfWidget(const QWidget *widget) {
  if (widget == nullptr) {
    return -1;
  }
  const QVariant number = widget->window()->property(kWindowNumberProperty);
  return number.isValid() ? number.toInt() : -1;
}

int OpenAppWindow(int window, int x, int y, int clientWidth, int clientHeight, const QString &title,
                  int flags) {
  if (QApplication::instance() == nullptr || !IsCreatableNumber(window)) {
    return 0;
  }
  const int number = window == kAnyNumber ? NextFreeNumber(Windows()) : window;
  // Opened anew, a window that waited for its first need no longer waits.
  detail::DropWindowFirstNeed(number);
  CloseAppWindow(number);
  EnsureInputWatcher();
  auto created = std::make_unique<AppWindow>(number, flags);
  AppWindow *win = created.get();
  Windows()[number].Window = std::move(created);
  win->setWindowTitle(title);
  win->resize(clientWidth, clientHeight);
  if (flags & WindowCentred) {
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      x = area.x() + (area.width() - clientWidth) / 2;
      y = area.y() + (area.height() - clientHeight) / 2;
    }
  }
  win->move(x, y);
  if (!(flags & WindowSizeable) && !(flags & WindowBorderless)) {
    win->setFixedSize(clientWidth, clientHeight);
  }
  if (flags & WindowMaximised) {
    win->setWindowState(Qt::WindowMaximized);
  }
  UseWindowForControls(number);
  if (!(flags & WindowHidden)) {
    win->show();
  }
  return CreationResult(window, number);
}

void CloseAppWindow(int window) {
  const auto found = Windows().find(window);
  if (found == Windows().end()) {
    return;
  }
  std::unique_ptr<AppWindow> closing = std::move(found->second.Window);
  Windows().erase(found);
  ForgetMenusOfWindow(window);
  ForgetControlsOfWindow(window);
  NoteWindowLeaving(*closing);
  closing->hide();
  closing.reset();
}

bool IsWindowValid(int window) {
  return detail::IsWindowWaitingForFirstNeed(window) || FindAppWindow(window) != nullptr;
}

void SetWindowCaption(int window, const QString &title) {
  if (AppWindow *win = KnownWindow(window)) {
    win->setWindowTitle(title);
  }
}

QString GetWindowCaption(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->windowTitle() : QString();
}

void SetWindowHidden(int window, bool hidden) {
  if (AppWindow *win = KnownWindow(window)) {
    if (hidden) {
      NoteWindowLeaving(*win);
    }
    win->setVisible(!hidden);
  }
}

bool IsWindowHidden(int window) {
  if (detail::IsWindowWaitingForFirstNeed(window)) {
    return true;
  }
  const AppWindow *win = KnownWindow(window);
  return win == nullptr || !win->isVisible();
}

void SetWindowDisabled(int window, bool disabled) {
  if (AppWindow *win = KnownWindow(window)) {
    win->setEnabled(!disabled);
  }
}

void SetWindowTopmost(int window, bool topmost) {
  static unsigned long long keptOnTopCount = 0;
  AppWindow *win = KnownWindow(window);
  if (win == nullptr) {
    return;
  }
  // Setting it again counts as the latest: the window is the one a dialog must open above.
  win->setKeptOnTopSince(topmost ? ++keptOnTopCount : 0);
  Qt::WindowFlags flags = win->windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == topmost) {
    return;
  }
  flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
  // Told to the native window the widget has, if any: changing the widget's flags would give
  // it a new native window, hidden, which only a show brings back, and a hidden window would
  // be shown by it.
  win->overrideWindowFlags(flags);
  if (QWindow *native = win->windowHandle()) {
    native->setFlags(flags);
  }
}

void SetWindowClosedByEscape(int window, bool closed) {
  if (AppWindow *win = KnownWindow(window)) {
    win->setClosedByEscape(closed);
  }
}

void SetWindowMaximised(int window, bool maximised) {
  if (AppWindow *win = KnownWindow(window)) {
    win->setWindowState(maximised ? (win->windowState() | Qt::WindowMaximized)
                                  : (win->windowState() & ~Qt::WindowMaximized));
  }
}

void ActivateAppWindow(int window) {
  if (AppWindow *win = KnownWindow(window)) {
    // The program's choice, before the desktop delivers it: the window that gets the
    // activation back if the desktop leaves none active meanwhile.
    win->noteActivation();
    win->raise();
    win->noteRaised();
    RaiseWindowsKeptOnTop(*win);
    win->activateWindow();
  }
}

int GetWindowClientWidth(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->width() : 0;
}

int GetWindowClientHeight(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->height() - win->frameExtraHeight() : 0;
}

int GetWindowLeft(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->x() : 0;
}

int GetWindowTop(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->y() : 0;
}

// From the window's geometry, which leaves its frame out and follows the program's own moves at
// once: the place the desktop gives a hidden window catches up only when the window shows again.
int GetWindowClientLeft(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->geometry().x() : 0;
}

int GetWindowClientTop(int window) {
  const AppWindow *win = KnownWindow(window);
  return win != nullptr ? win->geometry().y() + win->frameExtraHeight() : 0;
}

void SetWindowClientPosition(int window, int x, int y) {
  if (AppWindow *win = KnownWindow(window)) {
    // A window's geometry leaves its frame out, where its position does not: the desktop puts
    // the title bar and the borders around the rectangle given.
    win->setGeometry(QRect(QPoint(x, y - win->frameExtraHeight()), win->size()));
  }
}

void SetWindowBounds(int window, int x, int y, int clientWidth, int clientHeight) {
  AppWindow *win = KnownWindow(window);
  if (win == nullptr) {
    return;
  }
  const QPoint position(x == kKeepCoordinate ? win->x() : x, y == kKeepCoordinate ? win->y() : y);
  const QSize size(clientWidth == kKeepCoordinate ? win->width() : clientWidth,
                   clientHeight == kKeepCoordinate ? GetWindowClientHeight(window) : clientHeight);
  win->move(position);
  const QSize outer(size.width(), size.height() + win->frameExtraHeight());
  if (win->minimumSize() == win->maximumSize()) {
    win->setFixedSize(outer);
  } else {
    win->resize(outer);
  }
}

QWidget *GetWindowHandle(int window) {
  return FindAppWindow(window);
}

namespace {

// The height a probe menu bar had, and what it depends on: the style and its sheet, the
// menu bar's font and the pixel ratio. A probe is a whole menu bar, whose making loads the
// style's icons.
struct MeasuredMenuBar {
  QPointer<QStyle> Style;
  QString StyleSheet;
  QFont Font;
  qreal PixelRatio = 0;
  int Height = -1;
};

} // namespace

int GetMenuBarHeight() {
  static MeasuredMenuBar measured;
  QStyle *style = QApplication::style();
  const QFont font = QApplication::font("QMenuBar");
  const QString styleSheet = qApp->styleSheet();
  const qreal pixelRatio = qApp->devicePixelRatio();
  if (measured.Height < 0 || measured.Style != style || measured.StyleSheet != styleSheet ||
      measured.Font != font || measured.PixelRatio != pixelRatio) {
    QMenuBar probe;
    probe.addMenu(QStringLiteral(" "));
    measured = {style, styleSheet, font, pixelRatio, probe.sizeHint().height()};
  }
  return measured.Height;
}

void UseWindowForControls(int window) {
  if (AppWindow *win = KnownWindow(window)) {
    SetControlCreationTarget(window, win->clientArea());
  }
}

int CountMonitors() {
  return static_cast<int>(QGuiApplication::screens().size());
}

int GetMonitorWidth(int monitor) {
  const QScreen *screen = MonitorOf(monitor);
  return screen != nullptr ? screen->geometry().width() : 0;
}

int GetMonitorHeight(int monitor) {
  const QScreen *screen = MonitorOf(monitor);
  return screen != nullptr ? screen->geometry().height() : 0;
}

int GetMonitorDepth(int monitor) {
  const QScreen *screen = MonitorOf(monitor);
  return screen != nullptr ? screen->depth() : 0;
}

int GetMonitorRefreshRate(int monitor) {
  const QScreen *screen = MonitorOf(monitor);
  return screen != nullptr ? qRound(screen->refreshRate()) : 0;
}

QString GetMonitorName(int monitor) {
  const QScreen *screen = MonitorOf(monitor);
  return screen != nullptr ? screen->name() : QString();
}

} // namespace runtime

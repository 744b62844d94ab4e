// Hidden windows stay unmapped on an X11 desktop, whatever the timing of show and hide.
//
// Showing a window asks the window manager to map it; the manager maps it when it gets to
// the request. A window hidden again before that (the program opens a window and hides it
// at once, or shows it while a worksheet opens) is unmapped by Qt while it is not mapped
// yet, which does nothing: the manager maps it afterwards, and a window the program holds
// hidden stays on the screen, blank, over the board and able to take the focus. The map
// notice the server then sends for the window is the moment to take it off again.
#include "runtime/window_registry.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <xcb/xcb.h>

namespace runtime {

namespace {

constexpr std::uint8_t kEventTypeMask = 0x7f; // the top bit marks an event another client sent

// A change of the window's flags (kept on top or not) gives it a new native window, which
// its widget's own id does not follow: the window handle holds the one in use.
AppWindow *ProgramWindowOfNativeWindow(xcb_window_t native) {
  for (const int number : AppWindowNumbers()) {
    AppWindow *win = FindAppWindow(number);
    const QWindow *handle = win != nullptr ? win->windowHandle() : nullptr;
    if (handle != nullptr && handle->handle() != nullptr && handle->winId() == static_cast<WId>(native)) {
      return win;
    }
  }
  return nullptr;
}

class HiddenWindowUnmapper : public QAbstractNativeEventFilter {
public:
  explicit HiddenWindowUnmapper(xcb_connection_t *connection) : connection_(connection) {}

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr * /*result*/) override {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & kEventTypeMask) != XCB_MAP_NOTIFY) {
      return false;
    }
    const auto *mapped = static_cast<const xcb_map_notify_event_t *>(message);
    AppWindow *win = ProgramWindowOfNativeWindow(mapped->window);
    if (win == nullptr || win->isVisible()) {
      return false;
    }
    NoteWindowLeaving(*win);
    unmap(mapped->window);
    // Qt sees the map notice as well and counts the window as mapped until the unmap
    // notice that follows.
    return false;
  }

private:
  // As Qt hides a window: unmapped, and withdrawn for the window manager with the
  // synthetic unmap notice the desktop's conventions ask for.
  void unmap(xcb_window_t window) {
    xcb_unmap_window(connection_, window);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (screen != nullptr) {
      xcb_unmap_notify_event_t notice{};
      notice.response_type = XCB_UNMAP_NOTIFY;
      notice.event = screen->root;
      notice.window = window;
      notice.from_configure = 0;
      // xcb_send_event copies a full 32-byte event.
      char padded[32] = {};
      static_assert(sizeof(notice) <= sizeof(padded));
      std::memcpy(padded, &notice, sizeof(notice));
      xcb_send_event(connection_, 0, screen->root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, padded);
    }
    xcb_flush(connection_);
  }

  xcb_connection_t *connection_;
};

} // namespace

void EnsureHiddenWindowsStayUnmapped() {
  static bool checked = false;
  if (checked || QGuiApplication::instance() == nullptr) {
    return;
  }
  checked = true;
  const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  // Lives as long as the application, which holds the filter until it ends.
  static HiddenWindowUnmapper unmapper(x11->connection());
  qGuiApp->installNativeEventFilter(&unmapper);
}

} // namespace runtime

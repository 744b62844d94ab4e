#include "runtime/dialog_stacking.h"

#include "runtime/window_registry.h"

#include <QWidget>
#include <QWindow>

namespace runtime {

void OpenAboveWindowsKeptOnTop(QWidget &dialog) {
  AppWindow *kept = LastWindowKeptOnTop();
  if (kept == nullptr) {
    return;
  }
  // The dialog is no child of the window: a window kept on top may be disabled for input
  // (the splash window), and a child window would be disabled with it.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.winId(); // makes the dialog's native window, which takes the transient parent
  if (QWindow *window = dialog.windowHandle()) {
    window->setTransientParent(kept->windowHandle());
  }
}

} // namespace runtime

#include "runtime/runtime_end.h"

#include "runtime/events.h"
#include "runtime/menu_registry.h"
#include "runtime/printing.h"
#include "runtime/window_registry.h"
#include "runtime/windows.h"

#include <QCoreApplication>

namespace runtime {

void EndRuntime() {
  AbortPrintJob();
  DisposeAllMenus();
  for (const int window : AppWindowNumbers()) {
    CloseAppWindow(window);
  }
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ClearEventQueue();
}

} // namespace runtime

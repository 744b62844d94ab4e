#pragma once
// Number spaces of windows, controls, menus and status bars (the rules are those of
// every numbered object, runtime/core/numbered.h), and what the registries share.
#include "runtime/core/numbered.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

namespace runtime {

// Passed as a coordinate or size, keeps the current value.
constexpr int kKeepCoordinate = -65535;

// The runtime's registries (windows, controls, menus, status bars, pictures, fonts,
// canvases, drawing targets, the event queue) are plain globals for the GUI thread only,
// like the widgets they hold. Their accessors call this, which stops the program when
// another thread reaches them.
inline void RequireGuiThread() {
  const QCoreApplication *application = QCoreApplication::instance();
  if (application != nullptr && QThread::currentThread() != application->thread()) {
    qFatal("Brettolo: a runtime registry was used outside the GUI thread");
  }
}

// Qt objects still held when the program ends without the end routine (runtime_end.h)
// are left to the operating system: deleting a widget after the QApplication has gone is
// not allowed. Registries call this for each object they hold from their destructors.
template <typename Object> void AbandonIfApplicationGone(std::unique_ptr<Object> &object) {
  if (QCoreApplication::instance() == nullptr) {
    static_cast<void>(object.release());
  }
}

} // namespace runtime

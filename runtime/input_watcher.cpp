// Typed characters and right-button presses of every program window, whatever control
// holds the focus or lies under the mouse, reach the event queue once each.
#include "runtime/events.h"
#include "runtime/window_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace runtime {

namespace {

class InputWatcher : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) {
      return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || IsPropagationOfLast(event, widget)) {
      return false;
    }
    last_ = event;
    lastReceiver_ = widget;
    const int window = WindowNumberOfWidget(widget);
    if (window < 0) {
      return false;
    }
    if (type == QEvent::KeyPress) {
      for (const QChar c : static_cast<QKeyEvent *>(event)->text()) {
        PostEvent({.code = EventTypedCharacter, .window = window, .wParam = c.unicode()});
      }
    } else if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      PostEvent({.code = EventRightButtonDown, .window = window});
    }
    return false;
  }

private:
  // Qt hands an unaccepted key or mouse event on to the parent widgets: the same event
  // then passes this filter again for an ancestor of the widget that saw it first.
  bool IsPropagationOfLast(const QEvent *event, const QWidget *widget) const {
    return event == last_ && lastReceiver_ != nullptr && lastReceiver_ != widget &&
           widget->isAncestorOf(lastReceiver_);
  }

  const QEvent *last_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};

} // namespace

void EnsureInputWatcher() {
  static InputWatcher *watcher = nullptr;
  if (watcher == nullptr && QApplication::instance() != nullptr) {
    watcher = new InputWatcher; // lives as long as the application; parented to it
    watcher->setParent(QApplication::instance());
    QApplication::instance()->installEventFilter(watcher);
  }
}

} // namespace runtime

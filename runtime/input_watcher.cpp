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

// What identifies one press: Qt hands an unaccepted key or mouse press on to the parent
// widgets (mouse presses as copies), so the same press can pass the filter again for an
// ancestor of the widget that saw it first.
struct PressSignature {
  QEvent::Type Type = QEvent::None;
  quint64 Timestamp = 0;
  QPointF GlobalPosition;
  int KeyOrButton = 0;
  QString Text;
  friend bool operator==(const PressSignature &, const PressSignature &) = default;
};

PressSignature SignatureOf(const QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<const QKeyEvent *>(event);
    return {event->type(), key->timestamp(), {}, key->key(), key->text()};
  }
  const auto *mouse = static_cast<const QMouseEvent *>(event);
  return {event->type(), mouse->timestamp(), mouse->globalPosition(), static_cast<int>(mouse->button()), {}};
}

class InputWatcher : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) {
      return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr) {
      return false;
    }
    const PressSignature signature = SignatureOf(event);
    if (signature == last_ && lastReceiver_ != nullptr && lastReceiver_ != widget &&
        widget->isAncestorOf(lastReceiver_)) {
      return false;
    }
    last_ = signature;
    lastReceiver_ = widget;
    const int window = WindowNumberOfWidget(widget);
    if (window < 0) {
      return false;
    }
    if (type == QEvent::KeyPress) {
      for (const QChar c : static_cast<QKeyEvent *>(event)->text()) {
        PostEvent({.Code = EventTypedCharacter, .Window = window, .WParam = c.unicode()});
      }
    } else if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      PostEvent({.Code = EventRightButtonDown, .Window = window});
    }
    return false;
  }

private:
  PressSignature last_;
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

#include "runtime/tool_tip_lines.h"

#include <QEvent>
#include <QWidget>
#include <memory>

namespace runtime::detail {

namespace {

// Held by the widget as a child, so it goes with the widget; watches the widget's events
// for the request to show its tip, which Qt answers with the widget's tip after this.
class PendingToolTip : public QObject {
public:
  PendingToolTip(QWidget *widget, std::function<QString()> finalTip)
      : QObject(widget), widget_(widget), finalTip_(std::move(finalTip)) {
    widget_->installEventFilter(this);
  }

  // Sets the final tip and ends the holder, which stops watching as it goes.
  void settle() {
    QWidget *widget = widget_;
    const QString tip = finalTip_();
    End(this);
    widget->setToolTip(tip);
  }

  // Takes the holder back from its widget and ends it.
  static void End(PendingToolTip *pending) { std::unique_ptr<PendingToolTip> ended(pending); }

  bool eventFilter(QObject * /*watched*/, QEvent *event) override {
    if (event->type() == QEvent::ToolTip) {
      settle();
    }
    return false;
  }

private:
  QWidget *widget_;
  std::function<QString()> finalTip_;
};

PendingToolTip *PendingOf(const QWidget *widget) {
  for (QObject *child : widget->children()) {
    if (auto *pending = dynamic_cast<PendingToolTip *>(child)) {
      return pending;
    }
  }
  return nullptr;
}

} // namespace

void SetToolTipWhenShown(QWidget *widget, std::function<QString()> finalTip) {
  DropPendingToolTip(widget);
  auto pending = std::make_unique<PendingToolTip>(widget, std::move(finalTip));
  pending.release(); // the widget owns its child
}

void SettleToolTip(QWidget *widget) {
  if (PendingToolTip *pending = PendingOf(widget)) {
    pending->settle();
  }
}

void DropPendingToolTip(QWidget *widget) {
  if (PendingToolTip *pending = PendingOf(widget)) {
    PendingToolTip::End(pending);
  }
}

} // namespace runtime::detail

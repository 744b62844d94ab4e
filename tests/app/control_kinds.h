#pragma once
// What a control is, read from its widget, and the control it lies in.
#include "runtime/control_registry.h"
#include "runtime/controls.h"

#include <QAbstractButton>
#include <QWidget>

namespace mainwindowtest {

enum class Kind {
  ToggleImageButton,
  ImageButton,
  PushButton,
  Label,
  ComboBox,
  Spin,
  Container,
  ScrollArea,
  Splitter,
  TabPanel,
  HelpView,
  Editor,
  Tree,
  Other,
};

inline Kind KindOf(int control) {
  const QWidget *widget = runtime::GetControlHandle(control);
  if (widget == nullptr) {
    return Kind::Other;
  }
  if (widget->inherits("QToolButton")) {
    return static_cast<const QAbstractButton *>(widget)->isCheckable() ? Kind::ToggleImageButton
                                                                       : Kind::ImageButton;
  }
  // The more special widgets first: most of them are frames.
  static const std::pair<const char *, Kind> kClasses[] = {
      {"QPushButton", Kind::PushButton}, {"QLabel", Kind::Label},           {"QComboBox", Kind::ComboBox},
      {"QAbstractSpinBox", Kind::Spin},  {"QScrollArea", Kind::ScrollArea}, {"QSplitter", Kind::Splitter},
      {"QTabBar", Kind::TabPanel},       {"QTextBrowser", Kind::HelpView},  {"QTextEdit", Kind::Editor},
      {"QTreeWidget", Kind::Tree},       {"QFrame", Kind::Container},
  };
  for (const auto &[className, kind] : kClasses) {
    if (widget->inherits(className)) {
      return kind;
    }
  }
  return Kind::Other;
}

// The nearest control the control lies in, or -1 for the window itself.
inline int ContainerOf(int control) {
  const QWidget *widget = runtime::GetControlHandle(control);
  for (const QWidget *up = widget != nullptr ? widget->parentWidget() : nullptr; up != nullptr;
       up = up->parentWidget()) {
    const QVariant number = up->property(runtime::kControlNumberProperty);
    if (number.isValid()) {
      return number.toInt();
    }
  }
  return -1;
}

} // namespace mainwindowtest

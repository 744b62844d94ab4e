#include "runtime/text_fitting.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <array>

namespace runtime {

namespace {

constexpr std::array kStretchSteps = {97, 94, 91, 88, kNarrowestStretch};

// The room a check box or option box leaves beside its indicator.
QRect TextRoomOfBox(const QAbstractButton &box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  const auto element = qobject_cast<const QRadioButton *>(&box) != nullptr ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_CheckBoxContents;
  return box.style()->subElementRect(element, &option, &box);
}

// A push button keeps the style's margin free on both sides of its text.
QRect TextRoomOfButton(const QAbstractButton &button) {
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  return button.rect().adjusted(margin, 0, -margin, 0);
}

bool Fits(const QSize &needed, const QRect &room) {
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// A one-line text this many pixels narrower than its room fits whatever the wrapping
// layout rounds; closer texts are laid out in full.
constexpr int kClearlyFitsPixels = 2;

bool LabelFits(const QLabel &label, const QFont &font) {
  const QRect room = label.contentsRect();
  const QFontMetrics metrics(font);
  const QString &text = label.text();
  if (!text.contains(u'\n') && metrics.height() <= room.height() &&
      metrics.horizontalAdvance(text) + kClearlyFitsPixels <= room.width()) {
    return true; // the common case, answered without laying the text out
  }
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  return Fits(metrics.boundingRect(room, flags, text).size(), room);
}

bool ButtonFits(const QAbstractButton &button, const QFont &font) {
  const QRect room = qobject_cast<const QPushButton *>(&button) != nullptr ? TextRoomOfButton(button)
                                                                           : TextRoomOfBox(button);
  return Fits(QFontMetrics(font).size(Qt::TextShowMnemonic, button.text()), room);
}

// The stretch a font left at its normal width carries: none set, or 100 %.
bool IsNormalWidth(int stretch) {
  return stretch == QFont::AnyStretch || stretch == QFont::Unstretched;
}

template <typename Widget, typename FitsWith> void Narrow(Widget &widget, FitsWith fits) {
  const int current = widget.font().stretch();
  QFont font = widget.font();
  // Measured in the widget's own font while that is of normal width: the font the widget
  // has already loaded, so a text that fits costs no further font loading.
  if (!IsNormalWidth(current)) {
    font.setStretch(QFont::Unstretched);
  }
  int wanted = QFont::Unstretched;
  if (!widget.text().isEmpty() && !fits(widget, font)) {
    for (const int stretch : kStretchSteps) {
      wanted = stretch;
      font.setStretch(stretch);
      if (fits(widget, font)) {
        break;
      }
    }
  }
  if (wanted == current || (IsNormalWidth(wanted) && IsNormalWidth(current))) {
    return;
  }
  font.setStretch(wanted);
  widget.setFont(font);
}

void FitNow(QWidget *widget) {
  if (auto *label = qobject_cast<QLabel *>(widget); label != nullptr && label->pixmap().isNull()) {
    Narrow(*label, &LabelFits);
  } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
    Narrow(*button, &ButtonFits);
  }
}

// Fits the text of a control that was changed while hidden as it shows, before it is first
// painted: measuring loads the font, and most controls made at start-up stay hidden in
// panels and windows the user may never open.
class FitWhenShown : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *widget = static_cast<QWidget *>(watched);
      widget->removeEventFilter(this);
      FitNow(widget);
    }
    return false;
  }
};

FitWhenShown &ShowWatcher() {
  static FitWhenShown watcher;
  return watcher;
}

} // namespace

void FitTextToRoom(QWidget *widget) {
  if (qobject_cast<QLabel *>(widget) == nullptr && qobject_cast<QAbstractButton *>(widget) == nullptr) {
    return;
  }
  if (widget->isVisible()) {
    FitNow(widget);
  } else {
    widget->installEventFilter(&ShowWatcher());
  }
}

} // namespace runtime

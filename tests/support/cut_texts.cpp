#include "tests/support/cut_texts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <optional>

namespace testsupport {

namespace {

// A text as the control draws it: the room it has, where it lands.
struct DrawnText {
  QString Text;
  QRect Room;
  QRect Drawn;
};

QString Describe(const DrawnText &text, const QRect &shown) {
  QString line = QStringLiteral("\"%1\": room %2 x %3, needs %4 x %5")
                     .arg(text.Text)
                     .arg(text.Room.width())
                     .arg(text.Room.height())
                     .arg(text.Drawn.width())
                     .arg(text.Drawn.height());
  if (!shown.contains(text.Drawn & text.Room)) {
    line += QStringLiteral(", shown %1 x %2").arg(shown.width()).arg(shown.height());
  }
  return line;
}

// The room a check box or option box leaves beside its indicator.
QRect TextRoomOfBox(const QAbstractButton &box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  const auto element = qobject_cast<const QRadioButton *>(&box) != nullptr ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_CheckBoxContents;
  return box.style()->subElementRect(element, &option, &box);
}

QRect TextRoomOfButton(const QAbstractButton &button) {
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  return button.rect().adjusted(margin, 0, -margin, 0);
}

bool IsScrollAreaViewport(const QWidget &widget) {
  const auto *area = qobject_cast<const QAbstractScrollArea *>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
}

// The part of a control that its window shows, in the control's coordinates: its rectangle
// cut down by every container it lies in. Inside a scroll area the contents scroll into
// view instead, so the clipping stops at the scroll area's contents.
QRect ShownPart(const QWidget &control, const QWidget *window) {
  QRect shown = control.rect();
  QPoint origin; // the control's origin in the coordinates of `inner`
  const QWidget *inner = &control;
  for (const QWidget *outer = control.parentWidget(); inner != window && outer != nullptr;
       inner = outer, outer = outer->parentWidget()) {
    if (IsScrollAreaViewport(*outer)) {
      break;
    }
    origin += inner->pos();
    shown &= outer->rect().translated(-origin);
  }
  return shown;
}

// A control placed wholly outside the container that holds it is never seen, whatever the
// size of the window; one inside it can be cut by the containers around it or the window.
bool InsideItsContainer(const QWidget &control) {
  const QWidget *container = control.parentWidget();
  return container == nullptr || control.geometry().intersects(container->rect());
}

// The text a label, button, check box or option box draws, or none.
std::optional<DrawnText> TextOf(const QWidget &widget) {
  if (const auto *label = qobject_cast<const QLabel *>(&widget);
      label != nullptr && !label->text().isEmpty()) {
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return DrawnText{label->text(), room, label->fontMetrics().boundingRect(room, flags, label->text())};
  }
  if (const auto *button = qobject_cast<const QAbstractButton *>(&widget);
      button != nullptr && !button->text().isEmpty()) {
    const bool push = qobject_cast<const QPushButton *>(button) != nullptr;
    const QRect room = push ? TextRoomOfButton(*button) : TextRoomOfBox(*button);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const Qt::Alignment placed = push ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    return DrawnText{button->text(), room,
                     QStyle::alignedRect(button->layoutDirection(), placed, needed, room)};
  }
  // A list box shows the entry chosen in its field; any entry can be chosen, so the widest counts.
  if (const auto *combo = qobject_cast<const QComboBox *>(&widget); combo != nullptr && combo->count() > 0) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The style draws the entry one pixel inside the field on either side.
    const QRect room = combo->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                           .adjusted(1, 0, -1, 0);
    QString widest;
    for (int entry = 0; entry < combo->count(); ++entry) {
      const QString text = combo->itemText(entry);
      if (combo->fontMetrics().horizontalAdvance(text) > combo->fontMetrics().horizontalAdvance(widest)) {
        widest = text;
      }
    }
    const QSize needed(combo->fontMetrics().horizontalAdvance(widest), combo->fontMetrics().height());
    return DrawnText{
        widest, room,
        QStyle::alignedRect(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, needed, room)};
  }
  // A row of tabs that cannot show every tab whole scrolls them behind its arrows.
  if (const auto *tabs = qobject_cast<const QTabBar *>(&widget); tabs != nullptr && tabs->count() > 0) {
    QStringList titles;
    for (int tab = 0; tab < tabs->count(); ++tab) {
      titles << tabs->tabText(tab);
    }
    // Every tab at its full width, side by side; the row's height cuts only the tabs' frames.
    const QSize needed(tabs->sizeHint().width(), tabs->fontMetrics().height());
    return DrawnText{titles.join(u'|'), tabs->rect(), QRect(QPoint(0, 0), needed)};
  }
  return std::nullopt;
}

} // namespace

std::string CutTexts(QWidget *window) {
  // A window that has not been shown yet lays out its client area only now.
  if (QLayout *layout = window->layout()) {
    layout->invalidate();
    layout->activate();
  }
  QStringList cut;
  for (const QWidget *widget : window->findChildren<QWidget *>()) {
    // A control of no size shows nothing, so it cuts nothing.
    if (!widget->isVisibleTo(window) || widget->rect().isEmpty()) {
      continue;
    }
    const std::optional<DrawnText> text = TextOf(*widget);
    if (!text) {
      continue;
    }
    if (!InsideItsContainer(*widget)) {
      continue;
    }
    const QRect shown = ShownPart(*widget, window);
    const bool tooBig =
        text->Drawn.width() > text->Room.width() || text->Drawn.height() > text->Room.height();
    if (tooBig || !shown.contains(text->Drawn & text->Room)) {
      cut.append(Describe(*text, shown));
    }
  }
  return cut.join(u'\n').toStdString();
}

} // namespace testsupport

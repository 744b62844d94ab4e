#include "tests/support/cut_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace testsupport {

namespace {

QString Describe(const QString &text, const QSize &room, const QSize &needed) {
  return QStringLiteral("\"%1\": room %2 x %3, needs %4 x %5")
      .arg(text)
      .arg(room.width())
      .arg(room.height())
      .arg(needed.width())
      .arg(needed.height());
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

} // namespace

std::string CutTexts(const QWidget *window) {
  QStringList cut;
  for (const QWidget *widget : window->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(window)) {
      continue;
    }
    QString text;
    QRect room;
    QSize needed;
    if (const auto *label = qobject_cast<const QLabel *>(widget);
        label != nullptr && !label->text().isEmpty()) {
      text = label->text();
      room = label->contentsRect();
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      needed = label->fontMetrics().boundingRect(room, flags, text).size();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
               button != nullptr && !button->text().isEmpty()) {
      text = button->text();
      room = qobject_cast<const QPushButton *>(button) != nullptr ? TextRoomOfButton(*button)
                                                                  : TextRoomOfBox(*button);
      needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    } else {
      continue;
    }
    if (needed.width() > room.width() || needed.height() > room.height()) {
      cut.append(Describe(text, room.size(), needed));
    }
  }
  return cut.join(u'\n').toStdString();
}

} // namespace testsupport

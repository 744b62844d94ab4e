#include "runtime/help_browser.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <utility>

namespace runtime::detail {

namespace {

// A heading's end: what follows it stands in a paragraph of its own.
const QRegularExpression kHeadingEnd(QStringLiteral("(</h[1-6]\\s*>)"),
                                     QRegularExpression::CaseInsensitiveOption);
// A picture; its address and the rest of its attributes.
const QRegularExpression kPicture(QStringLiteral("<img\\s+src\\s*=\\s*\"([^\"]*)\"([^>]*)>"),
                                  QRegularExpression::CaseInsensitiveOption);
// A width or height the page gives a picture, in pixels.
const QRegularExpression kGivenSize(QStringLiteral("\\b(width|height)\\s*=\\s*\"?\\s*(\\d+)\\s*\"?"),
                                    QRegularExpression::CaseInsensitiveOption);

// The picture's size as its file gives it; invalid for a picture that cannot be read.
QSize PictureSize(const QString &address) {
  const QUrl url(address);
  return QImageReader(url.isLocalFile() ? url.toLocalFile() : address).size();
}

// The size a browser shows the picture in: as the page gives it, a side the page leaves
// out in the proportion of the picture's file.
QSize ShownSize(const QSize &file, QString attributes) {
  QSize shown(-1, -1);
  for (auto given = kGivenSize.globalMatch(attributes); given.hasNext();) {
    const QRegularExpressionMatch side = given.next();
    (side.captured(1).compare(QLatin1String("width"), Qt::CaseInsensitive) == 0 ? shown.rwidth()
                                                                                : shown.rheight()) =
        side.captured(2).toInt();
  }
  if (shown.width() < 0 && shown.height() < 0) {
    return file;
  }
  if (shown.width() < 0) {
    shown.setWidth(file.height() > 0
                       ? static_cast<int>(static_cast<qint64>(file.width()) * shown.height() / file.height())
                       : 0);
  } else if (shown.height() < 0) {
    shown.setHeight(file.width() > 0
                        ? static_cast<int>(static_cast<qint64>(file.height()) * shown.width() / file.width())
                        : 0);
  }
  return shown;
}

} // namespace

QString BrowserMarkup(const QString &html, int room) {
  QString text = html;
  text.replace(kHeadingEnd, QStringLiteral("\\1<p>"));
  if (room <= 0) {
    return text;
  }
  QString out;
  out.reserve(text.size());
  qsizetype copied = 0;
  for (auto pictures = kPicture.globalMatch(text); pictures.hasNext();) {
    const QRegularExpressionMatch picture = pictures.next();
    out += QStringView(text).sliced(copied, picture.capturedStart() - copied);
    copied = picture.capturedEnd();
    const QSize file = PictureSize(picture.captured(1));
    const QSize shown = file.isValid() ? ShownSize(file, picture.captured(2)) : QSize();
    if (!shown.isValid() || shown.width() <= room) {
      out += picture.captured(0);
      continue;
    }
    QString attributes = picture.captured(2);
    attributes.remove(kGivenSize);
    const int height = static_cast<int>(static_cast<qint64>(shown.height()) * room / shown.width());
    out += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"%4>")
               .arg(picture.captured(1))
               .arg(room)
               .arg(height)
               .arg(attributes);
  }
  out += QStringView(text).sliced(copied);
  return out;
}

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

void HelpBrowser::ShowPage(const QUrl &address) {
  if (isVisible()) {
    waitingPage_.clear();
    LayOut(address);
  } else {
    waitingPage_ = address;
  }
}

void HelpBrowser::ShowMarkup(const QString &html) {
  waitingPage_.clear();
  setHtml(html);
}

void HelpBrowser::showEvent(QShowEvent *event) {
  QTextBrowser::showEvent(event);
  if (!waitingPage_.isEmpty()) {
    LayOut(std::exchange(waitingPage_, QUrl()));
  }
}

void HelpBrowser::LayOut(const QUrl &page) {
  // Laid out with the scroll bar shown, a page longer than the view is laid out once: it
  // keeps the scroll bar, and the width it was laid out at, when the bar's need is known.
  // A shorter page loses the bar and is laid out again at the wider width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setSource(page);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int HelpBrowser::PictureRoom() const {
  // The vertical scroll bar is counted as shown: a long page shows it once laid out.
  const int scrollBar = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
  return viewport()->width() - scrollBar - 2 * static_cast<int>(document()->documentMargin());
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name) {
  QVariant resource = QTextBrowser::loadResource(type, name);
  if (type != QTextDocument::HtmlResource) {
    return resource;
  }
  const QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                  : resource.toString();
  laidOutRoom_ = PictureRoom();
  return BrowserMarkup(html, laidOutRoom_);
}

void HelpBrowser::resizeEvent(QResizeEvent *event) {
  QTextBrowser::resizeEvent(event);
  if (event->size().width() != event->oldSize().width() && !source().isEmpty() &&
      PictureRoom() != laidOutRoom_) {
    const int position = verticalScrollBar()->value();
    reload();
    verticalScrollBar()->setValue(position);
  }
}

} // namespace runtime::detail

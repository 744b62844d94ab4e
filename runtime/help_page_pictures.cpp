#include "runtime/help_page_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPaintDevice>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <optional>
#include <utility>

namespace runtime {

namespace {

// The resolution Qt takes as its own when told to count 96 dots per inch, and when there is
// no screen to ask.
constexpr int kStandardDpi = 96;
constexpr int kTtyDpi = 100;

// The suffix names the format of the program's pictures. Told nothing, or allowed to look
// further, Qt loads every picture plugin it has to ask each whether it reads the file.
QByteArray FormatOf(const QString &path) {
  return QFileInfo(path).suffix().toLower().toLatin1();
}

// What `use` reads with a reader of the file, set to the format its suffix names; an empty
// result when the file cannot be opened.
template <typename Use>
auto ReadWith(const QString &path, Use use) -> decltype(use(std::declval<QImageReader &>())) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QImageReader reader(&file, FormatOf(path));
  reader.setAutoDetectImageFormat(false);
  return use(reader);
}

QSize PictureSize(const QString &path) {
  return ReadWith(path, [](QImageReader &reader) { return reader.size(); });
}

// The resolution Qt's text layout takes as its own when it scales a picture to the
// resolution of the device it lays the page out for.
int LayoutDefaultDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
    return kStandardDpi;
  }
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : kTtyDpi;
}

// The local file a picture name of the page stands for, if it is one.
std::optional<QString> LocalPicture(const QTextBrowser &browser, const QTextImageFormat &format) {
  QUrl address = QUrl::fromEncoded(format.name().toUtf8());
  if (address.isRelative()) {
    address = browser.source().resolved(address);
  }
  if (!address.isLocalFile()) {
    return std::nullopt;
  }
  return address.toLocalFile();
}

} // namespace

HelpPictureLayout::HelpPictureLayout(QTextBrowser &browser) : QObject(&browser), browser_(browser) {
  QAbstractTextDocumentLayout *layout = browser.document()->documentLayout();
  qtInterface_ = layout->handlerForObject(QTextFormat::ImageObject);
  qtHandler_ = dynamic_cast<QObject *>(qtInterface_);
  layout->registerHandler(QTextFormat::ImageObject, this);
}

QSizeF HelpPictureLayout::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) {
  const QTextImageFormat picture = format.toImageFormat();
  const bool hasWidth = picture.hasProperty(QTextFormat::ImageWidth);
  const bool hasHeight = picture.hasProperty(QTextFormat::ImageHeight);
  const std::optional<QString> path = LocalPicture(browser_, picture);
  const QSize file = path ? PictureSize(*path) : QSize();
  if (file.isEmpty()) {
    return qtHandler_ != nullptr ? qtInterface_->intrinsicSize(document, position, format) : QSizeF();
  }
  // As Qt sizes a picture: a side not given follows the picture's shape, rounded.
  const int width = qRound(picture.width());
  const int height = qRound(picture.height());
  QSize size(width, height);
  if (!hasWidth) {
    size.setWidth(hasHeight ? qRound(height * (file.width() / static_cast<qreal>(file.height())))
                            : file.width());
  }
  if (!hasHeight) {
    size.setHeight(hasWidth ? qRound(width * (file.height() / static_cast<qreal>(file.width())))
                            : file.height());
  }
  if (const QPaintDevice *device = document->documentLayout()->paintDevice(); device != nullptr) {
    size *= static_cast<qreal>(device->logicalDpiY()) / static_cast<qreal>(LayoutDefaultDpi());
  }
  return size;
}

void HelpPictureLayout::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                                   int position, const QTextFormat &format) {
  // Qt's handler fetches the picture from the page's resources, reading it the first time.
  if (qtHandler_ != nullptr) {
    qtInterface_->drawObject(painter, rect, document, position, format);
  }
}

QImage ReadHelpPicture(const QString &path) {
  return ReadWith(path, [](QImageReader &reader) { return reader.read(); });
}

} // namespace runtime

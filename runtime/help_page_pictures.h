#pragma once
// A help page's pictures. Qt's text layout decodes every picture of a page to lay the page
// out, even one far below what the help pane shows. A help view lays its pictures out by
// the sizes their files' headers give instead, and a picture is decoded when it is first
// painted; the page is laid out and drawn as Qt lays out and draws it.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextObjectInterface>

class QTextBrowser;

namespace runtime {

// The picture handler of one help view's page layout. What it cannot size from a file's
// header (a picture elsewhere than in a local file, a header that cannot be read) it
// leaves to Qt's own handler.
class HelpPictureLayout : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  // Takes over the pictures of the browser's page layout.
  explicit HelpPictureLayout(QTextBrowser &browser);

  QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
  void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                  const QTextFormat &format) override;

private:
  QTextBrowser &browser_;
  QPointer<QObject> qtHandler_; // Qt's picture handler, which the layout owns
  QTextObjectInterface *qtInterface_ = nullptr;
};

// A help page's picture, read as the kind its file's suffix names (null when unreadable).
QImage ReadHelpPicture(const QString &path);

} // namespace runtime

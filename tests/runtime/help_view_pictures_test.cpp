// A help view's pictures: laid out and drawn as a plain browser lays out and draws them.
#include "runtime/controls.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using testsupport::TempFolder;

QByteArray PngOf(const QSize &size, QRgb colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  // Stripes, so that a picture drawn at another size or place shows it.
  for (int x = 0; x < size.width(); x += 7) {
    for (int y = 0; y < size.height(); ++y) {
      picture.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// The document as laid out at the given width, drawn whole.
QImage DrawnWhole(QTextDocument &document, qreal width) {
  document.setTextWidth(width);
  QImage drawn(document.size().toSize(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  document.drawContents(&painter);
  return drawn;
}

class HelpViewPictures : public testsupport::WindowTest {
protected:
  static constexpr int kHelp = 41;
  static constexpr int kViewWidth = 260;
  static constexpr int kViewHeight = 200;

  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(runtime::CreateHelpViewControl(kHelp, 0, 0, kViewWidth, kViewHeight, QString()), 1);
    folder_.write(QStringLiteral("Gfx/wide.png"), PngOf({120, 80}, qRgb(200, 40, 40)));
    folder_.write(QStringLiteral("Gfx/tall.png"), PngOf({33, 50}, qRgb(40, 40, 200)));
  }
  QTextBrowser &help() const { return *qobject_cast<QTextBrowser *>(runtime::GetControlHandle(kHelp)); }
  QString url(const QString &name) const { return QUrl::fromLocalFile(folder_.file(name)).toString(); }
  // Shows the page in the help view; returns its path.
  QString show(const QString &html) {
    const QString page = folder_.write(QStringLiteral("Gfx/HTML/page.html"), html.toUtf8());
    runtime::SetControlText(kHelp, QStringLiteral("file://") + page);
    runtime::SetControlHidden(kHelp, false);
    Settle();
    return page;
  }

  TempFolder folder_;
};

TEST_F(HelpViewPictures, APageLaysOutAndDrawsItsPicturesAsQtDoes) {
  // Every way a page gives a picture's size, a relative address, and a picture that is not
  // there (Qt's placeholder).
  const QString wide = url(QStringLiteral("Gfx/wide.png"));
  const QString page =
      show(QStringLiteral("<html><body><p>Oben</p><img src=\"%1\"><br><img src=\"%1\" height= \"30\">"
                          "<img src=\"%1\" width=50><img src=\"%1\" width=\"25\" height=\"70\"><br>"
                          "<img src=\"../tall.png\" height=\"99\"><p>Mitte</p><img src=\"%2\">"
                          "<img src=\"%1\" style=\"width: 20px\"></body></html>")
               .arg(wide, url(QStringLiteral("Gfx/missing.png"))));
  QTextBrowser plain;
  plain.setFont(help().font());
  plain.setSource(QUrl::fromLocalFile(page));
  const qreal width = help().document()->textWidth();
  ASSERT_GT(width, 0);
  const QImage shown = DrawnWhole(*help().document(), width);
  const QImage qtShown = DrawnWhole(*plain.document(), width);
  EXPECT_EQ(shown.size(), qtShown.size());
  EXPECT_TRUE(shown == qtShown);
}

} // namespace

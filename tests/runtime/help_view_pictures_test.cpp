// A help view's pictures: laid out and drawn as a plain browser lays out and draws them, and
// a page given to a view not yet shown laid out once, when the view shows.
#include "runtime/controls.h"
#include "runtime/windows.h"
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

// The view's page drawn whole at its width, as a plain browser draws the page when every
// picture wider than the view is given the view's width.
void ExpectDrawnAsQtDraws(QTextBrowser &view, const QString &page) {
  QTextBrowser plain;
  plain.setFont(view.font());
  plain.setSource(QUrl::fromLocalFile(page));
  const qreal width = view.document()->textWidth();
  ASSERT_GT(width, 0);
  const QImage shown = DrawnWhole(*view.document(), width);
  const QImage qtShown = DrawnWhole(*plain.document(), width);
  EXPECT_EQ(shown.size(), qtShown.size());
  EXPECT_TRUE(shown == qtShown);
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
  static QTextBrowser &help(int view = kHelp) {
    return *qobject_cast<QTextBrowser *>(runtime::GetControlHandle(view));
  }
  QString url(const QString &name) const { return QUrl::fromLocalFile(folder_.file(name)).toString(); }
  QString write(const QString &html) {
    return folder_.write(QStringLiteral("Gfx/HTML/page.html"), html.toUtf8());
  }
  // Shows the page in the help view; returns its path.
  QString show(const QString &html) {
    const QString page = write(html);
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
  ExpectDrawnAsQtDraws(help(), page);
}

// The start screen's help page is given to the help view before the main window first shows.
TEST_F(HelpViewPictures, APageGivenToAViewNotYetShownIsLaidOutOnceWhenItShows) {
  constexpr int kHiddenWindow = kWindow + 1;
  constexpr int kHiddenHelp = kHelp + 1;
  ASSERT_EQ(runtime::OpenAppWindow(kHiddenWindow, 10, 10, kWidth, kHeight, QStringLiteral("Verdeckt"),
                                   runtime::WindowTitleBar | runtime::WindowHidden),
            1);
  ASSERT_EQ(runtime::CreateHelpViewControl(kHiddenHelp, 0, 0, kViewWidth, kViewHeight, QString()), 1);
  const QString page = write(
      QStringLiteral("<html><body><p>Oben</p><img src=\"%1\" height=\"100\"><p>Unten</p></body></html>")
          .arg(url(QStringLiteral("Gfx/wide.png"))));
  int layouts = 0;
  QObject::connect(help(kHiddenHelp).document(), &QTextDocument::contentsChanged, [&layouts] { ++layouts; });
  const QString address = QStringLiteral("file://") + page;
  runtime::SetControlText(kHiddenHelp, address);
  EXPECT_EQ(runtime::GetControlText(kHiddenHelp), address);
  EXPECT_TRUE(help(kHiddenHelp).document()->isEmpty()) << "nothing is laid out for a view not shown";

  runtime::SetWindowHidden(kHiddenWindow, false);
  Settle();
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(help(kHiddenHelp).source(), QUrl::fromLocalFile(page));
  ExpectDrawnAsQtDraws(help(kHiddenHelp), page);
  runtime::CloseAppWindow(kHiddenWindow);
}

} // namespace

#pragma once
// The help view's browser: the program's help pages laid out as a web browser shows them at
// the view's width. Their markup reaches the light text browser with the block a browser
// opens after a heading (the text browser would run everything after the heading into the
// heading's own block, so that a wrapped heading is torn apart by the picture that follows
// it), and with every picture wider than the view scaled down to the view's width, its
// sides kept in proportion. A change of the view's width lays the page out anew.
// A page given while the view is not shown waits: it is laid out once, when the view first
// shows, at the width it shows with, its scroll bar counted as shown (a page longer than the
// view keeps that width; only a shorter one is laid out again without the bar).
#include <QTextBrowser>

namespace runtime::detail {

class HelpBrowser : public QTextBrowser {
public:
  explicit HelpBrowser(QWidget *parent);

  // Shows the page at `address`, now or, while the view is not shown, when it shows.
  void ShowPage(const QUrl &address);
  // Shows `html` now; a page that waits is given up.
  void ShowMarkup(const QString &html);

  QVariant loadResource(int type, const QUrl &name) override;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  // Lays `page` out and shows it.
  void LayOut(const QUrl &page);
  // The width a picture may take: the view's inside less the page's margins.
  int PictureRoom() const;

  int laidOutRoom_ = 0;
  QUrl waitingPage_;
};

// The page's markup as the browser lays it out at `room` pixels (see above).
QString BrowserMarkup(const QString &html, int room);

} // namespace runtime::detail

// The parts of a printed page sent to the printer: all of its ink, little of its white.
#include "runtime/printed_page_parts.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The cases below write corners and centres as plain numbers (899, 599, 450, 300), so a new page
// size means changing those too.
constexpr int kPartsPageWidth = 900;
constexpr int kPartsPageHeight = 600;
constexpr QRgb kBlankPaper = 0xFFFFFFFFu;
constexpr QRgb kPartInk = 0xFF402010u;

struct PageCase {
  const char *Name;
  std::function<void(QImage &)> Ink;
  // White places far from the ink that no part may hold.
  std::vector<QPoint> Unsent;
};

QImage WhitePage() {
  QImage page(kPartsPageWidth, kPartsPageHeight, QImage::Format_RGB32);
  page.fill(kBlankPaper);
  return page;
}

void Frame(QImage &page) {
  QPainter painter(&page);
  painter.setPen(QColor::fromRgb(kPartInk));
  // A one-pixel pen draws a rectangle one pixel past its width and height, so the page's rectangle
  // is shrunk by one: 899 x 599 puts the last lines on column 899 and row 599.
  painter.drawRect(page.rect().adjusted(0, 0, -1, -1));
}

// The edges of a part count as inside it, so a pixel on its last row or column is sent.
bool IsSent(const std::vector<QRect> &parts, QPoint point) {
  return std::any_of(parts.begin(), parts.end(), [point](const QRect &part) { return part.contains(point); });
}

const std::vector<PageCase> &PageCases() {
  static const std::vector<PageCase> cases = {
      {"a white page", [](QImage &) {}, {{0, 0}, {450, 300}, {899, 599}}},
      {"white with another alpha byte",
       [](QImage &page) { page.setPixel(300, 200, 0x00FFFFFFu); },
       {{300, 200}}},
      {"one dot in each corner",
       [](QImage &page) {
         for (const QPoint corner : {QPoint(0, 0), QPoint(899, 0), QPoint(0, 599), QPoint(899, 599)}) {
           page.setPixel(corner, kPartInk);
         }
       },
       {{450, 0}, {0, 300}, {450, 300}, {899, 300}}},
      {"a frame round the page", Frame, {{450, 300}, {200, 150}, {700, 450}}},
      {"a frame and a filled box beside a line",
       [](QImage &page) {
         // Frame's own painter is gone when it returns. Only one painter may be active on an image
         // at a time, so this call stays ahead of the painter below.
         Frame(page);
         QPainter painter(&page);
         painter.fillRect(QRect(100, 100, 150, 90), QColor::fromRgb(kPartInk));
         painter.setPen(QColor::fromRgb(0xFF000000u));
         painter.drawLine(600, 130, 800, 470);
       },
       {{450, 300}, {150, 400}, {650, 450}}},
  };
  return cases;
}

TEST(InkedPageParts, EveryInkedPixelIsSentAndWhiteFarFromInkIsNot) {
  for (const PageCase &pageCase : PageCases()) {
    SCOPED_TRACE(pageCase.Name);
    QImage page = WhitePage();
    pageCase.Ink(page);
    const std::vector<QRect> parts = runtime::InkedPageParts(page);
    int inked = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        // Ink is whatever differs from white in its colour bits; the alpha byte is left out of the
        // comparison.
        if ((page.pixel(x, y) & 0x00FFFFFFu) != 0x00FFFFFFu) {
          ++inked;
          // An assertion, so the first lost pixel ends the test instead of up to 540000 pixels
          // reporting one by one.
          ASSERT_TRUE(IsSent(parts, {x, y})) << "ink at " << x << "," << y << " not sent";
        }
      }
    }
    if (inked == 0) {
      EXPECT_TRUE(parts.empty()) << "a page without ink sends nothing";
    }
    for (const QRect &part : parts) {
      EXPECT_TRUE(page.rect().contains(part)) << "parts lie on the page";
    }
    for (const QPoint white : pageCase.Unsent) {
      EXPECT_FALSE(IsSent(parts, white)) << "white at " << white.x() << "," << white.y() << " sent";
    }
  }
}

TEST(InkedPageParts, PartsOverlapWhereInkRunsFromOneIntoTheNext) {
  // A line from top to bottom crosses every band: each part holding a piece of it shares a
  // row with the part of the next piece, so a viewer scaling them shows no seam.
  QImage page = WhitePage();
  for (int y = 0; y < page.height(); ++y) {
    page.setPixel(kPartsPageWidth / 2, y, kPartInk);
  }
  const std::vector<QRect> parts = runtime::InkedPageParts(page);
  // With a single part the loop below would compare nothing and pass.
  ASSERT_GT(parts.size(), 1u);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Neighbours in the returned order must share at least one pixel. Parts that merely touch,
    // such as rows 0 to 99 and rows 100 to 199, do not intersect.
    EXPECT_TRUE(parts[i - 1].intersects(parts[i])) << "parts " << i - 1 << " and " << i;
  }
}

} // namespace

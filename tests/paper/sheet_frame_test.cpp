// The sheet frame: a black 2-pixel frame along the margins of drawing sheets, none on
// squared, lined and script pages or with the frame switch set; the rubber band of a starting
// drag; the drawing ends.
#include "paper/sheet_background.h"
#include "paper/sheet_frame.h"
#include "runtime/core/seams.h"
#include "runtime/draw_target.h"
#include "shell/object_kinds.h"
#include "tests/paper/paper_fixture.h"

namespace {

using namespace papertest;

class SheetFrameTest : public PaperTest {
protected:
  static void Render(int documentType, int paperStyle, const std::optional<sheets::RubberBand> &band = {}) {
    UseSheet(documentType, paperStyle);
    sheets::DrawSheetBackground();
    runtime::ClipDrawing(0, 0, 10, 10); // a clip left by the object passes
    sheets::DrawSheetFrame(board::BoardDrawStyle().Sheet, band);
  }
};

TEST_F(SheetFrameTest, FrameRunsAlongTheMarginsOfDrawingSheets) {
  struct Case {
    int Type, Style;
    bool HideFrame;
    QRect Frame; // left, top, right, bottom of the frame lines' centres; empty: no frame
  };
  const Case cases[] = {
      {D::A4Landscape, P::Millimetre, false, QRect(QPoint(60, 90), QPoint(891, 630))},
      {D::A4Landscape, P::Plain, false, QRect(QPoint(60, 90), QPoint(891, 630))},
      {D::A4Landscape, 15, false, QRect(QPoint(60, 90), QPoint(891, 630))},
      {D::A4Portrait, P::Isometric, false, QRect(QPoint(90, 60), QPoint(630, 891))},
      {D::A4PortraitThreeView, P::BlankDrawingSheet, false, QRect(QPoint(90, 60), QPoint(630, 891))},
      {D::A3LandscapeBlank, P::BlankDrawingSheet, false, QRect(QPoint(90, 60), QPoint(1260, 891))},
      {D::A4Landscape, P::Squared, false, QRect()},
      {D::A4Portrait, P::LinedClass1, false, QRect()},
      {D::A4Portrait, P::LinedClass4, false, QRect()},
      {D::Script, P::Plain, false, QRect()},
      {D::A4Landscape, P::Millimetre, true, QRect()},
  };
  for (const Case &c : cases) {
    Check(Item::HideTitleBlockAndFrame, c.HideFrame);
    Render(c.Type, c.Style);
    EXPECT_FALSE(runtime::IsDrawing()) << "the frame ends the render's drawing";
    const QString name =
        QStringLiteral("type %1 style %2 hidden %3").arg(c.Type).arg(c.Style).arg(c.HideFrame);
    if (c.Frame.isNull()) {
      EXPECT_EQ(Count(Canvas().rect(), kBlack), 0) << name.toStdString();
      continue;
    }
    const QRect &f = c.Frame;
    const int midX = (f.left() + f.right()) / 2;
    const int midY = (f.top() + f.bottom()) / 2;
    // each side is three pixels thick, centred on its line
    for (const int y : {f.top(), f.bottom()}) {
      EXPECT_EQ(RowsOf(kBlack, midX, y - 3, y + 3), (std::vector<int>{y - 1, y, y + 1}))
          << name.toStdString();
    }
    for (const int x : {f.left(), f.right()}) {
      EXPECT_EQ(ColumnsOf(kBlack, midY, x - 3, x + 3), (std::vector<int>{x - 1, x, x + 1}))
          << name.toStdString();
    }
    for (const QPoint corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
      EXPECT_EQ(Pixel(corner.x(), corner.y()), kBlack) << name.toStdString();
    }
  }
}

TEST_F(SheetFrameTest, RubberBandSpansPressAndMousePointsInEitherDirection) {
  struct Case {
    QPointF Press, Mouse;
  };
  const Case cases[] = {{{300, 200}, {400, 260}}, {{400, 260}, {300, 200}}};
  for (const Case &c : cases) {
    Render(D::A4Landscape, P::Squared,
           sheets::RubberBand{.FromX = static_cast<float>(c.Press.x()),
                              .FromY = static_cast<float>(c.Press.y()),
                              .ToX = static_cast<float>(c.Mouse.x()),
                              .ToY = static_cast<float>(c.Mouse.y())});
    // an outline between the two points, nothing inside
    QRect inked;
    for (int y = 0; y < Canvas().height(); ++y) {
      for (const int x : ColumnsOf(kMagenta, y, 0, Canvas().width() - 1)) {
        inked |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_LE(std::abs(inked.left() - 300), 1) << c.Press.x();
    EXPECT_LE(std::abs(inked.right() - 400), 1) << c.Press.x();
    EXPECT_LE(std::abs(inked.top() - 200), 1) << c.Press.x();
    EXPECT_LE(std::abs(inked.bottom() - 260), 1) << c.Press.x();
    EXPECT_EQ(Count(inked.adjusted(2, 2, -2, -2), kMagenta), 0);
    EXPECT_EQ(Pixel(350, inked.top()), kMagenta);
    EXPECT_EQ(Pixel(inked.left(), 230), kMagenta);
  }
  // no band handed in: none drawn
  Render(D::A4Landscape, P::Squared);
  EXPECT_EQ(Count(Canvas().rect(), kMagenta), 0);
}

} // namespace

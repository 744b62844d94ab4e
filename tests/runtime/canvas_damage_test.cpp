// Where a canvas was drawn on: every pixel any drawing changes lies in the rectangles the
// canvas reports afterwards, and a picture changed behind the drawing layer's back reports
// itself whole.
#include "runtime/canvas_backing.h"
#include "runtime/circle_stamp.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "runtime/vector_drawing.h"

#include <QRegion>
#include <cmath>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

constexpr int kDamagedCanvas = 5125;
constexpr int kDamagePicture = 5126;
constexpr QSize kDamagedCanvasSize(120, 90);
constexpr runtime::Colour kDamageRed = 0xFF0000FFu;
// Colours are 0xAABBGGRR, so this blue is half transparent; a stamp in it has to blend when the
// alpha mode is on.
constexpr runtime::Colour kDamageBlue = 0x80FF0000u;

// One drawing of the first test. Vector tells which kind of output is opened before Draw runs;
// Draw itself neither opens nor closes one.
struct DamagingDrawing {
  const char *Name;
  bool Vector;
  std::function<void()> Draw;
};

void StrokeThickZigzag() {
  runtime::SetVectorColour(0, 0, 255, 255);
  // At (60, 62) the two legs meet at about 81 degrees, so a mitre reaches 4.5 / sin(40.4°), about
  // 6.9 pixels, from the corner. A report that allowed just half the width of 9 would miss its
  // tip.
  runtime::MovePathPen(35, 30);
  runtime::AppendPathLine(60, 62);
  runtime::AppendPathLine(85, 35); // a sharp mitred corner reaches beyond half the width
  runtime::StrokeCurrentPath(9);
}

// The entries run in this order on one canvas that is not cleared between them. A new entry must
// therefore change pixels as its predecessors left them, or the test says that it drew nothing.
const DamagingDrawing kDamagingDrawings[] = {
    {"slanted line", false, [] { runtime::DrawLineBetween(90, 10, 30, 60, kDamageRed); }},
    {"line running off the canvas", false, [] { runtime::DrawLineBetween(-40, 5, 70, 200, kDamageRed); }},
    {"box with negative size", false, [] { runtime::DrawBox(50, 40, -20, -15, kDamageRed); }},
    {"outlined box", false,
     [] {
       // The mode set here does not reach the next entry, because the test puts the default back
       // after Draw.
       runtime::SetDrawingMode(runtime::DrawingModeOutlined);
       runtime::DrawBox(10, 10, 60, 30, kDamageRed);
     }},
    {"disc", false, [] { runtime::DrawCircle(60, 45, 17, kDamageRed); }},
    {"ellipse", false, [] { runtime::DrawEllipse(60, 45, 30, 8, kDamageRed); }},
    {"point", false, [] { runtime::Plot(7, 80, kDamageRed); }},
    {"flood fill", false,
     [] {
       runtime::DrawBox(30, 30, 20, 20, kDamageRed);
       runtime::FloodFillArea(5, 5, -1, kDamageBlue);
     }},
    {"stamped circles", false,
     [] {
       // The stamp is a local object, so it is gone before the test closes the output and asks for
       // the damage.
       runtime::CircleStamp stamp(4, kDamageRed);
       stamp.StampAt(15, 15);
       stamp.StampRow(40, 80, 60);
       stamp.StampColumn(100, 10, 70);
     }},
    {"text", false, [] { runtime::DrawTextAt(20, 30, QStringLiteral("Wäg 12"), kDamageRed, 0xFFFFFF00u); }},
    {"turned text", false,
     [] { runtime::DrawRotatedTextAt(60, 50, QStringLiteral("Länge"), 35, kDamageRed); }},
    {"blended picture", false,
     [] {
       runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
       runtime::DrawImageAt(runtime::GetImageHandle(kDamagePicture), 70, 60, 30, 20);
     }},
    {"vector stroke", true, StrokeThickZigzag},
    {"dashed vector line", true,
     [] {
       runtime::SetVectorColour(255, 0, 0, 255);
       runtime::MovePathPen(10, 80);
       runtime::AppendPathLine(110, 20);
       runtime::StrokePathDashed(4, {8, 4, 0, 4});
     }},
    {"filled vector circle", true,
     [] {
       runtime::SetVectorColour(0, 128, 0, 200);
       runtime::AppendPathCircle(30, 60, 14);
       runtime::FillCurrentPath();
     }},
};

// Starts a test with a blank canvas whose damage record is empty, and with a small translucent
// picture for drawings that blend.
class CanvasDamage : public ::testing::Test {
protected:
  void SetUp() override {
    runtime::ResizeCanvasBacking(kDamagedCanvas, kDamagedCanvasSize);
    runtime::MakeImage(kDamagePicture, 8, 8, runtime::kImageDepth32);
    // Partly transparent, so that drawing it in alpha mode mixes with the canvas.
    runtime::GetImageHandle(kDamagePicture)->fill(qRgba(0, 200, 0, 0x90));
    runtime::TakeCanvasDamage(kDamagedCanvas); // a new picture reports itself whole once
  }
  void TearDown() override {
    // An assertion may leave a test while an output is open; both kinds are ended before the
    // picture and the canvas they could refer to are released.
    runtime::EndDrawing();
    runtime::EndVectorDrawing();
    runtime::DisposeImage(kDamagePicture);
    runtime::ReleaseCanvasBacking(kDamagedCanvas);
  }
  static const QImage &Canvas() { return *runtime::CanvasBackingImage(kDamagedCanvas); }
  // Joins the reported rectangles into one region. Asking takes the record away, so a second call
  // returns what was drawn since the first, and a test must keep the result if it needs it twice.
  static QRegion Damage() {
    QRegion region;
    for (const QRect &rect : runtime::TakeCanvasDamage(kDamagedCanvas)) {
      region += rect;
    }
    return region;
  }
};

TEST_F(CanvasDamage, EveryPixelADrawingChangesLiesInTheReportedRectangles) {
  for (const DamagingDrawing &c : kDamagingDrawings) {
    // A deep copy, since the drawing writes into the canvas picture itself.
    const QImage before = Canvas().copy();
    const runtime::DrawTarget target = runtime::GetCanvasDrawTarget(kDamagedCanvas);
    ASSERT_TRUE(c.Vector ? runtime::BeginVectorDrawing(target) : runtime::BeginDrawing(target)) << c.Name;
    c.Draw();
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    c.Vector ? runtime::EndVectorDrawing() : runtime::EndDrawing();
    const QRegion damage = Damage();
    // Counted so that the test cannot pass on a drawing that changed nothing and therefore had
    // nothing to report.
    int changed = 0;
    for (int y = 0; y < kDamagedCanvasSize.height(); ++y) {
      for (int x = 0; x < kDamagedCanvasSize.width(); ++x) {
        if (Canvas().pixel(x, y) != before.pixel(x, y)) {
          ++changed;
          // Stops at the first unreported pixel; a whole missing area would otherwise print a
          // failure for each of its pixels.
          ASSERT_TRUE(damage.contains(QPoint(x, y)))
              << c.Name << ": " << x << "," << y << " changed unreported";
        }
      }
    }
    EXPECT_GT(changed, 0) << c.Name << " drew nothing";
    if (c.Name != std::string_view("flood fill")) { // it fills the whole white canvas
      // Covering every change would be easy by reporting the full 120 x 90 pixels each time, so
      // the bounding box must also stay smaller than that.
      EXPECT_LT(damage.boundingRect().width() * damage.boundingRect().height(),
                kDamagedCanvasSize.width() * kDamagedCanvasSize.height())
          << c.Name << " reported the whole canvas";
    }
  }
}

TEST_F(CanvasDamage, AnOutputStillOpenHandsOverWhatItDrewAndNothingDrawnReportsNothing) {
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
  runtime::DrawBox(5, 6, 3, 2, kDamageRed);
  // Asked before EndDrawing: the open output's share is already in the answer, and for a box it is
  // exactly the box. Ending the output afterwards must not report it a second time.
  EXPECT_EQ(Damage(), QRegion(5, 6, 3, 2));
  runtime::EndDrawing();
  EXPECT_TRUE(Damage().isEmpty()) << "taken once";
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
  runtime::EndDrawing();
  EXPECT_TRUE(Damage().isEmpty());
}

TEST_F(CanvasDamage, APictureChangedOutsideTheDrawingLayerOrMadeAnewReportsItselfWhole) {
  const QRegion whole(QRect(QPoint(0, 0), kDamagedCanvasSize));
  // Writes to the QImage directly, which the drawing calls know nothing of. Where it changed
  // cannot be told, so the whole picture is reported.
  runtime::CanvasBackingImage(kDamagedCanvas)->setPixel(3, 3, qRgb(1, 2, 3));
  EXPECT_EQ(Damage(), whole) << "asked with no output open";
  runtime::CanvasBackingImage(kDamagedCanvas)->setPixel(4, 3, qRgb(1, 2, 3));
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
  // The plotted pixel alone would be a report of one pixel at (0, 0). The change at (4, 3) made
  // before the output was opened must not get lost behind it.
  runtime::Plot(0, 0, kDamageRed);
  runtime::EndDrawing();
  EXPECT_EQ(Damage(), whole) << "a drawing after the change";
  runtime::ResizeCanvasBacking(kDamagedCanvas, kDamagedCanvasSize + QSize(10, 0));
  EXPECT_EQ(Damage(), QRegion(QRect(QPoint(0, 0), kDamagedCanvasSize + QSize(10, 0))));
}

// A part left behind is handed to the refresh handler when it is to be shown or the picture
// is read whole; a part up to date, a drawing under way or a picture made anew hand nothing.
TEST_F(CanvasDamage, APartLeftBehindIsBroughtUpToDateOnlyWhenAskedForAndNoDrawingIsUnderWay) {
  std::vector<QRect> asked;
  // The handler notes what it was asked for and takes that area off the stale region itself. Its
  // own call for a refresh must not lead back into it, or the list would hold the area twice.
  runtime::SetCanvasRefreshHandler(kDamagedCanvas, [&asked](const QRect &area) {
    asked.push_back(area);
    runtime::SetCanvasStaleRegion(kDamagedCanvas, runtime::GetCanvasStaleRegion(kDamagedCanvas) - area);
    runtime::RefreshStaleCanvas(kDamagedCanvas, area); // not again while it runs
  });
  // The region given reaches to column 259 and row 199; cut to the 120 x 90 picture it is 60
  // columns by 90 rows.
  runtime::SetCanvasStaleRegion(kDamagedCanvas, QRegion(60, 0, 200, 200));
  EXPECT_EQ(runtime::GetCanvasStaleRegion(kDamagedCanvas), QRegion(60, 0, 60, 90)) << "within the picture";
  runtime::RefreshStaleCanvas(kDamagedCanvas, QRect(0, 0, 50, 90));
  EXPECT_TRUE(asked.empty()) << "up to date there";
  // The drawing under way is on another picture, not on this canvas, and still holds the refresh
  // back.
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(kDamagePicture)));
  runtime::RefreshStaleCanvas(kDamagedCanvas, QRect(50, 0, 20, 20));
  runtime::EndDrawing();
  EXPECT_TRUE(asked.empty()) << "a drawing was under way";
  // Columns 50 to 69 overlap the stale part from 60 on. The handler gets the area as asked for,
  // including the ten columns that were up to date.
  runtime::RefreshStaleCanvas(kDamagedCanvas, QRect(50, 0, 20, 20));
  EXPECT_EQ(asked, (std::vector<QRect>{QRect(50, 0, 20, 20)}));
  // Most of the stale region is still left after the small refresh, so reading the whole picture
  // asks the handler once more, this time for its full size.
  EXPECT_EQ(runtime::CanvasPictureUpToDate(kDamagedCanvas), runtime::CanvasBackingImage(kDamagedCanvas));
  EXPECT_EQ(asked.back(), QRect(QPoint(0, 0), kDamagedCanvasSize)) << "read whole";
  runtime::SetCanvasStaleRegion(kDamagedCanvas, QRegion(0, 0, 10, 10));
  runtime::ResizeCanvasBacking(kDamagedCanvas, kDamagedCanvasSize + QSize(10, 0));
  EXPECT_TRUE(runtime::GetCanvasStaleRegion(kDamagedCanvas).isEmpty()) << "a new picture";
  // The handler holds a reference to the local vector, so it is taken off before the vector goes
  // out of scope.
  runtime::SetCanvasRefreshHandler(kDamagedCanvas, {});
}

// Strokes of stamped circles: with spans kept, each reports the row spans it wrote.
struct SpannedStroke {
  const char *Name;
  std::function<void()> Draw;
  bool Thin; // a ring or a slanted stroke: far fewer pixels than its rectangles
};

// A ring of stamps around (60, 45), as an arc's chords leave it.
void StampRing(runtime::CircleStamp &stamp, int radius) {
  // On the largest ring used, radius 55, a step is 2π · 55 / 720, about 0.48 pixels. Neighbouring
  // centres thus differ by at most one pixel per axis after rounding and the ring has no gaps;
  // many centres are stamped more than once.
  constexpr int kSteps = 720;
  constexpr double kTurn = 6.283185307179586;
  for (int i = 0; i < kSteps; ++i) {
    const double angle = kTurn * i / kSteps;
    stamp.StampAt(60 + static_cast<int>(std::lround(radius * std::cos(angle))),
                  45 + static_cast<int>(std::lround(radius * std::sin(angle))));
  }
}

// The ring of radius 55 around (60, 45) spans rows -10 to 100 while the canvas has rows 0 to 89,
// so its spans must be cut to the picture.
const SpannedStroke kSpannedStrokes[] = {
    {"thin ring",
     [] {
       runtime::CircleStamp stamp(1, kDamageRed);
       StampRing(stamp, 35);
     },
     true},
    {"ring running off the canvas",
     [] {
       runtime::CircleStamp stamp(2, kDamageRed);
       StampRing(stamp, 55);
     },
     true},
    {"stamped row, column and rows filled",
     [] {
       runtime::CircleStamp stamp(3, kDamageRed);
       stamp.StampRow(10, 70, 12);
       stamp.StampColumn(100, 20, 80);
       for (int row = 30; row < 80; ++row) {
         stamp.FillRow(row, row - 10, row - 8);
       }
     },
     false},
    {"stamps flushed twice",
     [] {
       runtime::CircleStamp stamp(1, kDamageRed);
       stamp.StampAt(10, 10);
       // Splits the stroke: what was stamped before this call and the ring stamped after it must
       // both be covered by the record.
       stamp.Flush();
       StampRing(stamp, 20);
     },
     true},
    {"slanted stroke",
     [] {
       runtime::CircleStamp stamp(2, kDamageRed);
       for (int x = 5; x <= 115; ++x) {
         // Runs from (5, 82) to (115, 2): integer division gives 5 · 80 / 110 = 3 and 115 · 80 /
         // 110 = 83.
         stamp.StampAt(x, 85 - x * 80 / 110);
       }
     },
     true},
};

// A record that keeps spans takes the spans a stroke wrote: every pixel it changed lies in
// them (or in a rectangle reported without spans), each span lies in its rectangle, and a
// ring or slanted stroke holds far fewer pixels than its rectangles.
TEST_F(CanvasDamage, KeptSpansOfAStrokeCoverEveryPixelItChanged) {
  for (const SpannedStroke &c : kSpannedStrokes) {
    SCOPED_TRACE(c.Name);
    const QImage before = Canvas().copy();
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
    // The white fill that ended the previous round went past the drawing layer and would be
    // reported as the whole canvas. It is taken off the record here, before the stroke.
    runtime::TakeCanvasDamage(kDamagedCanvas);
    // Holds for the output that is open now, so it has to come after BeginDrawing and before the
    // stroke.
    runtime::KeepOutputDamageSpans(true);
    c.Draw();
    const std::vector<QRect> rects = runtime::GetOutputDamage();
    QRegion written;
    // Pixel counts for the Thin check: spanned adds up the spans, or the full rectangle where
    // there are none, and whole adds up the rectangles.
    qint64 spanned = 0;
    qint64 whole = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      whole += static_cast<qint64>(rects[i].width()) * rects[i].height();
      const auto spans = runtime::GetOutputDamageSpans(i);
      if (!spans) {
        written += rects[i];
        spanned += static_cast<qint64>(rects[i].width()) * rects[i].height();
        continue;
      }
      for (const runtime::RowSpan &span : *spans) {
        // A QRect made from two points includes both, so First and Last belong to the span and its
        // width is Last - First + 1.
        const QRect part(QPoint(span.First, span.Row), QPoint(span.Last, span.Row));
        EXPECT_TRUE(rects[i].contains(part)) << span.Row << ": " << span.First << "-" << span.Last;
        written += part;
        spanned += part.width();
      }
    }
    runtime::EndDrawing();
    int changed = 0;
    for (int y = 0; y < kDamagedCanvasSize.height(); ++y) {
      for (int x = 0; x < kDamagedCanvasSize.width(); ++x) {
        if (Canvas().pixel(x, y) != before.pixel(x, y)) {
          ++changed;
          ASSERT_TRUE(written.contains(QPoint(x, y))) << x << "," << y << " changed outside the spans";
        }
      }
    }
    EXPECT_GT(changed, 0) << "drew nothing";
    if (c.Thin) {
      EXPECT_LT(spanned * 2, whole) << spanned << " pixels in spans, " << whole << " in rectangles";
    }
    // The strokes of the list share one red. Without a blank canvas, pixels an earlier stroke had
    // already reddened would not count as changed.
    runtime::CanvasBackingImage(kDamagedCanvas)->fill(Qt::white);
  }
}

// Spans are kept only when asked for and only for strokes that write each span once: a
// blending stamp and a record merged past its limit report their rectangles whole.
TEST_F(CanvasDamage, WithoutKeptSpansOrPastTheRecordsLimitRectanglesCountWhole) {
  // Tells whether at least one rectangle of the open output has spans.
  const auto spansReported = [] {
    for (std::size_t i = 0; i < runtime::GetOutputDamage().size(); ++i) {
      if (runtime::GetOutputDamageSpans(i)) {
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
  {
    // The inner block ends the stamp's life before the record is read; the blocks below do the
    // same.
    runtime::CircleStamp stamp(1, kDamageRed);
    StampRing(stamp, 20);
  }
  EXPECT_FALSE(spansReported()) << "not asked for";
  runtime::TakeCanvasDamage(kDamagedCanvas);
  runtime::KeepOutputDamageSpans(true);
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  {
    runtime::CircleStamp stamp(1, kDamageBlue);
    StampRing(stamp, 20);
  }
  EXPECT_FALSE(spansReported()) << "a blending stamp";
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  {
    runtime::CircleStamp stamp(1, kDamageRed);
    StampRing(stamp, 20);
  }
  // The record still holds what the blending ring left, which has no spans; one rectangle with
  // spans is enough here.
  EXPECT_TRUE(spansReported()) << "a stamp that writes each span once";
  // Far more rectangles than the record holds: it merges them into one, first in the record,
  // which counts whole.
  runtime::TakeCanvasDamage(kDamagedCanvas);
  constexpr int kManyStrokes = 300;
  for (int i = 0; i < kManyStrokes; ++i) {
    runtime::CircleStamp stamp(1, kDamageRed);
    // Columns repeat after 120 and rows after 90, so a position returns after 360 steps at the
    // earliest: the 300 stamps stand in different places.
    stamp.StampAt(i % kDamagedCanvasSize.width(), i % kDamagedCanvasSize.height());
  }
  ASSERT_LT(runtime::GetOutputDamage().size(), static_cast<std::size_t>(kManyStrokes));
  EXPECT_FALSE(runtime::GetOutputDamageSpans(0)) << "merged";
  runtime::EndDrawing();
  // Nothing asks for spans on this output. The request made for the previous one ended with it.
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kDamagedCanvas)));
  {
    runtime::CircleStamp stamp(1, kDamageRed);
    StampRing(stamp, 20);
  }
  EXPECT_FALSE(spansReported()) << "an output opened anew keeps none";
  runtime::EndDrawing();
}

} // namespace

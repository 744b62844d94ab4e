// Speed of the board's redraw against QPainter, in the same run:
// - the full render of a dense A4 landscape page of squared paper at zoom level 10 (the
//   ruling, 1,000 mixed lines of the line kinds, 100 arcs, 50 curves, 20 dimensions with
//   arrows and numbers) against QPainter drawing the same geometry directly on a picture
//   of the canvas size without anti-aliasing, with the same pen widths and dash patterns
//   and the same ruling lines;
// - a drag step of the board's own set square over the sheet in the quick mode (the set
//   square one pixel right or back left: what it covered shown from the page cache again,
//   its picture blended at its new place) against QPainter doing the same step: the
//   rectangle the set square covers before and after the step copied from the page cache,
//   the set square's picture blended over it.
// Every row checks what it drew: the page's ink, and QPainter's page against the board's
// (each side's ink within kNearPixels of the other's, as the two rasterizers put their
// pixels apart); the set square blended over the page cache where it stands after the last
// step. The two sides of each comparison run alternately, in rounds.
// The board canvas is a real canvas control in a window, as in the program, so the sheet
// painter paints the sheet and its ruling rather than making the canvas.
// At the end the ratios (our time / the baseline's) are printed.
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "paper/drawing_area.h"
#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "runtime/canvas_backing.h"
#include "runtime/colours.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/data_model.h"
#include "shell/numbers.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kZoomLevel = 10;
// Where the set square stands on the canvas while it is dragged.
constexpr float kSetSquareX = 600;
constexpr float kSetSquareY = 400;
// Fewer pixels of ink than this on the canvas means the dense page was not drawn (either
// side draws several times as many).
constexpr qint64 kLeastInkPixels = 50000;
// How far a blended channel may lie from the exact blend (the two sides round apart).
constexpr int kBlendTolerance = 2;
// The two rasterizers put a line's pixels up to this far apart; more than kMostUnmatchedInk
// of either page's ink farther from the other page's ink means another picture.
constexpr int kNearPixels = 2;
constexpr double kMostUnmatchedInk = 0.05;
constexpr int kOpaque = 255;

void SetUpBoard() {
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  benchsupport::OpenBenchBoard(shell::PaperStyleCodes::Squared, kZoomLevel);
  benchsupport::BuildDensePage();
  board::RefreshBoardFull();
}

void CheckInk(benchmark::State &state, const QImage &drawn) {
  const qint64 ink = benchsupport::DensePageInkPixels(drawn);
  state.counters["ink_pixels"] = static_cast<double>(ink);
  if (ink < kLeastInkPixels) {
    state.SkipWithError(qPrintable(QStringLiteral("the page was drawn with %1 pixels of ink").arg(ink)));
  }
}

// The board's full render of the page, made once: what QPainter's page is held against.
const QImage &BoardPage() {
  static const QImage page = [] {
    SetUpBoard();
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
    return runtime::CanvasBackingImage(kCanvas)->convertToFormat(QImage::Format_RGB32);
  }();
  return page;
}

void BM_BoardFullRender(benchmark::State &state) {
  SetUpBoard();
  for (auto _ : state) {
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  CheckInk(state, *runtime::CanvasBackingImage(kCanvas));
}

// The same geometry with QPainter: same widths, the same dash patterns in pixels.
void BM_QPainterSamePage(benchmark::State &state) {
  SetUpBoard();
  QImage image(runtime::CanvasBackingImage(kCanvas)->size(), QImage::Format_RGB32);
  const double zoom = shell::Globals.ZoomFactor;
  const double cell = shell::Globals.CellPixels;
  const QColor ink = runtime::ColourToQColor(static_cast<runtime::Colour>(benchsupport::kDensePageInk));
  const auto pen = [&ink](double width, const QList<qreal> &pattern) {
    QPen p(ink);
    p.setWidthF(width);
    if (!pattern.isEmpty()) {
      QList<qreal> scaled;
      for (const qreal length : pattern) {
        scaled << (length == 0 ? 0.01 : length / width);
      }
      p.setDashPattern(scaled);
    }
    return p;
  };
  const QPen thin = pen(1, {});
  const QPen broad = pen(2, {});
  const QPen dashed = pen(2, {10, 5});
  const QPen dashDot = pen(2, {10, 5, 0, 5});
  const QPen dashDotDot = pen(2, {10, 5, 0, 5, 0, 5});
  // The squared paper: one-pixel lines a cell apart over the drawing area.
  const sheets::SheetDrawingArea area = sheets::ComputeDrawingArea(
      board::BoardDrawStyle(), shell::Globals.DocumentType, shell::Globals.PaperStyle);
  const int step = sheets::Px(cell);
  const int left = sheets::Px(area.Left);
  const int top = sheets::Px(area.Top);
  // The canvas has no alpha: the ruling colour's alpha byte does not count there.
  const QPen ruling(QColor::fromRgb(runtime::ColourToQRgb(sheets::kPaleYellow) | 0xFF000000u), 1);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ruling);
    for (int k = 0; k * step <= area.Width; ++k) {
      const int x = sheets::Px(area.Left + k * step);
      painter.drawLine(x, top, x, top + area.Height - 1);
    }
    for (int k = 0; k * step <= area.Height; ++k) {
      const int y = sheets::Px(area.Top + k * step);
      painter.drawLine(left, y, left + area.Width - 1, y);
    }
    painter.setClipRect(QRect(60 * zoom, 90 * zoom, 831 * zoom, 540 * zoom));
    for (const shell::DrawingObject &o : shell::ObjectList) {
      const QPointF p1(o.X1 * zoom, o.Y1 * zoom);
      const QPointF p2(o.X2 * zoom, o.Y2 * zoom);
      switch (o.Kind) {
      case K::ThinLine:
      case K::MarkerGuideLine:
      case K::SetSquareGuideLine:
        painter.setPen(thin);
        painter.drawLine(p1, p2);
        break;
      case K::WideSolidLine:
        painter.setPen(broad);
        painter.drawLine(p1, p2);
        break;
      case K::WideDashedLine:
        painter.setPen(dashed);
        painter.drawLine(p1, p2);
        break;
      case K::WideDashDotLine:
        painter.setPen(dashDot);
        painter.drawLine(p1, p2);
        break;
      case K::WideDashDoubleDotLine:
        painter.setPen(dashDotDot);
        painter.drawLine(p1, p2);
        break;
      case K::ThinArc:
      case K::WideArc: {
        painter.setPen(o.Kind == K::ThinArc ? thin : broad);
        const double r = (o.X3 - o.X1) * zoom;
        painter.drawArc(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r), 0, static_cast<int>(o.Y2 * 16));
        break;
      }
      case K::ThinCurve:
      case K::WideCurve: {
        painter.setPen(o.Kind == K::ThinCurve ? thin : broad);
        QPainterPath path(QPointF(o.X3 * zoom, o.Y3 * zoom));
        path.cubicTo(p1, p2, QPointF(o.X4 * zoom, o.Y4 * zoom));
        painter.drawPath(path);
        break;
      }
      case K::HorizontalDimensionLine: {
        painter.setPen(thin);
        painter.setBrush(ink);
        painter.drawLine(p1, p2);
        const double m = cell / 5;
        painter.drawPolygon(QPolygonF({p1, p1 + QPointF(cell, -m), p1 + QPointF(cell, m)}));
        painter.drawPolygon(QPolygonF({p2, p2 + QPointF(-cell, -m), p2 + QPointF(-cell, m)}));
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case K::DimensionNumber:
        painter.drawText(p2, o.Text);
        break;
      default:
        break;
      }
    }
  }
  CheckInk(state, image);
  const double unmatched =
      benchsupport::UnmatchedInk(image, BoardPage(), kNearPixels, benchsupport::DensePageInkRgb());
  state.counters["unmatched_ink"] = unmatched;
  if (unmatched > kMostUnmatchedInk) {
    state.SkipWithError(qPrintable(
        QStringLiteral("QPainter's page is not the board's: %1 of the ink lies apart").arg(unmatched)));
  }
}

// The board's own set square (made with the instrument pictures at this zoom level), taken
// onto the canvas as the set-square tool does.
shell::BoardSprite &BoardSetSquare() {
  shell::BoardSprite *sprite =
      shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::SetSquare);
  if (sprite == nullptr) {
    std::fprintf(stderr, "the board has no set square\n");
    std::abort();
  }
  return *sprite;
}

int ChannelOff(int drawn, int expected) {
  return drawn > expected ? drawn - expected : expected - drawn;
}

// The pixels within the picture's rectangle at `at`, widened by the step, where `canvas`
// does not show the page cache with the picture blended over it (a channel more than
// kBlendTolerance off the exact blend), but for the pixel `drawnOver`.
qint64 PixelsOffTheStep(const QImage &canvas, const QImage &cache, const QImage &picture, QPoint at,
                        QPoint drawnOver) {
  const QImage sprite = picture.convertToFormat(QImage::Format_ARGB32);
  const QRect checked = QRect(at, sprite.size()).adjusted(-1, 0, 1, 0) & canvas.rect();
  qint64 off = 0;
  for (int y = checked.top(); y <= checked.bottom(); ++y) {
    for (int x = checked.left(); x <= checked.right(); ++x) {
      if (QPoint(x, y) == drawnOver) {
        continue;
      }
      const QRgb under = cache.pixel(x, y);
      const QPoint inSprite = QPoint(x, y) - at;
      const QRgb over = sprite.rect().contains(inSprite) ? sprite.pixel(inSprite) : 0;
      const int alpha = qAlpha(over);
      const auto blend = [alpha](int top, int bottom) {
        return (top * alpha + bottom * (kOpaque - alpha) + kOpaque / 2) / kOpaque;
      };
      const QRgb shown = canvas.pixel(x, y);
      if (ChannelOff(qRed(shown), blend(qRed(over), qRed(under))) > kBlendTolerance ||
          ChannelOff(qGreen(shown), blend(qGreen(over), qGreen(under))) > kBlendTolerance ||
          ChannelOff(qBlue(shown), blend(qBlue(over), qBlue(under))) > kBlendTolerance) {
        ++off;
      }
    }
  }
  return off;
}

void CheckSetSquareStep(benchmark::State &state, const QImage &canvas, QPoint at) {
  const QImage &cache = *runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  const QImage &picture = *runtime::GetImageHandle(BoardSetSquare().Image);
  // The set square's preview line starts at its centre, a quarter sheet width right of and
  // below its corner; without the tool's length field on this board it is that one pixel.
  const float quarter = shell::Globals.SheetWidth / 4;
  const QPoint centre(runtime::RoundToInteger(static_cast<float>(at.x()) + quarter),
                      runtime::RoundToInteger(static_cast<float>(at.y()) + quarter));
  if (const qint64 off = PixelsOffTheStep(canvas, cache, picture, at, centre); off > 0) {
    state.SkipWithError(
        qPrintable(QStringLiteral("%1 pixels do not show the set square blended over the page").arg(off)));
  }
}

// The set square's place in the step after `step` steps: one pixel right, back left, ...
QPoint SetSquareStepPlace(int step) {
  return {static_cast<int>(kSetSquareX) + step % 2, static_cast<int>(kSetSquareY)};
}

// Each iteration is one drag step: the set square one pixel right or back left, and the
// quick redraw.
void BM_QuickModeWithSetSquare(benchmark::State &state) {
  SetUpBoard();
  shell::BoardSprite &setSquare = BoardSetSquare();
  setSquare.X = kSetSquareX;
  setSquare.Y = kSetSquareY;
  shell::Globals.WorkMode = shell::WorkModeCodes::SetSquare;
  shell::Globals.ActiveSpriteName = shell::BoardItemNames::SetSquare.toString();
  int step = 0;
  for (auto _ : state) {
    setSquare.X = static_cast<float>(SetSquareStepPlace(step++).x());
    shell::Globals.QuickRedraw = 1;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  shell::Globals.WorkMode = shell::WorkModeCodes::Idle;
  CheckSetSquareStep(state, *runtime::CanvasBackingImage(kCanvas),
                     QPoint(runtime::RoundToInteger(setSquare.X), runtime::RoundToInteger(setSquare.Y)));
}

// The same step with QPainter on a picture of the canvas showing the page cache and the
// set square where the board's step begins: the rectangle the set square covered and
// covers now copied from the page cache, its picture blended at its new place.
void BM_QPainterSetSquareStep(benchmark::State &state) {
  SetUpBoard();
  const QImage &cache = *runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  const QImage &picture = *runtime::GetImageHandle(BoardSetSquare().Image);
  QImage canvas = cache.convertToFormat(QImage::Format_RGB32);
  QPoint at = SetSquareStepPlace(0);
  {
    QPainter painter(&canvas);
    painter.drawImage(at, picture);
  }
  int step = 0;
  for (auto _ : state) {
    const QPoint to = SetSquareStepPlace(step++);
    const QRect behind = QRect(at, picture.size()) | QRect(to, picture.size());
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(behind.topLeft(), cache, behind);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(to, picture);
    at = to;
  }
  CheckSetSquareStep(state, canvas, at);
}

// QPainter hands large blits and fills to Qt's pool of worker threads; the time of the
// process, not of the benchmark's own thread, is the work each side does.
BENCHMARK(BM_BoardFullRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterSamePage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QuickModeWithSetSquare)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterSetSquareStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / baseline: full render %s (target <= 2), set-square drag step in the quick mode / QPainter "
      "restoring and blending its rectangle %s (target <= 2)\n",
      reporter.TimeRatioText("BM_BoardFullRender/process_time", "BM_QPainterSamePage/process_time").c_str(),
      reporter
          .TimeRatioText("BM_QuickModeWithSetSquare/process_time", "BM_QPainterSetSquareStep/process_time")
          .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunPairsInRounds(
      argc, argv,
      {{"BM_BoardFullRender/process_time", "BM_QPainterSamePage/process_time"},
       {"BM_QuickModeWithSetSquare/process_time", "BM_QPainterSetSquareStep/process_time"}},
      PrintSummary);
}

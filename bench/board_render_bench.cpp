// Speed of the board's redraw against QPainter, in the same run:
// - the full render of a dense A4 landscape page of squared paper at zoom level 10 (the
//   ruling, 1,000 mixed lines of the line kinds, 100 arcs, 50 curves, 20 dimensions with
//   arrows and numbers) against QPainter drawing the same geometry directly on a picture
//   of the canvas size without anti-aliasing, with the same pen widths and dash patterns
//   and the same ruling lines;
// - the quick mode with the board's own set square dragged over the sheet (one step: the
//   page cache and the set-square picture) against one plain blit of the page cache.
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
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/data_model.h"
#include "shell/numbers.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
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

void BM_BoardFullRender(benchmark::State &state) {
  SetUpBoard();
  for (auto _ : state) {
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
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
  benchmark::DoNotOptimize(image.constBits());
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
    setSquare.X = kSetSquareX + static_cast<float>(step++ % 2);
    shell::Globals.QuickRedraw = 1;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  shell::Globals.WorkMode = shell::WorkModeCodes::Idle;
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
}

void BM_PageCacheBlit(benchmark::State &state) {
  SetUpBoard();
  const QImage &cache = *runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  QImage image(runtime::CanvasBackingImage(kCanvas)->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, cache);
  }
  benchmark::DoNotOptimize(image.constBits());
}

// QPainter hands large blits and fills to Qt's pool of worker threads; the time of the
// process, not of the benchmark's own thread, is the work each side does.
BENCHMARK(BM_BoardFullRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterSamePage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QuickModeWithSetSquare)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PageCacheBlit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / baseline: full render %s (target <= 2), quick mode with set square %s (target <= 2)\n",
      reporter.TimeRatioText("BM_BoardFullRender/process_time", "BM_QPainterSamePage/process_time").c_str(),
      reporter.TimeRatioText("BM_QuickModeWithSetSquare/process_time", "BM_PageCacheBlit/process_time")
          .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

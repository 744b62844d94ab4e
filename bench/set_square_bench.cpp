// The set square drawn anew, as on every turn and after every mouse release while it is in
// use, at its largest: an A3 landscape sheet at zoom level 20.
// - RebuildSetSquareSprite against QPainter making a picture of the same size, clearing it
//   to transparent and drawing the same filled triangle, lines and dots; target: at most
//   2 x QPainter's time.
// At the end the ratio (our time / QPainter's time) is printed.
#include "bench/largest_sheet.h"
#include "bench/ratio_reporter.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/tool_sprites.h"
#include "shell/global_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using benchsupport::ClearSprites;
using benchsupport::UseLargestSheet;

constexpr double kAngle = 0; // the spin's text is read; none means 0

void BM_RebuildSetSquareSprite(benchmark::State &state) {
  UseLargestSheet();
  ClearSprites();
  board::BuildInstrumentImages();
  for (auto _ : state) {
    board::RebuildSetSquareSprite();
  }
  ClearSprites();
}

QPointF At(double c, double degrees, double distance) {
  const double a = degrees * std::numbers::pi / 180;
  return {c + std::cos(a) * distance, c - std::sin(a) * distance};
}

void BM_QPainterSetSquare(benchmark::State &state) {
  UseLargestSheet();
  const double sheetWidth = shell::Globals.SheetWidth;
  const int size = static_cast<int>(std::lround(sheetWidth / 2));
  const double c = sheetWidth / 4;
  const QPointF centre(c, c);
  const QPointF end1 = At(c, kAngle, c);
  const QPointF end2 = At(c, kAngle + 180, c);
  const QPointF apex = At(c, kAngle + 90, c);
  const QPolygonF triangle({end1, apex, end2});
  const double dot = 3 * shell::Globals.CellPixels / 5;
  const QColor red(0xFF, 0, 0);
  const QColor blue(0, 0, 0xFF);
  for (auto _ : state) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 0x15));
    painter.drawPolygon(triangle);
    painter.setPen(red);
    painter.drawLine(centre, end1);
    painter.drawLine(centre, end2);
    painter.drawLine(apex, end1);
    painter.drawLine(apex, end2);
    painter.drawLine(centre, apex);
    painter.setPen(blue);
    painter.drawLine(centre, At(c, kAngle + 135, sheetWidth / 6));
    painter.drawLine(centre, At(c, kAngle + 45, sheetWidth / 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0, 0, 0x6F));
    painter.drawEllipse(At(c, kAngle + 175, sheetWidth / 5), dot, dot);
    painter.setBrush(QColor(0, 0xFF, 0, 0x6F));
    painter.drawEllipse(At(c, kAngle + 5, sheetWidth / 5), dot, dot);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// QPainter hands large fills to Qt's pool of worker threads; the time of the process, not
// of the benchmark's own thread, is the work each side does.
BENCHMARK(BM_RebuildSetSquareSprite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterSetSquare)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / QPainter: set square rebuild %s (target <= 2)\n",
      reporter.TimeRatioText("BM_RebuildSetSquareSprite/process_time", "BM_QPainterSetSquare/process_time")
          .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

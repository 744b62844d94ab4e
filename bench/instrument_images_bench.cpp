// The instrument pictures at their largest: an A3 landscape sheet at zoom level 20.
// - RebuildGuideRulerSprite (run for every step of the guide-ruler angle spin) against
//   QPainter making a picture of the same size, clearing it to transparent and drawing
//   and filling the same quadrilateral; target: at most 2 x QPainter's time.
// - BuildInstrumentImages against QPainter making and filling the eighteen picture areas.
// At the end the ratios (our time / QPainter's time) and the memory the sprite pictures
// hold are printed.
#include "bench/largest_sheet.h"
#include "bench/ratio_reporter.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/tool_sprites.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/global_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

using benchsupport::ClearSprites;
using benchsupport::UseLargestSheet;

constexpr double kAngle = 30;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kBytesPerPixel = 4;

void BuildAll() {
  ClearSprites();
  board::BuildInstrumentImages();
}

void BM_RebuildGuideRulerSprite(benchmark::State &state) {
  UseLargestSheet();
  BuildAll();
  for (auto _ : state) {
    board::RebuildGuideRulerSprite();
  }
  ClearSprites();
}

void BM_QPainterGuideRuler(benchmark::State &state) {
  UseLargestSheet();
  BuildAll();
  const auto &ruler =
      *shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::RotatableGuideRuler);
  const int size = static_cast<int>(ruler.Width);
  ClearSprites();
  const double half = size / 2.0;
  const double a = kAngle * std::numbers::pi / 180;
  const double b = (kAngle + 90) * std::numbers::pi / 180;
  const double width = 2.0 * shell::Globals.CellPixels;
  const QPointF end1(half + std::cos(a) * half, half - std::sin(a) * half);
  const QPointF end2(half - std::cos(a) * half, half + std::sin(a) * half);
  const QPointF across(-std::cos(b) * width, std::sin(b) * width);
  const QPolygonF body({end1, end1 + across, end2 + across, end2});
  const QColor orange(0xFF, 0x7B, 0x00, 0x77);
  for (auto _ : state) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(orange);
    painter.setBrush(orange);
    painter.drawPolygon(body);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_BuildInstrumentImages(benchmark::State &state) {
  UseLargestSheet();
  for (auto _ : state) {
    BuildAll();
  }
}

void BM_QPainterEighteenAreas(benchmark::State &state) {
  UseLargestSheet();
  BuildAll();
  std::vector<QSize> sizes;
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    sizes.emplace_back(static_cast<int>(s.Width), static_cast<int>(s.Height));
  }
  ClearSprites();
  for (auto _ : state) {
    std::vector<QImage> pictures;
    for (const QSize size : sizes) {
      QImage &image = pictures.emplace_back(size, QImage::Format_ARGB32);
      QPainter painter(&image);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(image.rect(), QColor(0xFF, 0xFF, 0xFF, 0));
    }
    benchmark::DoNotOptimize(pictures.data());
  }
}

// QPainter hands large fills to Qt's pool of worker threads; the time of the process, not
// of the benchmark's own thread, is the work each side does.
BENCHMARK(BM_RebuildGuideRulerSprite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterGuideRuler)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BuildInstrumentImages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterEighteenAreas)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  UseLargestSheet();
  BuildAll();
  double bytes = 0;
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    bytes += static_cast<double>(runtime::GetImageWidth(s.Image)) * runtime::GetImageHeight(s.Image) *
             kBytesPerPixel;
  }
  std::printf(
      "time ours / QPainter: guide ruler rebuild %s (target <= 2), all instrument pictures %s\n",
      reporter.TimeRatioText("BM_RebuildGuideRulerSprite/process_time", "BM_QPainterGuideRuler/process_time")
          .c_str(),
      reporter.TimeRatioText("BM_BuildInstrumentImages/process_time", "BM_QPainterEighteenAreas/process_time")
          .c_str());
  std::printf("sprite pictures of an A3 sheet at zoom 20: %zu sprites, %.1f MB\n",
              shell::BoardSprites.items().size(), bytes / kMegabyte);
  ClearSprites();
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

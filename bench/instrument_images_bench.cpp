// The turnable guide ruler's picture at its largest (an A3 landscape sheet at zoom level 20),
// drawn at 30 degrees by the program (DrawTurnableGuideRuler, as every step of the
// guide-ruler angle spin draws it) against QPainter drawing and filling the same
// quadrilateral at the same angle into a picture of the same size. Both pictures are made
// once and cleared before each drawing without timing it: only the drawing is timed.
// Target: at most 2 x QPainter's time. At the end the ratio (our time / QPainter's time)
// and the memory all the sprite pictures hold are printed.
#include "bench/largest_sheet.h"
#include "bench/ratio_reporter.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/tool_sprites.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/global_state.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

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

// The pixels a drawing left not fully transparent: about the same on both sides when they
// draw the same shape.
std::int64_t InkPixels(const QImage &image) {
  std::int64_t count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    count += std::count_if(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
  }
  return count;
}

// The side of the turnable guide ruler's picture on the largest sheet.
int GuideRulerSize() {
  UseLargestSheet();
  BuildAll();
  const int size = static_cast<int>(
      shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::RotatableGuideRuler)->Width);
  ClearSprites();
  return size;
}

void BM_DrawGuideRuler(benchmark::State &state) {
  const int size = GuideRulerSize();
  const int image = runtime::MakeImage(runtime::kAnyNumber, size, size, runtime::kImageDepth32);
  QImage *picture = runtime::GetImageHandle(image);
  for (auto _ : state) {
    state.PauseTiming();
    picture->fill(Qt::transparent);
    state.ResumeTiming();
    // as the program opens the sprite's picture for drawing
    runtime::BeginDrawing(runtime::GetImageDrawTarget(image));
    runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
    board::DrawTurnableGuideRuler(size, static_cast<float>(kAngle), shell::Globals.CellPixels);
    runtime::EndDrawing();
    benchmark::DoNotOptimize(picture->constBits());
  }
  const std::int64_t ink = InkPixels(*picture);
  if (ink == 0) {
    state.SkipWithError("the guide ruler was not drawn");
  }
  state.counters["ink_pixels"] = static_cast<double>(ink);
  runtime::DisposeImage(image);
}

void BM_QPainterGuideRuler(benchmark::State &state) {
  const int size = GuideRulerSize();
  const double half = size / 2.0;
  const double a = kAngle * std::numbers::pi / 180;
  const double b = (kAngle + 90) * std::numbers::pi / 180;
  const double width = 2.0 * shell::Globals.CellPixels;
  const QPointF end1(half + std::cos(a) * half, half - std::sin(a) * half);
  const QPointF end2(half - std::cos(a) * half, half + std::sin(a) * half);
  const QPointF across(-std::cos(b) * width, std::sin(b) * width);
  const QPolygonF body({end1, end1 + across, end2 + across, end2});
  const QColor orange(0xFF, 0x7B, 0x00, 0x77);
  QImage image(size, size, QImage::Format_ARGB32);
  for (auto _ : state) {
    state.PauseTiming();
    image.fill(Qt::transparent);
    state.ResumeTiming();
    QPainter painter(&image);
    painter.setPen(orange);
    painter.setBrush(orange);
    painter.drawPolygon(body);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["ink_pixels"] = static_cast<double>(InkPixels(image));
}

// QPainter hands large fills to Qt's pool of worker threads; the time of the process, not
// of the benchmark's own thread, is the work each side does.
BENCHMARK(BM_DrawGuideRuler)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterGuideRuler)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  UseLargestSheet();
  BuildAll();
  double bytes = 0;
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    bytes += static_cast<double>(runtime::GetImageWidth(s.Image)) * runtime::GetImageHeight(s.Image) *
             kBytesPerPixel;
  }
  std::printf(
      "time ours / QPainter: guide ruler at %.0f degrees drawn %s (target <= 2)\n", kAngle,
      reporter.TimeRatioText("BM_DrawGuideRuler/process_time", "BM_QPainterGuideRuler/process_time").c_str());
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

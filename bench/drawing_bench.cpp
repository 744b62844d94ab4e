// Speed of the board's stamped lines against QPainter drawing the same figures without
// anti-aliasing, in the same run, on a picture the size of a sheet at zoom level 10
// (1782 x 1260, the board canvas's 24-bit format):
// - 10,000 random DrawThickLine calls of width 2 against 10,000 QPainter lines with a
//   2-pixel pen;
// - a full DrawArc circle of radius 300 (3600 chords) against QPainter's drawEllipse
//   outline with the same pen.
// At the end the ratios (our time / QPainter's time) are printed.
#include "bench/ratio_reporter.h"
#include "primitives/raster_lines.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kSheetWidth = 1782;
constexpr int kSheetHeight = 1260;
constexpr int kLineCount = 10000;
constexpr int kLineWidth = 2;
// A fixed seed gives the same lines in each run of a build, so times from separate runs can be
// compared.
constexpr unsigned kSeed = 20261214;
constexpr float kArcRadius = 300;
constexpr float kFullCircle = 360;
constexpr float kArcStep = 0.1f;
constexpr runtime::Colour kInk = 0xFF402010u;
constexpr int kPicture = 9000;

struct Line {
  int X1, Y1, X2, Y2;
};

// The list is built on the first call and kept in a static, so both line benchmarks draw identical
// lines. They fetch it before their timed loops, which keeps the random generator out of the
// measured time.
const std::vector<Line> &RandomLines() {
  static const std::vector<Line> lines = [] {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> x(0, kSheetWidth - 1);
    std::uniform_int_distribution<int> y(0, kSheetHeight - 1);
    std::vector<Line> result(kLineCount);
    for (Line &line : result) {
      // Braced initialisers are evaluated left to right, so the draws come in the fixed order x,
      // y, x, y. Both bounds are inclusive: x runs from 0 to 1781 and y from 0 to 1259, so each
      // end point lies on the sheet.
      line = {x(random), y(random), x(random), y(random)};
    }
    return result;
  }();
  return lines;
}

// Called once per benchmark, ahead of the timed loop: the white fill is not measured, and later
// passes draw over the strokes of earlier ones.
QImage &Sheet() {
  runtime::MakeImage(kPicture, kSheetWidth, kSheetHeight, runtime::kImageDepth24);
  QImage &image = *runtime::GetImageHandle(kPicture);
  image.fill(Qt::white);
  return image;
}

QPen SamePen() {
  QPen pen(runtime::ColourToQColor(kInk));
  pen.setWidth(kLineWidth);
  return pen;
}

void BM_DrawThickLines(benchmark::State &state) {
  Sheet();
  const std::vector<Line> &lines = RandomLines();
  for (auto _ : state) {
    // Opening and closing the drawing target is timed with the lines, as the QPainter benchmarks
    // time the making and ending of their painter.
    runtime::BeginDrawing(runtime::GetImageDrawTarget(kPicture));
    for (const Line &line : lines) {
      board::DrawThickLine(line.X1, line.Y1, line.X2, line.Y2, kLineWidth, kInk);
    }
    runtime::EndDrawing();
  }
  benchmark::DoNotOptimize(runtime::GetImageHandle(kPicture)->constBits());
}

void BM_QPainterLines(benchmark::State &state) {
  QImage &image = Sheet();
  const std::vector<Line> &lines = RandomLines();
  for (auto _ : state) {
    // The painter lives for one pass, so its destructor ends the painting inside the measured time
    // and before the pixels are read below.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(SamePen());
    for (const Line &line : lines) {
      painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
  }
  benchmark::DoNotOptimize(image.constBits());
}

void BM_DrawArcCircle(benchmark::State &state) {
  Sheet();
  const float cx = kSheetWidth / 2.0f, cy = kSheetHeight / 2.0f;
  for (auto _ : state) {
    runtime::BeginDrawing(runtime::GetImageDrawTarget(kPicture));
    // Start and end are the same point, (1191, 630), so the sweep of 360 makes the full circle:
    // 360 / 0.1 = 3600 chords. Around the centre (891, 630) it spans y 330 to 930, inside the
    // sheet.
    board::DrawArc(cx, cy, cx + kArcRadius, cy, cx + kArcRadius, cy, kLineWidth, kArcStep, 1,
                   static_cast<int>(2 * cy), kInk, 0, static_cast<int>(kFullCircle));
    runtime::EndDrawing();
  }
  benchmark::DoNotOptimize(runtime::GetImageHandle(kPicture)->constBits());
}

void BM_QPainterEllipse(benchmark::State &state) {
  QImage &image = Sheet();
  const QPointF centre(kSheetWidth / 2.0, kSheetHeight / 2.0);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(SamePen());
    painter.drawEllipse(centre, kArcRadius, kArcRadius);
  }
  benchmark::DoNotOptimize(image.constBits());
}

BENCHMARK(BM_DrawThickLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawArcCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterEllipse)->Unit(benchmark::kMicrosecond);

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  // The names must match the registered benchmark functions exactly. A ratio is our time over
  // QPainter's: 3 ms against 2 ms gives 1.5.
  std::printf("time ours / QPainter: thick lines %s (target <= 1.5), arc circle %s (target < 2)\n",
              reporter.TimeRatioText("BM_DrawThickLines", "BM_QPainterLines").c_str(),
              reporter.TimeRatioText("BM_DrawArcCircle", "BM_QPainterEllipse").c_str());
}

} // namespace

int main(int argc, char **argv) {
  // Must be set before the application object is made, because Qt picks its platform plugin in
  // that constructor; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

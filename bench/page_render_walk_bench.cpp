// The full render of one page must cost what the page holds, not what the worksheet holds:
// page 1 with 10,000 objects rendered alone against the same page 1 inside a worksheet of
// 1,000,000 objects on 100 pages, in the same run. The objects are mixed lines, arcs and
// fills of the kinds the render's passes draw, on an A4 landscape sheet at zoom level 5.
// At the end the ratio (inside the big worksheet / alone) is printed; the target is 1.2.
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "runtime/canvas_backing.h"
#include "shell/data_model.h"
#include "shell/numbers.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kZoomLevel = 5;
constexpr int kObjectsPerPage = 10000;
constexpr int kPagesInBigWorksheet = 100;
constexpr unsigned kSeed = 20261215;
constexpr shell::Colour32 kInk = static_cast<shell::Colour32>(0xFF402010u);
// The drawing area of the sheet in stored (zoom 5) pixels.
constexpr float kLeft = 70, kTop = 100, kRight = 880, kBottom = 610;
constexpr float kArcRadius = 20;
constexpr float kArcEndDegrees = 90;

// Kinds from several of the render's passes, so that every pass finds work on the page.
const std::uint8_t kKinds[] = {K::ThinLine,         K::WideSolidLine,     K::MarkerGuideLine,
                               K::OnePixelThinLine, K::VerticalGuideLine, K::ThinArc,
                               K::WideArc,          K::WideDashedLine};

void AddPage(std::int32_t page, std::mt19937 &random) {
  std::uniform_real_distribution<float> x(kLeft, kRight);
  std::uniform_real_distribution<float> y(kTop, kBottom);
  runtime::StepToLastElement(shell::ObjectList);
  for (int i = 0; i < kObjectsPerPage; ++i) {
    shell::DrawingObject *object = runtime::AddElementAfterCurrent(shell::ObjectList);
    object->Id = shell::TakeNextObjectId();
    object->Page = page;
    object->Kind = kKinds[static_cast<std::size_t>(i) % std::size(kKinds)];
    object->Colour = kInk;
    object->X1 = x(random);
    object->Y1 = y(random);
    object->X2 = x(random);
    object->Y2 = y(random);
    if (object->Kind == K::ThinArc || object->Kind == K::WideArc) {
      object->X3 = object->X1 + kArcRadius;
      object->Y3 = object->Y1;
      object->X2 = 0;
      object->Y2 = kArcEndDegrees;
    }
  }
}

void OpenBoard() {
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  benchsupport::OpenBenchBoard(shell::PaperStyleCodes::BlankDrawingSheet, kZoomLevel);
}

// A worksheet of `pages` pages of the same make, page 1 current. Page 1 is the same in
// every worksheet (the random numbers start anew).
void MakeWorksheet(int pages) {
  OpenBoard();
  runtime::EmptyList(shell::ObjectList);
  std::mt19937 random(kSeed);
  for (int page = 1; page <= pages; ++page) {
    AddPage(page, random);
  }
  shell::Globals.PageCount = pages;
  shell::Globals.CurrentPage = 1;
}

void RenderPageOne(benchmark::State &state, int pages) {
  MakeWorksheet(pages);
  for (auto _ : state) {
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
  runtime::EmptyList(shell::ObjectList);
}

void BM_PageRenderAlone(benchmark::State &state) {
  RenderPageOne(state, 1);
}

void BM_PageRenderInBigWorksheet(benchmark::State &state) {
  RenderPageOne(state, kPagesInBigWorksheet);
}

BENCHMARK(BM_PageRenderAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PageRenderInBigWorksheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time in a 1,000,000-object worksheet / page alone: %s (target <= 1.2)\n",
      reporter.TimeRatioText("BM_PageRenderInBigWorksheet/process_time", "BM_PageRenderAlone/process_time")
          .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

// Speed of printing a page to scale against the board's full render, in the same run: the
// dense A4 landscape page of squared paper (1,000 mixed lines of the line kinds, 100 arcs,
// 50 curves, 20 dimensions with numbers) printed into a PDF file at 300 dpi, against the
// board's full render of the same page at zoom level 20, a canvas of a similar number of
// pixels. At the end the ratio (our time / the baseline's) is printed.
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "sheets/document_printing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kPrintZoomLevel = 5;
constexpr int kRenderZoomLevel = 20;
constexpr int kLineCount = 1000;
constexpr int kArcCount = 100;
constexpr int kCurveCount = 50;
constexpr int kDimensionCount = 20;
constexpr unsigned kSeed = 20261214;
constexpr shell::Colour32 kInk = static_cast<shell::Colour32>(0xFF402010u);
// The drawing area of the sheet in stored (zoom 5) pixels.
constexpr float kLeft = 70, kTop = 100, kRight = 880, kBottom = 610;

const std::uint8_t kLineKinds[] = {K::ThinLine,          K::WideSolidLine,   K::MarkerGuideLine,
                                   K::WideDashedLine,    K::WideDashDotLine, K::WideDashDoubleDotLine,
                                   K::SetSquareGuideLine};

shell::DrawingObject &AddObject(std::uint8_t kind) {
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject *object = runtime::AddElementAfterCurrent(shell::ObjectList);
  object->Id = shell::TakeNextObjectId();
  object->Page = 1;
  object->Kind = kind;
  object->Colour = kInk;
  return *object;
}

void BuildDensePage() {
  std::mt19937 random(kSeed);
  std::uniform_real_distribution<float> x(kLeft, kRight);
  std::uniform_real_distribution<float> y(kTop, kBottom);
  std::uniform_real_distribution<float> radius(5, 60);
  for (int i = 0; i < kLineCount; ++i) {
    shell::DrawingObject &line = AddObject(kLineKinds[i % std::size(kLineKinds)]);
    line.X1 = x(random);
    line.Y1 = y(random);
    line.X2 = x(random);
    line.Y2 = y(random);
  }
  for (int i = 0; i < kArcCount; ++i) {
    shell::DrawingObject &arc = AddObject(i % 2 == 0 ? K::ThinArc : K::WideArc);
    arc.X1 = x(random);
    arc.Y1 = y(random);
    arc.X3 = arc.X1 + radius(random);
    arc.Y3 = arc.Y1;
    arc.X2 = 0;
    arc.Y2 = static_cast<float>(30 + (i * 37) % 330);
  }
  for (int i = 0; i < kCurveCount; ++i) {
    shell::DrawingObject &curve = AddObject(i % 2 == 0 ? K::ThinCurve : K::WideCurve);
    curve.X3 = x(random);
    curve.Y3 = y(random);
    curve.X1 = x(random);
    curve.Y1 = y(random);
    curve.X2 = x(random);
    curve.Y2 = y(random);
    curve.X4 = x(random);
    curve.Y4 = y(random);
  }
  for (int i = 0; i < kDimensionCount; ++i) {
    shell::DrawingObject &dimension = AddObject(K::HorizontalDimensionLine);
    dimension.X1 = x(random);
    dimension.Y1 = y(random);
    dimension.X2 = dimension.X1 + 60;
    dimension.Y2 = dimension.Y1;
    shell::DrawingObject &number = AddObject(K::DimensionNumber);
    number.X2 = dimension.X1 + 25;
    number.Y2 = dimension.Y1 - 10;
    number.Text = QStringLiteral("60");
  }
}

void SetUpPage() {
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  benchsupport::OpenBenchBoard(shell::PaperStyleCodes::Squared, kPrintZoomLevel);
  // the View items the print reads, none checked
  runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, benchsupport::kBenchWindow);
  runtime::AddMenuTitle(QStringLiteral("Ansicht"));
  runtime::AddMenuItem(shell::ItemNumbers::HideFillColours, QStringLiteral("Füllfarben ausblenden"));
  BuildDensePage();
  runtime::SetDialogScriptMode(true);
}

const QString &PdfFile() {
  static const QString file = QDir::temp().absoluteFilePath(QStringLiteral("brettolo-print-bench.pdf"));
  return file;
}

// Each iteration prints the page: the printer dialog answered, the passes, the PDF file
// written, the board given back its zoom (at zoom normal, the board's cheapest render).
void BM_PrintPageToPdf(benchmark::State &state) {
  SetUpPage();
  for (auto _ : state) {
    runtime::QueueDialogAnswer({runtime::DialogAnswer::Kind::Text, runtime::ResultOk,
                                PdfFile() + QStringLiteral("|landscape"), QStringLiteral("printer")});
    sheets::PrintWorksheet(1);
  }
  QFile::remove(PdfFile());
}

void BM_BoardFullRenderZoom20(benchmark::State &state) {
  SetUpPage();
  shell::Globals.ZoomLevel = kRenderZoomLevel;
  board::ApplyZoomLevel(kRenderZoomLevel);
  for (auto _ : state) {
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
  shell::Globals.ZoomLevel = kPrintZoomLevel;
  board::ApplyZoomLevel(kPrintZoomLevel);
}

BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BoardFullRenderZoom20)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / baseline: page printed to PDF at 300 dpi / full render at zoom 20 %s (target <= 3)\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_BoardFullRenderZoom20/process_time")
          .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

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
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "sheets/document_printing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kPrintZoomLevel = 5;
constexpr int kRenderZoomLevel = 20;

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
  benchsupport::BuildDensePage();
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

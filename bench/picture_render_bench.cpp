// Speed of the full render of a page with pictures, in the same run: an A4 landscape page at
// zoom level 10 with 20 pictures of 1280 x 800 pixels from the picture folder, against the
// same page without them. The pictures' files are decoded and resampled once, before the
// measured renders (the render a page change or a zoom does first); every render after it
// takes them from the picture cache. At the end the ratio (our time / the baseline's) is
// printed; the target is at most 2.
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "board/render/picture_cache.h"
#include "runtime/canvas_backing.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kZoomLevel = 10;
constexpr int kPictureCount = 20;
constexpr int kColumns = 5;
constexpr QSize kPictureSize(1280, 800);
// Each picture's place and size in stored (zoom 5) pixels: a grid over the drawing area.
constexpr float kLeft = 80, kTop = 110, kWidth = 150, kHeight = 94, kGap = 10;

QTemporaryDir &PictureFolder() {
  static QTemporaryDir folder;
  return folder;
}

// Writes the picture files once: gradients, so that PNG has something to compress.
void WritePictures() {
  static bool written = false;
  if (written) {
    return;
  }
  written = true;
  for (int i = 0; i < kPictureCount; ++i) {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, y, qRgb((x + i * 13) % 256, (y * 2) % 256, (x + y) % 256));
      }
    }
    picture.save(PictureFolder().filePath(QStringLiteral("bild%1.png").arg(i)), "PNG");
  }
}

void SetUpPage(bool withPictures) {
  WritePictures();
  benchsupport::OpenBenchBoard(shell::PaperStyleCodes::BlankDrawingSheet, kZoomLevel);
  shell::Globals.PictureFolder = PictureFolder().path();
  board::ClearPictureCache();
  if (!withPictures) {
    return;
  }
  for (int i = 0; i < kPictureCount; ++i) {
    runtime::StepToLastElement(shell::ObjectList);
    shell::DrawingObject *picture = runtime::AddElementAfterCurrent(shell::ObjectList);
    picture->Id = shell::TakeNextObjectId();
    picture->GroupId = picture->Id;
    picture->Page = 1;
    picture->Kind = K::Picture;
    picture->X1 = kLeft + static_cast<float>(i % kColumns) * (kWidth + kGap);
    picture->Y1 = kTop + static_cast<float>(i / kColumns) * (kHeight + kGap);
    picture->X2 = kWidth;
    picture->Y2 = kHeight;
    picture->Text = QStringLiteral("bild%1.png").arg(i);
  }
}

void Render() {
  shell::Globals.QuickRedraw = 0;
  board::RedrawBoard(kCanvas, shell::BoardSprites);
}

void BM_FullRenderWithPictures(benchmark::State &state) {
  SetUpPage(true);
  Render(); // the first render decodes and resamples the files
  for (auto _ : state) {
    Render();
  }
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
}

void BM_FullRenderWithoutPictures(benchmark::State &state) {
  SetUpPage(false);
  Render();
  for (auto _ : state) {
    Render();
  }
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
}

BENCHMARK(BM_FullRenderWithPictures)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FullRenderWithoutPictures)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("time ours / baseline: full render with 20 pictures %s (target <= 2)\n",
              reporter
                  .TimeRatioText("BM_FullRenderWithPictures/process_time",
                                 "BM_FullRenderWithoutPictures/process_time")
                  .c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

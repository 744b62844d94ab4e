// The start gallery of the user's worksheets against loading its pictures alone, in the
// same run:
// - BM_BuildStartGallery: the gallery with 49 previews (the most it shows), built again
//   each time as the start-up and every closing worksheet build it;
// - BM_LoadPreviews: the same 49 PNG files loaded through the same picture loader.
// At the end the ratio (gallery time / loading time) is printed; the target is at most 1.5.
#include "bench/ratio_reporter.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "worksheet/start_gallery.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

namespace C = shell::ControlNumbers;

constexpr int kPreviews = worksheet::kShownRecentWorksheets;
constexpr int kWindowWidth = 1400;
constexpr int kWindowHeight = 900;
constexpr int kGalleryInnerSide = 1280;
constexpr int kGridStep = 10;
// The baseline loads into picture numbers well away from the gallery's.
constexpr int kBaselinePictures = 2000;

QStringList PreviewPaths;

// A preview as a closing worksheet leaves it: white paper, a ruling and a drawing.
void WritePreviews(const QString &folder) {
  for (int i = 0; i < kPreviews; ++i) {
    QImage image(worksheet::kPreviewShortSide, worksheet::kPreviewSide, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(200, 220, 240));
    for (int x = 0; x < image.width(); x += kGridStep) {
      painter.drawLine(x, 0, x, image.height());
    }
    for (int y = 0; y < image.height(); y += kGridStep) {
      painter.drawLine(0, y, image.width(), y);
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(20 + i, 40, 120, 90 + i);
    painter.drawLine(10, 250 - i, 200, 20 + i);
    painter.end();
    const QString path = folder + QStringLiteral("/Blatt %1.png").arg(i + 1);
    if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "start gallery benchmark: cannot write %s\n", qPrintable(path));
      std::exit(EXIT_FAILURE);
    }
    PreviewPaths << path;
  }
}

// The main window's start screen as the gallery finds it.
void BuildStartScreen() {
  shell::ResetDataModel();
  runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, kWindowWidth, kWindowHeight,
                         QStringLiteral("Brettolo"));
  runtime::CreateContainerControl(C::StartArea, 0, 0, kWindowWidth - 300, kWindowHeight);
  runtime::CreateContainerControl(C::SidePanel, kWindowWidth - 300, 0, 300, kWindowHeight);
  runtime::BeginChildControls(C::StartArea);
  runtime::CreateTabPanelControl(C::StartTabs, 0, 0, kWindowWidth - 300, 20);
  runtime::CreateScrollAreaControl(C::GalleryArea, 0, 20, kWindowWidth - 300, kWindowHeight - 20,
                                   kGalleryInnerSide, kGalleryInnerSide);
  runtime::EndChildControls();
  runtime::CreateSplitterControl(C::Splitter, 0, 0, kWindowWidth, kWindowHeight, C::StartArea, C::SidePanel);
  runtime::SetWindowHidden(shell::WindowNumbers::Main, false);
  shell::MyWorksheetPaths.assign(static_cast<std::size_t>(kPreviews) + 1, QString());
  for (int i = 0; i < kPreviews; ++i) {
    shell::MyWorksheetPaths[static_cast<std::size_t>(i) + 1] = PreviewPaths[i];
  }
  shell::MyWorksheetCount = kPreviews;
}

// Each build returns to the program's event loop, which does Qt's pending work (the first
// paint, the deletion of the disposed previews' widgets).
void BM_BuildStartGallery(benchmark::State &state) {
  for (auto _ : state) {
    worksheet::BuildStartGallery(worksheet::GalleryTabs::MyWorksheets);
    runtime::PollEvent();
  }
  if (shell::Globals.NextDynamicControl != C::FirstDynamicControl + kPreviews) {
    state.SkipWithError("the gallery did not show every preview");
  }
}

void BM_LoadPreviews(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 0; i < kPreviews; ++i) {
      benchmark::DoNotOptimize(runtime::LoadImageFile(kBaselinePictures + i, PreviewPaths[i]));
    }
  }
}

BENCHMARK(BM_BuildStartGallery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPreviews)->Unit(benchmark::kMillisecond);

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("time gallery of 49 previews / loading the 49 pictures alone: %s (target at most 1.5)\n",
              reporter.TimeRatioText("BM_BuildStartGallery", "BM_LoadPreviews").c_str());
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fprintf(stderr, "start gallery benchmark: no temporary folder\n");
    return EXIT_FAILURE;
  }
  WritePreviews(folder.path());
  BuildStartScreen();
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

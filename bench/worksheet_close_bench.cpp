// Closing a worksheet of 1,000,000 objects (500 on each page) the way the program does,
// against packing the same worksheet file with one packer on one thread, in the same run:
// - BM_CloseWorksheet: the save-and-close of the opened worksheet (the worksheet file
//   written again, packed into its archive, the archive read back and checked, the files
//   removed), the opening before it not timed;
// - BM_OneThreadPack: the archive's block stream of the worksheet file, its blocks packed
//   one after the other by one packer;
// - BM_ThreadedPack: the same stream packed on every thread the process may use.
// Both packs are checked against each other. Times are wall times, as the close spreads
// its packing over threads. At the end the ratio close / one-thread pack is printed
// (target <= 0.5 on 4 cores) with the number of threads the process may use.
#include "app/main_program.h"
#include "bench/bench_worksheet.h"
#include "bench/program_folder.h"
#include "bench/ratio_reporter.h"
#include "runtime/core/archive.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/parallel_block_packing.h"
#include "runtime/core/system.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"
#include "worksheet/worksheet_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCloseObjects = 1000000;
constexpr int kCloseObjectsPerPage = 500;

void FailClosing(const char *what) {
  std::fprintf(stderr, "worksheet close benchmark: %s\n", what);
  std::exit(EXIT_FAILURE);
}

struct CloseFiles {
  QTemporaryDir Root;
  QString Master;    // the worksheet as the program's writer wrote it
  QString Worksheet; // the copy each close begins with
  QString Archive;
  QByteArray Bytes;
};

CloseFiles &Files() {
  static CloseFiles files;
  return files;
}

std::span<const std::uint8_t> CloseBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

void BM_CloseWorksheet(benchmark::State &state) {
  CloseFiles &files = Files();
  for (auto _ : state) {
    state.PauseTiming();
    runtime::RemoveFile(files.Archive);
    runtime::RemoveFile(files.Worksheet);
    if (!QFile::copy(files.Master, files.Worksheet) ||
        !worksheet::OpenWorksheet(worksheet::OpenModes::Direct, files.Worksheet)) {
      state.SkipWithError("the worksheet did not open");
      return;
    }
    QApplication::processEvents();
    state.ResumeTiming();
    if (!worksheet::SaveAndCloseWorksheet(worksheet::CloseModes::WithoutPreview)) {
      state.SkipWithError("the worksheet was not saved");
      return;
    }
    QApplication::processEvents();
  }
  if (!runtime::FileExists(files.Archive) || runtime::FileExists(files.Worksheet)) {
    state.SkipWithError("the close left no archive");
  }
  state.counters["archive_bytes"] = static_cast<double>(runtime::GetFileSize(files.Archive));
}

QByteArray OneThreadStream(const QByteArray &bytes) {
  runtime::BriefLzPacker packer(runtime::BriefLzLevelForArchiveLevel(runtime::kDefaultArchiveLevel));
  return runtime::PackBlockStream(CloseBytes(bytes), runtime::kDefaultArchiveLevel, packer);
}

void BM_OneThreadPack(benchmark::State &state) {
  const QByteArray &bytes = Files().Bytes;
  QByteArray stream;
  for (auto _ : state) {
    stream = OneThreadStream(bytes);
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["packed_bytes"] = static_cast<double>(stream.size());
}

void BM_ThreadedPack(benchmark::State &state) {
  const QByteArray &bytes = Files().Bytes;
  QByteArray stream;
  for (auto _ : state) {
    stream = runtime::PackBlockStreamOnThreads(CloseBytes(bytes), runtime::kDefaultArchiveLevel,
                                               runtime::AvailablePackingThreads());
    benchmark::DoNotOptimize(stream.data());
  }
  if (stream != OneThreadStream(bytes)) {
    state.SkipWithError("the threads packed another stream than one packer");
  }
  state.counters["packed_bytes"] = static_cast<double>(stream.size());
}

BENCHMARK(BM_CloseWorksheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OneThreadPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ThreadedPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void PrintCloseSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time close / one-thread pack: %s (target <= 0.5 on 4 cores), threaded pack / one-thread "
      "pack: %s, threads: %d\n",
      reporter
          .TimeRatioText("BM_CloseWorksheet/iterations:1/real_time",
                         "BM_OneThreadPack/iterations:1/real_time")
          .c_str(),
      reporter
          .TimeRatioText("BM_ThreadedPack/iterations:1/real_time", "BM_OneThreadPack/iterations:1/real_time")
          .c_str(),
      runtime::AvailablePackingThreads());
}

// The worksheet file, written by the program's writer before the start-up.
void WriteCloseWorksheet() {
  CloseFiles &files = Files();
  const QString folder =
      benchsupport::StorageFolderOf(files.Root.path()) + QStringLiteral("Brettolo/Arbeitsblaetter/");
  QDir().mkpath(folder);
  files.Master = files.Root.filePath(QStringLiteral("Gross-Vorlage.smz"));
  files.Worksheet = folder + QStringLiteral("Gross.smz");
  files.Archive = folder + QStringLiteral("Gross.smzp");
  benchsupport::FillBenchWorksheet(kCloseObjects, kCloseObjectsPerPage);
  if (!worksheet::WriteWorksheetFile(files.Master)) {
    FailClosing("the worksheet cannot be written");
  }
  runtime::EmptyList(shell::ObjectList);
  QFile master(files.Master);
  if (!master.open(QIODevice::ReadOnly)) {
    FailClosing("the worksheet cannot be read");
  }
  files.Bytes = master.readAll();
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (!Files().Root.isValid()) {
    FailClosing("no temporary folder");
  }
  benchsupport::PrepareProgramFolder(Files().Root.path());
  runtime::SetPausesSkipped(true);
  WriteCloseWorksheet();
  shell::program::StartUp();
  if (runtime::GetWindowHandle(shell::WindowNumbers::Main) == nullptr) {
    FailClosing("the start-up built no main window");
  }
  return benchsupport::RunBenchmarks(argc, argv, PrintCloseSummary);
}

// Closing a worksheet of 1,000,000 objects (500 on each page) the way the program does,
// against packing the same worksheet file with one packer on one thread, in the same run:
// - BM_CloseWorksheetByMenu: the close of the opened worksheet by the menu item
//   "Schließen" (the start gallery's preview saved, the backup question answered "Nein",
//   the worksheet file written again, packed into its archive, the archive read back and
//   checked, the files removed), the opening before it not timed;
// - BM_OneThreadPack: the archive's block stream of the worksheet file, its blocks packed
//   one after the other by one packer;
// - BM_ThreadedPack: the same stream packed on every thread the process may use.
// The close's archive must hold the worksheet's objects and the preview must be saved; the
// one-thread pack must unpack to the file and the threaded pack equal it. Times are wall
// times, as the close spreads its packing over threads. At the end the ratio close /
// one-thread pack is printed (target <= 0.5 on 4 cores) with the number of threads the
// process may use.
#include "app/dispatch_tables.h"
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
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"
#include "worksheet/start_gallery.h"
#include "worksheet/worksheet_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr int kCloseObjects = 1000000;
constexpr int kCloseObjectsPerPage = 500;
// The number the check opens the close's archive under, well away from the program's.
constexpr int kCheckedArchive = 901;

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

// The object lines of a worksheet file: what follows its header line and its information
// line (the header names the program's version, which the start-up sets).
QByteArray ObjectLinesOf(const QByteArray &worksheetText) {
  constexpr int kLinesBeforeObjects = 2;
  qsizetype at = 0;
  for (int line = 0; line < kLinesBeforeObjects && at >= 0; ++line) {
    at = worksheetText.indexOf('\n', at);
    at = at < 0 ? at : at + 1;
  }
  return at < 0 ? QByteArray() : worksheetText.mid(at);
}

// True when the archive's last entry of the worksheet file's name holds the objects of
// `worksheetText`.
bool ArchiveHoldsWorksheet(const QString &archive, const QString &entryName,
                           const QByteArray &worksheetText) {
  if (runtime::OpenArchive(kCheckedArchive, archive) == 0) {
    return false;
  }
  std::optional<QByteArray> entry;
  runtime::BeginArchiveListing(kCheckedArchive);
  while (runtime::ReadNextArchiveEntry(kCheckedArchive)) {
    if (runtime::GetArchiveEntryName(kCheckedArchive) == entryName) {
      entry = runtime::ReadArchiveEntry(kCheckedArchive);
    }
  }
  runtime::CloseArchive(kCheckedArchive);
  return entry && ObjectLinesOf(*entry) == ObjectLinesOf(worksheetText);
}

void BM_CloseWorksheetByMenu(benchmark::State &state) {
  CloseFiles &files = Files();
  const shell::program::EventHandler closeByMenu = shell::program::FindHandler(
      shell::program::MainMenuItemHandlers(), shell::ItemNumbers::CloseAssignment);
  const QString preview = worksheet::WorksheetPreviewPath(files.Worksheet);
  for (auto _ : state) {
    state.PauseTiming();
    runtime::RemoveFile(files.Archive);
    runtime::RemoveFile(files.Worksheet);
    runtime::RemoveFile(preview);
    if (!QFile::copy(files.Master, files.Worksheet) ||
        !worksheet::OpenWorksheet(worksheet::OpenModes::Direct, files.Worksheet)) {
      state.SkipWithError("the worksheet did not open");
      return;
    }
    QApplication::processEvents();
    runtime::ResetDialogScript();
    runtime::QueueButtonAnswer(runtime::ResultNo); // "Soll der Backup-Ordner gelöscht werden?"
    state.ResumeTiming();
    closeByMenu();
    QApplication::processEvents();
    state.PauseTiming();
    const bool asked = runtime::PendingDialogAnswers() == 0;
    const bool closed = runtime::FileExists(files.Archive) && !runtime::FileExists(files.Worksheet);
    state.ResumeTiming();
    if (!asked || !closed) {
      state.SkipWithError(!asked ? "the close did not ask about the backup folder"
                                 : "the close left no archive");
      return;
    }
  }
  if (!runtime::FileExists(preview)) {
    state.SkipWithError("the close saved no preview");
  } else if (!ArchiveHoldsWorksheet(files.Archive, QFileInfo(files.Worksheet).fileName(), files.Bytes)) {
    state.SkipWithError("the close's archive does not hold the worksheet");
  }
  state.counters["archive_bytes"] = static_cast<double>(runtime::GetFileSize(files.Archive));
}

QByteArray OneThreadStream(const QByteArray &bytes) {
  runtime::BriefLzPacker packer;
  return runtime::PackBlockStream(CloseBytes(bytes), runtime::kDefaultArchiveLevel, packer);
}

// True when the block stream unpacks to exactly `bytes`.
bool StreamUnpacksTo(const QByteArray &stream, const QByteArray &bytes) {
  qsizetype at = 0;
  const bool whole = runtime::UnpackBlockStream(
      CloseBytes(stream), bytes.size(), [&bytes, &at](std::span<const std::uint8_t> block) {
        const auto size = static_cast<qsizetype>(block.size());
        if (at + size > bytes.size() ||
            std::memcmp(bytes.constData() + at, block.data(), block.size()) != 0) {
          return false;
        }
        at += size;
        return true;
      });
  return whole && at == bytes.size();
}

void BM_OneThreadPack(benchmark::State &state) {
  const QByteArray &bytes = Files().Bytes;
  QByteArray stream;
  for (auto _ : state) {
    stream = OneThreadStream(bytes);
    benchmark::DoNotOptimize(stream.data());
  }
  if (!StreamUnpacksTo(stream, bytes)) {
    state.SkipWithError("the packed stream does not unpack to the worksheet file");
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

BENCHMARK(BM_CloseWorksheetByMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OneThreadPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ThreadedPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void PrintCloseSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time close / one-thread pack: %s (target <= 0.5 on 4 cores), threaded pack / one-thread "
      "pack: %s, threads: %d\n",
      reporter
          .TimeRatioText("BM_CloseWorksheetByMenu/iterations:1/real_time",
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

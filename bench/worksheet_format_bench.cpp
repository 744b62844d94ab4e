// Writing and reading a worksheet of 100,000 objects in the worksheet text format, beside
// a plain read of the same file into memory (the limit the reader can approach). At the
// end the speeds of reading and writing are printed as ratios to the plain read.
// BM_LinesOnly (the text file's lines, nothing parsed) and BM_ParseOnly (the object lines
// parsed from memory) show where the reader's time goes.
// The write formats its object lines on every thread the process may use: every row is
// timed as the CPU time of the whole process, over all its threads, the work each does
// however many cores it runs on. Every row checks what it read, wrote or parsed.
#include "bench/bench_worksheet.h"
#include "bench/ratio_reporter.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/textfile.h"
#include "shell/data_model.h"
#include "worksheet/worksheet_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>

namespace {

constexpr int kObjectCount = 100000;
constexpr int kObjectsPerPage = 5000;

// A worksheet of lines, arcs, series, texts and pictures with typical coordinates.
void FillWorksheet() {
  benchsupport::FillBenchWorksheet(kObjectCount, kObjectsPerPage);
}

// The file holds its header line and its information line before the object lines.
constexpr int kLinesBeforeObjects = 2;

QByteArray FileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct WorksheetFile {
  QTemporaryDir Folder;
  QString Path;
  qint64 Size = 0;
  QByteArray Bytes;

  WorksheetFile() : Path(Folder.filePath(QStringLiteral("gross.smz"))) {
    FillWorksheet();
    runtime::OpenFileForWriting(worksheet::WorksheetFileNumber, Path);
    worksheet::WriteWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    Size = runtime::GetFileSize(Path);
    Bytes = FileBytes(Path);
  }
};

WorksheetFile &File() {
  static WorksheetFile file;
  return file;
}

void BM_PlainFileRead(benchmark::State &state) {
  const WorksheetFile &file = File();
  bool whole = true;
  for (auto _ : state) {
    // Each read's bytes are freed before the next read: two held at once cost fresh pages.
    const std::optional<QByteArray> bytes = runtime::ReadWholeFile(file.Path);
    benchmark::DoNotOptimize(bytes);
    whole = whole && bytes && bytes->size() == file.Size;
  }
  if (!whole || runtime::ReadWholeFile(file.Path) != file.Bytes) {
    state.SkipWithError("the file was not read whole");
  }
  state.SetBytesProcessed(state.iterations() * file.Size);
}

void BM_ReadWorksheet(benchmark::State &state) {
  const WorksheetFile &file = File();
  for (auto _ : state) {
    state.PauseTiming();
    shell::EmptyAllObjectLists();
    shell::Globals.PageCount = 0;
    shell::Globals.LayerCount = 0;
    state.ResumeTiming();
    runtime::OpenFileForReading(worksheet::WorksheetFileNumber, file.Path);
    benchmark::DoNotOptimize(worksheet::ReadWorksheetData().Format);
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
  }
  if (runtime::CountListElements(shell::ObjectList) != kObjectCount) {
    state.SkipWithError("not every object was read");
  }
  state.SetBytesProcessed(state.iterations() * file.Size);
}

void BM_WriteWorksheet(benchmark::State &state) {
  WorksheetFile &file = File();
  FillWorksheet();
  const QString path = file.Folder.filePath(QStringLiteral("kopie.smz"));
  for (auto _ : state) {
    runtime::OpenFileForWriting(worksheet::WorksheetFileNumber, path);
    worksheet::WriteWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
  }
  // The same objects make the same file.
  if (FileBytes(path) != file.Bytes) {
    state.SkipWithError("the written file differs from the worksheet's file");
  }
  state.SetBytesProcessed(state.iterations() * runtime::GetFileSize(path));
}

BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ReadWorksheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_WriteWorksheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

namespace {

void BM_LinesOnly(benchmark::State &state) {
  const WorksheetFile &file = File();
  int lines = 0;
  for (auto _ : state) {
    lines = 0;
    runtime::OpenFileForReading(worksheet::WorksheetFileNumber, file.Path);
    while (!runtime::IsEndOfFile(worksheet::WorksheetFileNumber)) {
      benchmark::DoNotOptimize(runtime::ReadTextLine(worksheet::WorksheetFileNumber));
      ++lines;
    }
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
  }
  if (lines != kLinesBeforeObjects + kObjectCount) {
    state.SkipWithError("not every line was read");
  }
  state.SetBytesProcessed(state.iterations() * file.Size);
}

void BM_ParseOnly(benchmark::State &state) {
  const WorksheetFile &file = File();
  QStringList lines;
  runtime::OpenFileForReading(worksheet::WorksheetFileNumber, file.Path);
  while (!runtime::IsEndOfFile(worksheet::WorksheetFileNumber)) {
    lines.append(runtime::ReadTextLine(worksheet::WorksheetFileNumber));
  }
  runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
  int parsed = 0;
  for (auto _ : state) {
    parsed = 0;
    for (qsizetype i = kLinesBeforeObjects; i < lines.size(); ++i) {
      worksheet::StoredObject r;
      worksheet::ParseObjectLine(lines[i], r);
      benchmark::DoNotOptimize(r);
      parsed += r.Id != 0 ? 1 : 0;
    }
  }
  if (parsed != kObjectCount) {
    state.SkipWithError("not every object line was parsed");
  }
  state.SetBytesProcessed(state.iterations() * file.Size);
}

BENCHMARK(BM_LinesOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Reading and writing move the same bytes as the plain read, so the ratio of their times
// is the ratio of their speeds.
void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "speed / plain file read, by the process's CPU time: read worksheet %s, write worksheet %s\n",
      reporter.SpeedRatioText("BM_ReadWorksheet/process_time", "BM_PlainFileRead/process_time").c_str(),
      reporter.SpeedRatioText("BM_WriteWorksheet/process_time", "BM_PlainFileRead/process_time").c_str());
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

// Writing and reading a worksheet of 100,000 objects in the worksheet text format, beside
// a plain read of the same file into memory (the limit the reader can approach). At the
// end the speeds of reading and writing are printed as ratios to the plain read.
// BM_LinesOnly (the text file's lines, nothing parsed) and BM_ParseOnly (the object lines
// parsed from memory) show where the reader's time goes.
#include "bench/bench_worksheet.h"
#include "bench/ratio_reporter.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/textfile.h"
#include "shell/data_model.h"
#include "worksheet/worksheet_data.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kObjectCount = 100000;
constexpr int kObjectsPerPage = 5000;

// A worksheet of lines, arcs, series, texts and pictures with typical coordinates.
void FillWorksheet() {
  benchsupport::FillBenchWorksheet(kObjectCount, kObjectsPerPage);
}

struct WorksheetFile {
  QTemporaryDir Folder;
  QString Path;
  qint64 Size = 0;

  WorksheetFile() : Path(Folder.filePath(QStringLiteral("gross.smz"))) {
    FillWorksheet();
    runtime::OpenFileForWriting(worksheet::WorksheetFileNumber, Path);
    worksheet::WriteWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    Size = runtime::GetFileSize(Path);
  }
};

WorksheetFile &File() {
  static WorksheetFile file;
  return file;
}

void BM_PlainFileRead(benchmark::State &state) {
  const WorksheetFile &file = File();
  for (auto _ : state) {
    benchmark::DoNotOptimize(runtime::ReadWholeFile(file.Path));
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
  state.SetBytesProcessed(state.iterations() * runtime::GetFileSize(path));
}

BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorksheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWorksheet)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_LinesOnly(benchmark::State &state) {
  const WorksheetFile &file = File();
  for (auto _ : state) {
    runtime::OpenFileForReading(worksheet::WorksheetFileNumber, file.Path);
    while (!runtime::IsEndOfFile(worksheet::WorksheetFileNumber)) {
      benchmark::DoNotOptimize(runtime::ReadTextLine(worksheet::WorksheetFileNumber));
    }
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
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
  for (auto _ : state) {
    for (qsizetype i = 2; i < lines.size(); ++i) {
      worksheet::StoredObject r;
      worksheet::ParseObjectLine(lines[i], r);
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetBytesProcessed(state.iterations() * file.Size);
}

BENCHMARK(BM_LinesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// Reading and writing move the same bytes as the plain read, so the ratio of their times
// is the ratio of their speeds.
void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("speed / plain file read: read worksheet %s, write worksheet %s\n",
              reporter.SpeedRatioText("BM_ReadWorksheet", "BM_PlainFileRead").c_str(),
              reporter.SpeedRatioText("BM_WriteWorksheet", "BM_PlainFileRead").c_str());
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

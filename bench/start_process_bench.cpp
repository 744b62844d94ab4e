// The start a user waits for, in a fresh process: the processor time (user and system) of
// the whole program started, showing its main window and ended, against a plain Qt program
// with one window (bench_plain_window), both started as processes in the environment the
// scenario runner gives a program (headless, a private runtime folder):
// - BM_ProgramStart: the program in a copy of its staged program folder prepared as for a
//   second start, running the script "quit" (the first wait for an event reads it);
// - BM_PlainWindowStart: the plain program, which ends after its first paint.
// BENCH_PROGRAM_FOLDER names another staged program folder to start the program from.
// Each iteration is one process; its time is the processor time the process used, from
// the kernel's accounting. At the end the ratio (program / plain window) is printed; the
// goal is at most 3.
#include "bench/program_folder.h"
#include "bench/ratio_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr double kMicrosecondsPerSecond = 1e6;
// Starts per benchmark: a single start varies by a third on a busy machine.
constexpr int kStarts = 20;

void FailStart(const char *what) {
  std::fprintf(stderr, "start benchmark: %s\n", what);
  std::exit(EXIT_FAILURE);
}

bool CopyTree(const QString &from, const QString &to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString file = files.next();
    const QString target = to + file.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
      return false;
    }
  }
  return true;
}

// One started process: what it runs, where, with which environment added.
struct ProcessStart {
  std::string Program;
  std::string Folder;
  std::vector<std::string> Environment; // "NAME=value", before the inherited ones
};

double Seconds(const timeval &time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / kMicrosecondsPerSecond;
}

// What a finished process used: processor time in seconds and memory pages it touched
// first (minor page faults: a fresh picture's pages are faulted in when it is filled).
struct ProcessUse {
  double Seconds = -1; // negative: not started, or did not end with exit code 0
  long PageFaults = 0;
};

ProcessUse RunProcess(const ProcessStart &start) {
  std::vector<std::string> environment = start.Environment;
  for (char **entry = environ; *entry != nullptr; ++entry) {
    environment.emplace_back(*entry);
  }
  std::vector<char *> envp;
  for (std::string &entry : environment) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  std::string program = start.Program;
  char *argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, start.Folder.c_str());
  // Qt's notes about the headless platform would stand between the table's rows.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    return {};
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {};
  }
  return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_minflt};
}

struct StartFolders {
  QTemporaryDir Root;
  QTemporaryDir RuntimeFolder;
  QString Script;
};

// The program folder this build staged, or another one given in BENCH_PROGRAM_FOLDER (to
// compare two builds of the program with the same benchmark).
QString StagedProgramFolder() {
  const QString given = qEnvironmentVariable("BENCH_PROGRAM_FOLDER");
  return given.isEmpty() ? QStringLiteral(BRETTOLO_PROGRAM_FOLDER) : given;
}

// A copy of the staged program folder as a second start finds it, and the script.
StartFolders &Folders() {
  static StartFolders folders = [] {
    StartFolders made;
    if (!made.Root.isValid() || !made.RuntimeFolder.isValid()) {
      FailStart("no temporary folder");
    }
    if (!CopyTree(StagedProgramFolder(), made.Root.filePath(QStringLiteral("Brettolo")))) {
      FailStart("the staged program folder cannot be copied");
    }
    benchsupport::PrepareProgramFolder(made.Root.path());
    made.Script = made.Root.filePath(QStringLiteral("script.txt"));
    QFile script(made.Script);
    if (!script.open(QIODevice::WriteOnly) || script.write("quit\n") < 0) {
      FailStart("the script cannot be written");
    }
    return made;
  }();
  return folders;
}

std::vector<std::string> RunnerEnvironment() {
  const StartFolders &folders = Folders();
  return {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + folders.RuntimeFolder.path().toStdString(),
          "BRETTOLO_SCENARIO=" + folders.Script.toStdString()};
}

void TimeStarts(benchmark::State &state, const ProcessStart &start) {
  long pageFaults = 0;
  for (auto _ : state) {
    const ProcessUse use = RunProcess(start);
    if (use.Seconds < 0) {
      state.SkipWithError("the process did not start or did not end well");
      return;
    }
    state.SetIterationTime(use.Seconds);
    pageFaults += use.PageFaults;
  }
  state.counters["page_faults"] =
      benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
}

void BM_ProgramStart(benchmark::State &state) {
  const QString folder = Folders().Root.filePath(QStringLiteral("Brettolo"));
  TimeStarts(state, {(folder + QStringLiteral("/" BRETTOLO_PROGRAM_NAME)).toStdString(), folder.toStdString(),
                     RunnerEnvironment()});
}

void BM_PlainWindowStart(benchmark::State &state) {
  TimeStarts(state, {PLAIN_WINDOW_PROGRAM, Folders().Root.path().toStdString(), RunnerEnvironment()});
}

BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);
BENCHMARK(BM_PlainWindowStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

std::string StartName(const char *benchmark) {
  return std::string(benchmark) + "/iterations:" + std::to_string(kStarts) + "/manual_time";
}

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("processor time of a start in a fresh process, program / plain window: %s (goal <= 3)\n",
              reporter.TimeRatioText(StartName("BM_ProgramStart"), StartName("BM_PlainWindowStart")).c_str());
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}

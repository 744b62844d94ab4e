// The start a user waits for, in a fresh process: the processor time (user and system) of
// the whole program started, showing its main window and ended, against a plain Qt program
// with one window of the same size (bench_plain_window), both started as processes in the
// environment the scenario runner gives a program (headless, a private runtime folder):
// - BM_ProgramStart: the program in a copy of its staged program folder prepared as for a
//   second start, running the script "quit" (the first wait for an event reads it);
// - BM_PlainWindowStart: the plain program, which ends after its label's first paint.
// Before the timed starts each side is started once more, writing its window as shown to a
// picture: the program's must show a window with something drawn in it, and its size is
// the size the plain window is given; the plain window's must show the same size with
// something drawn in it. BENCH_PROGRAM_FOLDER names another staged program folder to start
// the program from. Each iteration is one process; its time is the processor time the
// process used, from the kernel's accounting. The two sides run alternately, in rounds of
// kStartsPerRound starts each. At the end the ratio (program / plain window) is printed;
// the goal is at most 1.5.
#include "bench/program_folder.h"
#include "bench/ratio_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

constexpr double kMicrosecondsPerSecond = 1e6;
// Starts of each side per round: a single start varies by a third on a busy machine.
constexpr int kStartsPerRound = 20;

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
  QString SnapScript; // the window snapped, then "quit"
  QString ProgramSnap;
  QString PlainSnap;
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
    made.SnapScript = made.Root.filePath(QStringLiteral("snap_script.txt"));
    made.ProgramSnap = made.Root.filePath(QStringLiteral("program.png"));
    made.PlainSnap = made.Root.filePath(QStringLiteral("plain.png"));
    const std::pair<QString, QByteArray> scripts[] = {
        {made.Script, "quit\n"},
        {made.SnapScript, "snap window 0 " + made.ProgramSnap.toUtf8() + "\nquit\n"},
    };
    for (const auto &[path, lines] : scripts) {
      QFile script(path);
      if (!script.open(QIODevice::WriteOnly) || script.write(lines) != lines.size()) {
        FailStart("the script cannot be written");
      }
    }
    return made;
  }();
  return folders;
}

std::vector<std::string> RunnerEnvironment(const QString &script) {
  const StartFolders &folders = Folders();
  return {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + folders.RuntimeFolder.path().toStdString(),
          "BRETTOLO_SCENARIO=" + script.toStdString()};
}

// The smallest window a start must show, and how many of its pixels at least must differ
// from its most common colour (the texts of the menu bar and the label: not a blank window).
constexpr int kLeastShownWidth = 800;
constexpr int kLeastShownHeight = 600;
constexpr qint64 kLeastDrawnPixels = 200;

// The window a start wrote to `snap` shows something drawn, at least as large as
// `leastSize` or, when `exactSize` is set, exactly that large; the reason it does not
// otherwise.
std::string WindowShownProblem(const QString &snap, QSize leastSize, bool exactSize) {
  const QImage shown = QImage(snap).convertToFormat(QImage::Format_RGB32);
  if (shown.isNull()) {
    return "it wrote no picture of its window";
  }
  if (exactSize && shown.size() != leastSize) {
    return "its window is not the program's size";
  }
  if (shown.width() < leastSize.width() || shown.height() < leastSize.height()) {
    return "its window is too small";
  }
  std::map<QRgb, qint64> colours;
  for (int y = 0; y < shown.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      ++colours[row[x]];
    }
  }
  qint64 mostCommon = 0;
  for (const auto &[colour, count] : colours) {
    mostCommon = std::max(mostCommon, count);
  }
  const qint64 all = static_cast<qint64>(shown.width()) * shown.height();
  if (all - mostCommon < kLeastDrawnPixels) {
    return "its window is blank";
  }
  return {};
}

// One start that writes the window as shown to `snap`, checked before the timed starts;
// the reason it failed, empty when it did not.
std::string CheckedStart(const ProcessStart &start, const QString &snap, QSize leastSize, bool exactSize) {
  QFile::remove(snap);
  if (RunProcess(start).Seconds < 0) {
    return "the checked start did not end well";
  }
  if (const std::string problem = WindowShownProblem(snap, leastSize, exactSize); !problem.empty()) {
    return "the checked start failed: " + problem;
  }
  return {};
}

std::string ProgramPath() {
  return (Folders().Root.filePath(QStringLiteral("Brettolo")) + QStringLiteral("/" BRETTOLO_PROGRAM_NAME))
      .toStdString();
}

std::string ProgramFolderPath() {
  return Folders().Root.filePath(QStringLiteral("Brettolo")).toStdString();
}

// The program's start checked once: the reason it failed (empty when it did not) and the
// size of the main window it showed.
struct ProgramCheck {
  std::string Problem;
  QSize WindowSize;
};

const ProgramCheck &CheckedProgram() {
  static const ProgramCheck check = [] {
    const StartFolders &folders = Folders();
    ProgramCheck made;
    made.Problem = CheckedStart({ProgramPath(), ProgramFolderPath(), RunnerEnvironment(folders.SnapScript)},
                                folders.ProgramSnap, QSize(kLeastShownWidth, kLeastShownHeight), false);
    made.WindowSize = QImage(folders.ProgramSnap).size();
    return made;
  }();
  return check;
}

// The plain window's environment: the runner's, with the program's window size.
std::vector<std::string> PlainEnvironment(const QString &script) {
  const QSize size = CheckedProgram().WindowSize;
  std::vector<std::string> environment = RunnerEnvironment(script);
  environment.push_back("BENCH_PLAIN_WINDOW_SIZE=" + std::to_string(size.width()) + "x" +
                        std::to_string(size.height()));
  return environment;
}

// The plain window's start checked once, after the program's; the reason it failed.
const std::string &CheckedPlainWindow() {
  static const std::string problem = [] {
    if (!CheckedProgram().Problem.empty()) {
      return std::string("the program's start failed, which gives the window its size");
    }
    const StartFolders &folders = Folders();
    std::vector<std::string> snapping = PlainEnvironment(folders.Script);
    snapping.push_back("BENCH_PLAIN_WINDOW_SNAP=" + folders.PlainSnap.toStdString());
    return CheckedStart({PLAIN_WINDOW_PROGRAM, folders.Root.path().toStdString(), snapping},
                        folders.PlainSnap, CheckedProgram().WindowSize, true);
  }();
  return problem;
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
  if (const std::string &problem = CheckedProgram().Problem; !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  TimeStarts(state, {ProgramPath(), ProgramFolderPath(), RunnerEnvironment(Folders().Script)});
}

void BM_PlainWindowStart(benchmark::State &state) {
  if (const std::string &problem = CheckedPlainWindow(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  TimeStarts(state,
             {PLAIN_WINDOW_PROGRAM, Folders().Root.path().toStdString(), PlainEnvironment(Folders().Script)});
}

BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStartsPerRound);
BENCHMARK(BM_PlainWindowStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStartsPerRound);

std::string StartName(const char *benchmark) {
  return std::string(benchmark) + "/iterations:" + std::to_string(kStartsPerRound) + "/manual_time";
}

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  const QSize size = CheckedProgram().WindowSize;
  std::printf(
      "processor time of a start in a fresh process, program / plain window (both %dx%d): %s (goal <= 1.5)\n",
      size.width(), size.height(),
      reporter.TimeRatioText(StartName("BM_ProgramStart"), StartName("BM_PlainWindowStart")).c_str());
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  return benchsupport::RunPairsInRounds(
      argc, argv, {{StartName("BM_ProgramStart"), StartName("BM_PlainWindowStart")}}, PrintSummary);
}

// The scenario runner: starts a program headless in its program folder and lets it run
// a scenario script through its own event loop (see README.md beside this file).
//
//   scenario [--timeout SECONDS] PROGRAM PROGRAM_FOLDER SCRIPT
//
// Exit code: the program's own, 124 when it did not end in time, 125 when it could not
// be started or crashed, 2 for wrong arguments.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kTimedOut = 124;
constexpr int kNotRun = 125;
constexpr int kDefaultTimeoutSeconds = 60;
constexpr int kMillisecondsPerSecond = 1000;
constexpr char kScenarioVariable[] = "BRETTOLO_SCENARIO";

int Usage() {
  std::fprintf(stderr, "usage: scenario [--timeout SECONDS] PROGRAM PROGRAM_FOLDER SCRIPT\n");
  return kUsageError;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  int timeoutSeconds = kDefaultTimeoutSeconds;
  if (args.size() >= 2 && args[0] == QLatin1String("--timeout")) {
    bool ok = false;
    timeoutSeconds = args[1].toInt(&ok);
    if (!ok || timeoutSeconds <= 0) {
      return Usage();
    }
    args = args.mid(2);
  }
  if (args.size() != 3) {
    return Usage();
  }
  const QString program = QFileInfo(args[0]).absoluteFilePath();
  const QString folder = QFileInfo(args[1]).absoluteFilePath();
  const QString script = QFileInfo(args[2]).absoluteFilePath();
  if (!QFileInfo(folder).isDir() || !QFileInfo(script).isFile()) {
    std::fprintf(stderr, "scenario: the program folder or the script does not exist\n");
    return kUsageError;
  }

  QTemporaryDir runtimeDir;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
  environment.insert(QLatin1String(kScenarioVariable), script);

  QProcess process;
  process.setProgram(program);
  process.setWorkingDirectory(folder);
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start();
  if (!process.waitForStarted()) {
    std::fprintf(stderr, "scenario: cannot start %s\n", qPrintable(program));
    return kNotRun;
  }
  if (!process.waitForFinished(timeoutSeconds * kMillisecondsPerSecond)) {
    process.kill();
    process.waitForFinished();
    std::fprintf(stderr, "scenario: the program did not end within %d seconds\n", timeoutSeconds);
    return kTimedOut;
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    std::fprintf(stderr, "scenario: the program crashed\n");
    return kNotRun;
  }
  return process.exitCode();
}

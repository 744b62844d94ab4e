// The scenario runner: starts a program headless in its program folder and lets it run
// a scenario script through its own event loop (see README.md beside this file).
//
//   scenario [--timeout SECONDS] [--screen WIDTHxHEIGHT] PROGRAM PROGRAM_FOLDER SCRIPT
//
// Exit code: the program's own, 124 when it did not end in time, 125 when it could not
// be started or crashed, 2 for wrong arguments.
#include "runtime/core/headless_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kTimedOut = 124;
constexpr int kNotRun = 125;
constexpr int kDefaultTimeoutSeconds = 60;
constexpr int kMillisecondsPerSecond = 1000;
constexpr char kScenarioVariable[] = "BRETTOLO_SCENARIO";
// A common laptop screen, unless the command line names another.
constexpr QSize kDefaultScreen(1366, 768);

int Usage() {
  std::fprintf(stderr,
               "usage: scenario [--timeout SECONDS] [--screen WIDTHxHEIGHT] PROGRAM PROGRAM_FOLDER SCRIPT\n");
  return kUsageError;
}

// "1366x768" as a size; an empty size for anything else.
QSize ScreenSizeOf(const QString &text) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^([1-9][0-9]{2,4})x([1-9][0-9]{2,4})$")).match(text);
  return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  int timeoutSeconds = kDefaultTimeoutSeconds;
  QSize screen = kDefaultScreen;
  while (args.size() >= 2 && args[0].startsWith(QLatin1String("--"))) {
    if (args[0] == QLatin1String("--timeout")) {
      bool ok = false;
      timeoutSeconds = args[1].toInt(&ok);
      if (!ok || timeoutSeconds <= 0) {
        return Usage();
      }
    } else if (args[0] == QLatin1String("--screen")) {
      screen = ScreenSizeOf(args[1]);
      if (screen.isEmpty()) {
        return Usage();
      }
    } else {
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
  const QString platform = runtime::HeadlessPlatformWithScreen(screen, runtimeDir.path());
  if (platform.isEmpty()) {
    std::fprintf(stderr, "scenario: cannot write the screen's configuration\n");
    return kNotRun;
  }
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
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

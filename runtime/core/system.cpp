#include "runtime/core/system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace runtime {

namespace {
constexpr std::size_t kPasswordBufferFallback = 16384;
constexpr const char *kCpuInfoFile = "/proc/cpuinfo";
constexpr const char *kCpuModelKey = "model name";
bool &PausesSkipped() {
  static bool skipped = false;
  return skipped;
}
// How often a pause looks for the desktop's requests to draw a window anew.
constexpr qint64 kPausePassMs = 10;

// The program's loop does not run while it pauses: the windows it shows stay painted.
void WaitKeepingWindowsPainted(int milliseconds) {
  if (QCoreApplication::instance() == nullptr) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return;
  }
  const QDeadlineTimer deadline(milliseconds);
  do {
    HandleWindowShowing();
    QThread::msleep(
        static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, kPausePassMs)));
  } while (!deadline.hasExpired());
}
std::function<void(int)> &PauseWaiter() {
  static std::function<void(int)> waiter = WaitKeepingWindowsPainted;
  return waiter;
}

} // namespace

void HandleWindowShowing() {
  // What the user does waits for the program's loop, and neither timers nor sockets run, so
  // no code of the program runs in the middle of the work that waits.
  constexpr QEventLoop::ProcessEventsFlags kShowingOnly =
      QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents(kShowingOnly);
  }
}

void SetPausesSkipped(bool skipped) {
  PausesSkipped() = skipped;
}

void SetPauseWaiter(std::function<void(int milliseconds)> waiter) {
  PauseWaiter() = waiter ? std::move(waiter) : WaitKeepingWindowsPainted;
}

void PauseMilliseconds(int milliseconds) {
  if (milliseconds > 0 && !PausesSkipped()) {
    PauseWaiter()(milliseconds);
  }
}

QString GetLoginUserName() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kPasswordBufferFallback);
  passwd entry{};
  passwd *found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_name == nullptr) {
    return {};
  }
  return QString::fromLocal8Bit(found->pw_name);
}

QString GetComputerName() {
  std::vector<char> buffer(HOST_NAME_MAX + 1, '\0');
  if (gethostname(buffer.data(), buffer.size() - 1) != 0) {
    return {};
  }
  return QString::fromLocal8Bit(buffer.data());
}

QString GetSystemName() {
  return QSysInfo::prettyProductName();
}

QString GetProcessorName() {
  QFile info(QString::fromLatin1(kCpuInfoFile));
  if (info.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QList<QByteArray> lines = info.readAll().split('\n');
    for (const QByteArray &line : lines) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0 && line.left(colon).trimmed() == kCpuModelKey) {
        const QString model = QString::fromUtf8(line.mid(colon + 1)).trimmed();
        if (!model.isEmpty()) {
          return model;
        }
      }
    }
  }
  return QSysInfo::currentCpuArchitecture();
}

} // namespace runtime

#include "runtime/core/system.h"

#include <QFile>
#include <QSysInfo>
#include <QThread>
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
void SleepMilliseconds(int milliseconds) {
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}
std::function<void(int)> &PauseWaiter() {
  static std::function<void(int)> waiter = SleepMilliseconds;
  return waiter;
}

} // namespace

void SetPausesSkipped(bool skipped) {
  PausesSkipped() = skipped;
}

void SetPauseWaiter(std::function<void(int milliseconds)> waiter) {
  PauseWaiter() = waiter ? std::move(waiter) : SleepMilliseconds;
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

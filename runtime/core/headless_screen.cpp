/*
 * Writes a one-screen JSON configuration for Qt's offscreen platform and returns the platform
 * string that points to it.
 */
#include "runtime/core/headless_screen.h"

#include <QFile>

namespace runtime {

namespace {

constexpr int kHeadlessDpi = 96; // what the headless display reports without a screen of its own

} // namespace

QString HeadlessPlatformWithScreen(QSize size, const QString &folder) {
  QFile file(folder + QStringLiteral("/screen.json"));
  // The third argument fills both %3 places, so logicalDpi and logicalBaseDpi stay equal and their
  // ratio is 1.
  const QByteArray config =
      QStringLiteral(R"({"screens": [{"name": "Scenario", "x": 0, "y": 0, "width": %1, )"
                     R"("height": %2, "logicalDpi": %3, "logicalBaseDpi": %3, "dpr": 1}]})")
          .arg(size.width())
          .arg(size.height())
          .arg(kHeadlessDpi)
          .toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
    return {};
  }
  return QStringLiteral("offscreen:configfile=") + file.fileName();
}

} // namespace runtime

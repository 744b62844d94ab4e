/*
 * Keeps the seams hit in process-wide containers: a set of names, which also limits the log to one
 * line a name, and a list of calls with arguments. Clearing them lets each seam be logged again.
 */
#include "runtime/core/seams.h"

#include <QSet>
#include <cstdio>

namespace runtime {

namespace {

QSet<QString> &Hit() {
  static QSet<QString> hit;
  return hit;
}

QStringList &Calls() {
  static QStringList calls;
  return calls;
}

// Records the seam `name`; logs `why` after its name on its first call.
void Record(const char *name, const char *why) {
  const QString seam = QString::fromLatin1(name);
  if (Hit().contains(seam)) {
    return;
  }
  Hit().insert(seam);
  std::fprintf(stderr, "Brettolo: %s %s\n", name, why);
}

} // namespace

void NotBuilt(const char *name) {
  Record(name, "is not built yet");
}

void NotInstalled(const char *name) {
  Record(name, "is not installed in this process");
}

void NotBuilt(const char *name, const QString &arguments) {
  // Repeated calls are all kept here, while the name is recorded once.
  Calls().append(QString::fromLatin1(name) + u'(' + arguments + u')');
  NotBuilt(name);
}

QStringList SeamCallsHit() {
  return Calls();
}

QStringList SeamsHit() {
  QStringList seams = Hit().values();
  // A QSet has no fixed order, so sorting makes the result repeatable.
  seams.sort();
  return seams;
}

void ClearSeamsHit() {
  Hit().clear();
  Calls().clear();
}

} // namespace runtime

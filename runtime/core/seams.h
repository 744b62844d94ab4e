#pragma once
// Seams: procedures whose body is not built yet. Each such body calls NotBuilt with the
// procedure's name, so a run that passes through behaviour that does not exist says so:
// the program logs each seam once (to stderr), the scenario runner's `seams` dump lists
// the seams hit, and tests can ask which seams a case went through.
#include <QString>
#include <QStringList>

namespace runtime {

// Records that the seam `name` was called; logs it on its first call.
void NotBuilt(const char *name);
// The same for a seam whose arguments matter to its callers: the call is also kept as
// "Name(arguments)" in the order of the calls.
void NotBuilt(const char *name, const QString &arguments);
// Records that the built procedure `name` was called in a process that has not installed it
// (the program's top layer installs its procedures at start-up; a tool or a test that runs
// without it may not); recorded and logged once like a seam, with what is truly missing.
void NotInstalled(const char *name);

// The seams called since the start or the last ClearSeamsHit, sorted by name.
QStringList SeamsHit();
// The calls of seams with arguments since the start or the last ClearSeamsHit, in order.
QStringList SeamCallsHit();
void ClearSeamsHit();

} // namespace runtime

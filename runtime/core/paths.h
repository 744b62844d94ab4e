#pragma once
// Path helpers. Paths inside the program use "/" separators; a "\" read from a stored
// Windows path is taken as a separator too.
#include <QString>

namespace runtime {

// Joins a folder and a name with exactly one "/" between them. An empty folder gives
// the name alone; "\" separators in either part become "/".
QString JoinPath(const QString &folder, const QString &name);

// Turns every "\" into "/".
QString NormaliseSeparators(const QString &path);

// Reduces a name that came from a file or from typing to one safe file-name component:
// the last component only (after any "/" or "\"), without control characters and
// without the characters : * ? " < > |, trimmed of spaces and trailing dots.
// Returns an empty string when nothing usable is left ("", ".", "..").
QString MakeSafeFileName(const QString &name);

// True when the name is already a safe component (MakeSafeFileName leaves it unchanged
// and it is not empty).
bool IsSafeFileName(const QString &name);

// True when target, once made absolute and cleaned, lies inside folder.
bool IsPathInsideFolder(const QString &folder, const QString &target);

} // namespace runtime

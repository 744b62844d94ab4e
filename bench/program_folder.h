#pragma once
// A program folder as a user's second start finds it, for the benchmarks that run the
// program's start-up.
#include <QString>

namespace benchsupport {

// Prepares <root>/Brettolo (storage folder recorded as <root>/Ablage, personal data
// written, the language file, the fonts and the help pages' folder in place) and makes it
// the working folder. Ends the process when the folder cannot be prepared.
void PrepareProgramFolder(const QString &root);

// The storage folder PrepareProgramFolder records, with its trailing "/".
QString StorageFolderOf(const QString &root);

} // namespace benchsupport

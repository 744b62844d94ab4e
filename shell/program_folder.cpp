/*
 * Derives each path on request from the runtime's working folder and keeps no copy of it.
 */
#include "shell/program_folder.h"

#include "runtime/core/files.h"
#include "runtime/core/paths.h"

namespace shell {

QString ProgramFolder() {
  return runtime::GetWorkingFolder();
}

QString ProgramFile(const QString &relativePath) {
  return runtime::JoinPath(ProgramFolder(), relativePath);
}

QString HelpPageAddress(const QString &pageFile) {
  // The inner join comes first: "a.html" becomes "Gfx/HTML/Homepage/a.html", which ProgramFile
  // then puts below the program folder.
  return QStringLiteral("file://") +
         ProgramFile(runtime::JoinPath(QString::fromLatin1(kHelpPageSubfolder), pageFile));
}

QString SystemFolder() {
  return ProgramFile(QString::fromLatin1(kSystemFolderName));
}

bool EnsureSystemFolder() {
  return runtime::MakeFolder(SystemFolder());
}

} // namespace shell

#include "shell/program_folder.h"

#include "runtime/files.h"
#include "runtime/paths.h"

namespace shell {

QString ProgramFolder() {
  return runtime::GetWorkingFolder();
}

QString ProgramFile(const QString &relativePath) {
  return runtime::JoinPath(ProgramFolder(), relativePath);
}

QString SystemFolder() {
  return ProgramFile(QString::fromLatin1(kSystemFolderName));
}

bool EnsureSystemFolder() {
  return runtime::MakeFolder(SystemFolder());
}

} // namespace shell

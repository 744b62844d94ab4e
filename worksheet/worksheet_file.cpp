#include "worksheet/worksheet_file.h"

#include "runtime/core/files.h"
#include "runtime/core/textfile.h"
#include "worksheet/worksheet_data.h"

namespace worksheet {

bool WriteWorksheetFile(const QString &path) {
  if (runtime::OpenFileForReplacing(WorksheetFileNumber, path) == 0) {
    return false;
  }
  const bool written = WriteWorksheetData();
  // Closing renames the new content over the file only when every write succeeded.
  return runtime::CloseOpenedFile(WorksheetFileNumber) && written;
}

bool WriteWorksheetText(const QString &path, const QByteArray &text) {
  return runtime::ReplaceFileAtomically(path, text);
}

} // namespace worksheet

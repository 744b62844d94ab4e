#include "worksheet/worksheet_file.h"

#include "runtime/core/textfile.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/worksheet_data.h"

namespace worksheet {

bool WriteWorksheetFile(const QString &path) {
  return WriteWorksheetFileKeepingText(path).has_value();
}

std::optional<QByteArray> WriteWorksheetFileKeepingText(const QString &path) {
  if (runtime::OpenFileForReplacing(WorksheetFileNumber, path) == 0) {
    return std::nullopt;
  }
  QByteArray text = FormatWorksheetText();
  const bool written = runtime::WriteTextBytes(WorksheetFileNumber, text);
  // Closing renames the new content over the file only when every write succeeded.
  if (!runtime::CloseOpenedFile(WorksheetFileNumber) || !written) {
    return std::nullopt;
  }
  return text;
}

} // namespace worksheet

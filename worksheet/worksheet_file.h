#pragma once
// Writing the open worksheet to a file so that the file is never half written: the lines
// go to a temporary file in the same folder, which replaces the file only once it has
// been written, flushed and closed without error.
#include <QByteArray>
#include <QString>

namespace worksheet {

// Writes the worksheet (WriteWorksheetData) as the whole new content of `path`. False
// when the file could not be created or any write failed; `path` then keeps its old
// content, or stays missing.
bool WriteWorksheetFile(const QString &path);
// The same for the worksheet text `text` (FormatWorksheetText) formatted beforehand; safe
// to call on any thread.
bool WriteWorksheetText(const QString &path, const QByteArray &text);

} // namespace worksheet

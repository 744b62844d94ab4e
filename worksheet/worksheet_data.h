#pragma once
// Writing and reading the worksheet text format (worksheet_format.h) to and from the open
// worksheet: the fields of the assignment window (window 7), the sheet set-up windows
// (windows 8 and 15), the globals of the data model and the ObjectList.
//
// Both work on the text file open as file 2 (runtime/textfile.h); the caller opens it and
// closes it afterwards (a failed write shows at the close too).
#include "shell/drawing_object.h"
#include "worksheet/worksheet_format.h"

#include <QString>

namespace worksheet {

// The file number of the worksheet text being written or read.
inline constexpr int WorksheetFileNumber = 2;

// Writes the header, the assignment line and one line per record of the ObjectList whose
// Suppressed flag is clear. While no assignment is open the owner is the login user,
// which becomes OwnerName. False when a line could not be written.
bool WriteWorksheetData();

// Reads file 2 to its end into the emptied ObjectList, the fields of the assignment and
// sheet set-up windows and the globals, and returns the format that line 1 showed.
// A wrong format shows "falsches Dateiformat", shows the start gallery again and reads
// nothing beyond line 1. The semicolon format is read by its own field maps and its
// records are converted (page set-up records appended, all records on page 1); the caller
// then saves the worksheet in the current format and opens it again.
// Before it: ObjectList emptied, windows 7, 8 and 15 built (hidden), PageCount and
// LayerCount 0.
WorksheetFormat ReadWorksheetData();

// The oldest format: when line 1 of the file, read in Windows-1252, has "¶" as its 8th
// character, the file is rewritten in UTF-8 with "|" separators after the message
// "Trennzeichen umschreiben"; the old file is kept beside it as <name>KOPIE.<ext> (or the
// first free KOPIE2, KOPIE3 ... name). Nothing is renamed or removed unless the new text
// was written completely. True when the file was converted.
bool ConvertLegacyPilcrowFile(const QString &path);

// Restores the sheet set-up controls and globals from one page set-up record (kinds 40 to
// 43; other kinds are ignored). The kind-41 view metrics are taken on three-view sheets,
// or on every sheet when `viewMetricsOnEverySheet` is set (as the worksheet reader does).
void RestorePageSetupRecord(const shell::DrawingObject &record, bool viewMetricsOnEverySheet);

} // namespace worksheet

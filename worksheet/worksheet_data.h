#pragma once
// Writing and reading the worksheet text format (format/worksheet_format.h) to and from the
// open worksheet: the ObjectList and the globals of the data model, and the plain records
// (header, info text, page set-up) that the assignment window, the sheet-properties window
// and the three-view set-up window show and give back.
//
// Both work on the text file open as file 2 (runtime/core/textfile.h); the caller opens it
// and closes it afterwards (a failed write shows at the close too).
#include "format/page_setup_record.h"
#include "format/worksheet_format.h"
#include "shell/drawing_object.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace worksheet {

// The file number of the worksheet text being written or read.
inline constexpr int WorksheetFileNumber = 2;

// Writes the header, the assignment line and one line per record of the ObjectList whose
// Suppressed flag is clear. The header and the info line come from the assignment window.
// While no assignment is open the owner is the login user, which becomes OwnerName. False
// when a line could not be written.
bool WriteWorksheetData();

// The bytes WriteWorksheetData writes (UTF-8, every line ended by CR LF). The object lines
// are formatted in chunks on up to `threads` threads and joined in list order: the same
// bytes whatever the number of threads. Without `threads`, on every thread the process
// may use.
QByteArray FormatWorksheetText(int threads);
QByteArray FormatWorksheetText();
// Receives the text in pieces, in order, while it is being formatted (on any of the
// threads, one piece at a time); `owner` keeps the piece's bytes alive.
using TextPieces =
    std::function<void(std::span<const std::uint8_t> piece, std::shared_ptr<const void> owner)>;
// The same, handing the text to `pieces` as it comes, joined it is the text returned.
QByteArray FormatWorksheetText(int threads, const TextPieces &pieces);

// What a worksheet file gives besides its objects.
struct WorksheetReading {
  WorksheetFormat Format = WorksheetFormat::Wrong;
  WorksheetHeader Header;
  std::optional<AssignmentInfo> Info; // not taken from a template
  PageSetup Setup;                    // from the set-up records of page 1
  // The semicolon format only.
  std::optional<LegacyHeader> OldHeader;
  std::optional<LegacySheetSetup> OldSetup;
  std::optional<LegacyAssignment> OldAssignment;
};

// Reads file 2 to its end into the emptied ObjectList and the globals it sets (document
// type, paper style, ruling class, page and layer counts, object ids, the distribution
// flag) and returns the records for the windows. Opens no window and asks nothing. A wrong
// format reads nothing beyond line 1. The semicolon format is read by its own field maps;
// its records are converted by ApplyWorksheetReading.
// Before it: ObjectList emptied, PageCount and LayerCount 0.
WorksheetReading ReadWorksheetData();

// Shows what was read: a wrong format shows "falsches Dateiformat" and the start gallery
// again; otherwise the assignment window, the sheet-properties window and the three-view
// set-up window (built hidden beforehand) get the records. The semicolon format shows
// "Dateiformat wird umgeschrieben", rebuilds the three-view set-up window, and its records
// are converted (page set-up records appended, all records on page 1); the caller then
// saves the worksheet in the current format and opens it again.
void ApplyWorksheetReading(const WorksheetReading &reading);

// A drawing object to and from the fields of its object line. A stored colour 0 reads as
// opaque black.
StoredObject ToStoredObject(const shell::DrawingObject &record);
void TakeStoredObject(const StoredObject &stored, shell::DrawingObject &record);

// The oldest format: when line 1 of the file, read in Windows-1252, has "¶" as its 8th
// character, the file is rewritten in UTF-8 with "|" separators after the message
// "Trennzeichen umschreiben"; the old file is kept beside it as <name>KOPIE.<ext> (or the
// first free KOPIE2, KOPIE3 ... name). Nothing is renamed or removed unless the new text
// was written completely. True when the file was converted.
bool ConvertLegacyPilcrowFile(const QString &path);

} // namespace worksheet

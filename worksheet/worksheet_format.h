#pragma once
// The worksheet text format: the one file format of a worksheet's content, shared by the
// worksheet file (".smz"), the distribution copy (".smv"), the backup (".smb") and the
// ".smz" entry of an assignment archive.
//
// Line 1 is the header, line 2 the assignment line, every further line one drawing object.
// Every field, the last one included, is followed by "|"; there is no quoting and no
// escape, so no text field may hold "|" or a line break (and no info line "¶"). The writer
// replaces any that slip through, so a file always reads back with the same fields.
//
// This file holds the pure half: lines to and from values. worksheet_data.h moves those
// values between the format and the program's windows and globals.
#include "shell/drawing_object.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace worksheet {

inline constexpr QChar FieldSeparator = u'|';
inline constexpr QChar LegacyFieldSeparator = u';';
inline constexpr QChar InfoLineEnd = u'\u00B6'; // "¶"
inline constexpr QStringView WorksheetTypeMarker = u"smz";
inline constexpr QStringView DistributionTypeMarker = u"smv";

// What the writer puts in place of characters the format cannot hold.
inline constexpr QChar FieldSeparatorSubstitute = u'/';
inline constexpr QChar LineBreakSubstitute = u' ';
inline constexpr QChar InfoLineEndSubstitute = u' ';

// Line 1 (8 fields).
struct WorksheetHeader {
  QString Version;               // field 1, not read back
  QString Date;                  // field 2: date field 196, dd.mm.yyyy
  QString Name;                  // field 3: name field 498
  bool Distribution = false;     // field 4: "smv" when set, else "smz"
  QString Title;                 // field 5: title field 500
  std::int32_t DocumentType = 0; // field 6
  QString Owner;                 // field 8 (field 7 is always "0")
};

// Line 2 (7 fields).
struct AssignmentInfo {
  QStringList InfoLines;       // field 1: each line followed by "¶"
  QString FirstValue;          // field 2: control 499
  QString SecondValue;         // field 3: control 497
  std::int32_t TaskNumber = 0; // field 5, not read back (field 4 is always "0")
  QString FirstCaption;        // field 6: control 527
  QString SecondCaption;       // field 7: control 526
};

// What line 1 says the file is.
enum class WorksheetFormat {
  Current,         // "smz" at field 4 split at "|"
  Distribution,    // "smv" at field 4 split at "|": a distribution copy in the current format
  LegacySemicolon, // "smz" at field 4 split at ";"
  Wrong,           // none of them
};

WorksheetFormat RecogniseWorksheetFormat(QStringView firstLine);

// The oldest format separates fields by "¶" and is written in Windows-1252; its first line,
// read in that code page, has "¶" as its 8th character.
bool IsLegacyPilcrowFirstLine(QStringView firstLineInCodePage);

// A text made fit for one field: "|" becomes "/", CR and LF become spaces.
QString MakeFieldTextSafe(const QString &text);
// The same for one line of the info text, where "¶" also becomes a space.
QString MakeInfoLineSafe(const QString &text);

// The lines as written, without their line end.
QString FormatHeaderLine(const WorksheetHeader &header);
QString FormatInfoLine(const AssignmentInfo &info);
QString FormatObjectLine(const shell::DrawingObject &record);

// The lines as read. Missing fields read as empty texts or 0.
WorksheetHeader ParseHeaderLine(QStringView line);
AssignmentInfo ParseInfoLine(QStringView line);
// Fills a record (which the caller has zeroed) from a 22-field object line: colour 0 reads
// as opaque black, IntParam is rounded, Kind and the page codes keep their low 8 bits.
void ParseObjectLine(QStringView line, shell::DrawingObject &record);
// The object lines of the semicolon format: fields 1 to 15 (Id to Value) only.
void ParseLegacyObjectLine(QStringView line, shell::DrawingObject &record);

// Field `index` (from 1) of a line cut at every `separator`; empty beyond the end.
QStringView LineField(QStringView line, int index, QChar separator = FieldSeparator);

// Number fields, read as the rest of the program reads number texts (runtime/text.h):
// a leading sign and decimal digits (and for floats "." with more digits, or "+Infinity",
// "-Infinity", "NaN"); reading stops at the first other character; nothing gives 0.
// Integers keep the low 32 bits of the value read.
std::int32_t ReadIntegerField(QStringView field);
float ReadFloatField(QStringView field);

} // namespace worksheet

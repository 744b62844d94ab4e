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
// This file holds the pure half: lines to and from plain records. worksheet_data.h moves
// those records between the format and the program's object list and globals; the windows
// whose fields the file carries show them and give them back.
#include "format/field_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string>

namespace worksheet {

inline constexpr QChar LegacyFieldSeparator = u';';
inline constexpr QStringView WorksheetTypeMarker = u"smz";
inline constexpr QStringView DistributionTypeMarker = u"smv";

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

// The 22 fields of an object line: the fields of a drawing object that a file keeps.
struct StoredObject {
  std::int32_t Id = 0;
  std::int32_t GroupId = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
  std::int32_t IntParam = 0;
  std::int32_t Colour = 0; // 0xAABBGGRR as written; 0 stands for opaque black
  std::uint8_t Kind = 0;
  QString Text;
  float Value = 0; // written rounded to a whole number
  std::int32_t Page = 0;
  std::uint8_t PageDocType = 0;
  std::uint8_t PagePaperStyle = 0;
  std::uint8_t PageRulingClass = 0;
  std::int32_t Layer = 0;
  float AngleOffset = 0; // written rounded
  float Radius = 0;      // written rounded
};

// The three lines before the objects of the semicolon format.
struct LegacyHeader { // line 1
  QString Date;
  QString Name;
  std::int32_t DocumentType = 0;
  QString Owner;
  bool OwnerIsName = false; // the file has "0": the owner is the name
  std::int32_t PaperStyle = 0;
};
struct LegacySheetSetup {            // line 2
  std::array<bool, 3> UnitOptions{}; // "m", "cm", "mm"
  std::array<QString, 3> Sizes;      // length, width, height as written
  std::int32_t ScaleIndex = 0;
  float ViewDividerY = 0;
  float ViewDividerX = 0;
  float MitreLineExtent = 0;
};
struct LegacyAssignment { // line 3
  QString Title;
  QString FirstValue;
  QString SecondValue;
  QString Date;
  std::int32_t TaskNumber = 0;
  QString FirstCaption;  // "Schule" where the file has none
  QString SecondCaption; // "Klasse" where the file has none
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

// The lines as written, without their line end.
QString FormatHeaderLine(const WorksheetHeader &header);
QString FormatInfoLine(const AssignmentInfo &info);
QString FormatObjectLine(const StoredObject &record);
// FormatObjectLine's line in UTF-8, appended to `out` (for text written in bulk).
void AppendObjectLineUtf8(std::string &out, const StoredObject &record);

// The lines as read. Missing fields read as empty texts or 0.
WorksheetHeader ParseHeaderLine(QStringView line);
AssignmentInfo ParseInfoLine(QStringView line);
// Fills a record (which the caller has zeroed) from a 22-field object line: IntParam is
// rounded, Kind and the page codes keep their low 8 bits.
void ParseObjectLine(QStringView line, StoredObject &record);
// The object lines of the semicolon format: fields 1 to 15 (Id to Value) only.
void ParseLegacyObjectLine(QStringView line, StoredObject &record);
LegacyHeader ParseLegacyHeaderLine(QStringView line);
LegacySheetSetup ParseLegacySheetSetupLine(QStringView line);
LegacyAssignment ParseLegacyAssignmentLine(QStringView line);

// Field `index` (from 1) of a line cut at every `separator`; empty beyond the end.
QStringView LineField(QStringView line, int index, QChar separator = FieldSeparator);

// Number fields, read as the rest of the program reads number texts (runtime/core/text.h):
// leading blanks, a sign and decimal digits (and for floats "." with more digits, or "+Infinity",
// "-Infinity", "NaN"); reading stops at the first other character; nothing gives 0.
// Integers keep the low 32 bits of the value read.
std::int32_t ReadIntegerField(QStringView field);
float ReadFloatField(QStringView field);

} // namespace worksheet

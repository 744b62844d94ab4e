#include "format/worksheet_format.h"

#include "runtime/core/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace worksheet {

namespace {

// Counted from 1, as LineField counts; the same field is f[3] in the arrays from SplitFields.
constexpr int kHeaderTypeMarkerField = 4;
constexpr int kLegacyPilcrowPosition = 7; // the 8th character
constexpr QStringView kUnusedField = u"0";
constexpr int kObjectFieldCount = 22;
// FillCommonFields reads up to f[14], so an array passed to it needs at least this many entries.
constexpr int kLegacyObjectFieldCount = 15;
// Longest number text the fast readers take themselves; longer ones go the slow way.
constexpr std::size_t kFastNumberLength = 48;
// Eighteen digits stay below 10^18, while a signed 64-bit value reaches about 9.2 * 10^18, so
// neither the digit loop nor the negation after it can overflow.
constexpr int kFastIntegerDigits = 18;
constexpr std::int64_t kDecimalBase = 10;
constexpr QStringView kLegacyNoOwner = u"0";
const QString kDefaultFirstCaption = QStringLiteral("Schule");
const QString kDefaultSecondCaption = QStringLiteral("Klasse");

// Accepts ASCII digits only. QChar::isDigit would let in digits of other scripts, which the
// subtraction of u'0' and the cast to char could not handle.
bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Number texts may start with blanks, as everywhere in the program.
QStringView SkipLeadingBlanks(QStringView field) {
  qsizetype start = 0;
  while (start < field.size() && field[start] == u' ') {
    ++start;
  }
  return field.sliced(start);
}

// Splits a line at every separator into at most N views; fields beyond the end stay empty.
template <std::size_t N> std::array<QStringView, N> SplitFields(QStringView line, QChar separator) {
  std::array<QStringView, N> fields{};
  // After a trailing separator start equals line.size(), and slicing there gives one more empty
  // view: "a|b|" fills "a", "b" and an empty third field. Fields past N are ignored. The views
  // point into the line, so its text must outlive the array.
  qsizetype start = 0;
  for (std::size_t i = 0; i < N && start <= line.size(); ++i) {
    const qsizetype end = line.indexOf(separator, start);
    if (end < 0) {
      fields[i] = line.sliced(start);
      break;
    }
    fields[i] = line.sliced(start, end - start);
    start = end + 1;
  }
  return fields;
}

void AppendField(QString &line, QStringView text) {
  line.append(text);
  line.append(FieldSeparator);
}

void AppendField(QString &line, const QString &text) {
  // The explicit view selects the other overload; passing the QString on as it is would call this
  // one again without end.
  AppendField(line, QStringView(text));
}

void AppendInteger(QString &line, std::int64_t value) {
  AppendField(line, runtime::FormatInteger(value));
}

void AppendFloat(QString &line, float value) {
  AppendField(line, runtime::FormatFloat(value));
}

// The integer written for a byte field: the byte taken as signed.
std::int64_t SignedByte(std::uint8_t value) {
  // For example, 200 is written as -56, and LowByte brings it back on reading.
  return static_cast<std::int8_t>(value);
}

// Undoes SignedByte: -56 is 0xFFFFFFC8, whose low byte is 200. A field holding 200 gives the same
// byte, and larger numbers wrap, 256 to 0.
std::uint8_t LowByte(std::int32_t value) {
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

// The fields of an object line in their order, each followed by the separator, told to a
// writer that makes them text (ObjectLineAsText) or UTF-8 bytes (ObjectLineAsUtf8): the
// same characters either way.
template <typename LineWriter> void WriteObjectFields(LineWriter &line, const StoredObject &record) {
  // This order is the file format. It must match the indices in FillCommonFields (0 to 14) and
  // ParseObjectLine (15 to 21), so a change here needs the same change there.
  line.Integer(record.Id);
  line.Integer(record.GroupId);
  for (const float coordinate :
       {record.X1, record.Y1, record.X2, record.Y2, record.X3, record.Y3, record.X4, record.Y4}) {
    line.Float(coordinate);
  }
  // Whole numbers up to 16,777,216 in size survive the cast to float exactly.
  line.Float(static_cast<float>(record.IntParam));
  line.Integer(record.Colour);
  line.Integer(SignedByte(record.Kind));
  // A separator left in the text would move Value and everything after it one field along on
  // reading.
  line.Text(MakeFieldTextSafe(record.Text));
  // Rounded because the parsers take this field with ReadIntegerField, which stops at a decimal
  // point. The same goes for AngleOffset and Radius below.
  line.Integer(runtime::RoundToInteger(record.Value));
  line.Integer(record.Page);
  line.Integer(SignedByte(record.PageDocType));
  line.Integer(SignedByte(record.PagePaperStyle));
  line.Integer(SignedByte(record.PageRulingClass));
  line.Integer(record.Layer);
  line.Integer(runtime::RoundToInteger(record.AngleOffset));
  line.Integer(runtime::RoundToInteger(record.Radius));
}

// Offers the Integer, Float and Text calls that WriteObjectFields makes. It holds only a
// reference, so the string must outlive the writer.
struct ObjectLineAsText {
  QString &Line;
  void Integer(std::int64_t value) { AppendInteger(Line, value); }
  void Float(float value) { AppendFloat(Line, value); }
  void Text(const QString &text) { AppendField(Line, text); }
};

// kSeparatorByte narrows the separator to a single char, which is valid UTF-8 only for ASCII; with
// a higher character the two writers would no longer give the same line.
static_assert(FieldSeparator.unicode() < 0x80, "the separator is one byte in UTF-8");

struct ObjectLineAsUtf8 {
  std::string &Bytes;
  void Integer(std::int64_t value) {
    runtime::AppendIntegerText(Bytes, value);
    Bytes += kSeparatorByte;
  }
  void Float(float value) {
    runtime::AppendFloatText(Bytes, value);
    Bytes += kSeparatorByte;
  }
  void Text(const QString &text) {
    // Empty text skips the conversion, but the separator is still added so that the field count
    // stays the same.
    if (!text.isEmpty()) {
      const QByteArray utf8 = text.toUtf8();
      Bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    Bytes += kSeparatorByte;
  }
  static constexpr char kSeparatorByte = static_cast<char>(FieldSeparator.unicode());
};

// Fields 1 to 15, shared by both object line formats.
template <std::size_t N> void FillCommonFields(const std::array<QStringView, N> &f, StoredObject &record) {
  // Indices are one lower than the field numbers. Fields a short line lacks are empty views, so
  // they set 0 or empty text rather than leaving the old value.
  record.Id = ReadIntegerField(f[0]);
  record.GroupId = ReadIntegerField(f[1]);
  record.X1 = ReadFloatField(f[2]);
  record.Y1 = ReadFloatField(f[3]);
  record.X2 = ReadFloatField(f[4]);
  record.Y2 = ReadFloatField(f[5]);
  record.X3 = ReadFloatField(f[6]);
  record.Y3 = ReadFloatField(f[7]);
  record.X4 = ReadFloatField(f[8]);
  record.Y4 = ReadFloatField(f[9]);
  // Read as a float because WriteObjectFields writes it as one; ReadIntegerField would drop
  // whatever follows a point.
  record.IntParam = runtime::RoundToInteger(ReadFloatField(f[10]));
  record.Colour = ReadIntegerField(f[11]);
  record.Kind = LowByte(ReadIntegerField(f[12]));
  record.Text = f[13].toString();
  record.Value = static_cast<float>(ReadIntegerField(f[14]));
}

} // namespace

// Skips index - 1 separators and cuts up to the next one or the line's end: in "a;b;c" split at
// ";" with index 2, start becomes 2, the next separator is at 3, and the result is "b". An empty
// field and a missing one compare equal. The result is a view into the line.
QStringView LineField(QStringView line, int index, QChar separator) {
  if (index < 1) {
    return {};
  }
  qsizetype start = 0;
  for (int field = 1; field < index; ++field) {
    const qsizetype next = line.indexOf(separator, start);
    if (next < 0) {
      return {};
    }
    start = next + 1;
  }
  const qsizetype end = line.indexOf(separator, start);
  return end < 0 ? line.sliced(start) : line.sliced(start, end - start);
}

std::int32_t ReadIntegerField(QStringView text) {
  const QStringView field = SkipLeadingBlanks(text);
  qsizetype i = 0;
  bool negative = false;
  if (!field.isEmpty() && (field[0] == u'+' || field[0] == u'-')) {
    negative = field[0] == u'-';
    i = 1;
  }
  std::int64_t value = 0;
  int digits = 0;
  for (; i < field.size() && IsAsciiDigit(field[i]); ++i) {
    if (++digits > kFastIntegerDigits) {
      // The 19th digit, leading zeros included, drops the value built so far and hands over the
      // whole text with its sign.
      return static_cast<std::int32_t>(runtime::ParseInteger(field.toString()));
    }
    value = value * kDecimalBase + (field[i].unicode() - u'0');
  }
  // The low 32 bits, as a signed value (a colour written unsigned reads back the same).
  const auto bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(negative ? -value : value));
  // "4278190335" is 0xFF0000FF and comes back as -16776961, the same result as the text
  // "-16776961".
  return static_cast<std::int32_t>(bits);
}

// Copies the digits and at most one point into a char buffer, because std::from_chars does not
// read QChar. The sign is kept apart, as from_chars takes no "+". "-2.5mm" puts "2.5" into the
// buffer, stops at "m" and returns -2.5.
float ReadFloatField(QStringView text) {
  const QStringView field = SkipLeadingBlanks(text);
  qsizetype i = 0;
  bool negative = false;
  if (!field.isEmpty() && (field[0] == u'+' || field[0] == u'-')) {
    negative = field[0] == u'-';
    i = 1;
  }
  std::array<char, kFastNumberLength> digits{};
  std::size_t length = 0;
  bool point = false;
  for (; i < field.size() && length < digits.size(); ++i) {
    const QChar c = field[i];
    if (IsAsciiDigit(c) || (c == u'.' && !point)) {
      point = point || c == u'.';
      digits[length++] = static_cast<char>(c.unicode());
    } else {
      break;
    }
  }
  // False when the buffer filled up in mid-number or a second point came, as in "1.2.3"; such
  // texts go to ParseSingle whole. An empty field goes there too, through length 0.
  const bool numberEnded = i == field.size() || !(IsAsciiDigit(field[i]) || field[i] == u'.');
  float value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + length, value, std::chars_format::fixed);
  if (length == 0 || !numberEnded || error != std::errc() || end != digits.data() + length) {
    // Words ("NaN", "+Infinity"), a lone point, very long or out-of-range texts.
    return runtime::ParseSingle(field.toString());
  }
  return negative ? -value : value;
}

// The first match wins. The whole field must equal the marker, case included, so an empty line or
// a marker with a blank around it is Wrong.
WorksheetFormat RecogniseWorksheetFormat(QStringView firstLine) {
  if (LineField(firstLine, kHeaderTypeMarkerField) == WorksheetTypeMarker) {
    return WorksheetFormat::Current;
  }
  if (LineField(firstLine, kHeaderTypeMarkerField, LegacyFieldSeparator) == WorksheetTypeMarker) {
    return WorksheetFormat::LegacySemicolon;
  }
  if (LineField(firstLine, kHeaderTypeMarkerField) == DistributionTypeMarker) {
    return WorksheetFormat::Distribution;
  }
  return WorksheetFormat::Wrong;
}

bool IsLegacyPilcrowFirstLine(QStringView firstLineInCodePage) {
  // The length is tested first, so a shorter line gives false instead of being read past its end.
  return firstLineInCodePage.size() > kLegacyPilcrowPosition &&
         firstLineInCodePage[kLegacyPilcrowPosition] == InfoLineEnd;
}

QString FormatHeaderLine(const WorksheetHeader &header) {
  QString line;
  AppendField(line, MakeFieldTextSafe(header.Version));
  AppendField(line, MakeFieldTextSafe(header.Date));
  AppendField(line, MakeFieldTextSafe(header.Name));
  // RecogniseWorksheetFormat looks for the marker in exactly this field, so nothing may be added
  // or removed before it.
  AppendField(line, header.Distribution ? DistributionTypeMarker : WorksheetTypeMarker);
  AppendField(line, MakeFieldTextSafe(header.Title));
  AppendInteger(line, header.DocumentType);
  // Keeps the place of field 7; without it Owner would land in f[6], while ParseHeaderLine takes
  // it from f[7].
  AppendField(line, kUnusedField);
  AppendField(line, MakeFieldTextSafe(header.Owner));
  return line;
}

QString FormatInfoLine(const AssignmentInfo &info) {
  QString line;
  // All info lines together form one field. Because each is ended by "¶" and not merely parted by
  // it, an empty list and a list with one empty line stay different: "" and "¶".
  for (const QString &infoLine : info.InfoLines) {
    line.append(MakeInfoLineSafe(infoLine));
    line.append(InfoLineEnd);
  }
  line.append(FieldSeparator);
  AppendField(line, MakeFieldTextSafe(info.FirstValue));
  AppendField(line, MakeFieldTextSafe(info.SecondValue));
  AppendField(line, kUnusedField);
  AppendInteger(line, info.TaskNumber);
  AppendField(line, MakeFieldTextSafe(info.FirstCaption));
  AppendField(line, MakeFieldTextSafe(info.SecondCaption));
  return line;
}

QString FormatObjectLine(const StoredObject &record) {
  // Only a first guess that saves repeated growth; a longer line still fits, as the string grows.
  constexpr qsizetype kTypicalLineLength = 160;
  QString line;
  line.reserve(kTypicalLineLength + record.Text.size());
  ObjectLineAsText writer{line};
  WriteObjectFields(writer, record);
  return line;
}

void AppendObjectLineUtf8(std::string &out, const StoredObject &record) {
  ObjectLineAsUtf8 writer{out};
  WriteObjectFields(writer, record);
}

WorksheetHeader ParseHeaderLine(QStringView line) {
  const auto f = SplitFields<8>(line, FieldSeparator);
  WorksheetHeader header;
  header.Version = f[0].toString();
  header.Date = f[1].toString();
  header.Name = f[2].toString();
  // Any other marker, or none, leaves this false without reporting an error.
  header.Distribution = f[3] == DistributionTypeMarker;
  header.Title = f[4].toString();
  header.DocumentType = ReadIntegerField(f[5]);
  header.Owner = f[7].toString();
  return header;
}

AssignmentInfo ParseInfoLine(QStringView line) {
  const auto f = SplitFields<7>(line, FieldSeparator);
  AssignmentInfo info;
  // Every text before a "¶" is one line; what follows the last "¶" is dropped.
  const QStringView text = f[0];
  qsizetype start = 0;
  // "a¶¶b" gives the lines "a" and "", and "b" is dropped.
  for (qsizetype end = text.indexOf(InfoLineEnd); end >= 0; end = text.indexOf(InfoLineEnd, start)) {
    info.InfoLines.append(text.sliced(start, end - start).toString());
    start = end + 1;
  }
  info.FirstValue = f[1].toString();
  info.SecondValue = f[2].toString();
  info.TaskNumber = ReadIntegerField(f[4]);
  info.FirstCaption = f[5].toString();
  info.SecondCaption = f[6].toString();
  return info;
}

void ParseObjectLine(QStringView line, StoredObject &record) {
  const auto f = SplitFields<kObjectFieldCount>(line, FieldSeparator);
  FillCommonFields(f, record);
  record.Page = ReadIntegerField(f[15]);
  record.PageDocType = LowByte(ReadIntegerField(f[16]));
  record.PagePaperStyle = LowByte(ReadIntegerField(f[17]));
  record.PageRulingClass = LowByte(ReadIntegerField(f[18]));
  record.Layer = ReadIntegerField(f[19]);
  record.AngleOffset = static_cast<float>(ReadIntegerField(f[20]));
  record.Radius = static_cast<float>(ReadIntegerField(f[21]));
}

void ParseLegacyObjectLine(QStringView line, StoredObject &record) {
  // Page, the page codes, Layer, AngleOffset and Radius are left untouched, so they keep whatever
  // the caller put into the record.
  FillCommonFields(SplitFields<kLegacyObjectFieldCount>(line, LegacyFieldSeparator), record);
}

LegacyHeader ParseLegacyHeaderLine(QStringView line) {
  const auto f = SplitFields<8>(line, LegacyFieldSeparator);
  LegacyHeader header;
  header.Date = f[1].toString();
  header.Name = f[2].toString();
  header.DocumentType = ReadIntegerField(f[4]);
  // Exactly "0" sets the flag and leaves Owner empty. An empty or missing field also gives an
  // empty Owner, but with the flag false.
  header.OwnerIsName = f[6] == kLegacyNoOwner;
  header.Owner = header.OwnerIsName ? QString() : f[6].toString();
  header.PaperStyle = ReadIntegerField(f[7]);
  return header;
}

LegacySheetSetup ParseLegacySheetSetupLine(QStringView line) {
  const auto f = SplitFields<10>(line, LegacyFieldSeparator);
  LegacySheetSetup setup;
  // One pass fills both arrays, which must have equal length: for i = 1 the option comes from f[1]
  // and the size from f[4]. The fixed indices from 6 on rely on that length being 3.
  for (std::size_t i = 0; i < setup.UnitOptions.size(); ++i) {
    setup.UnitOptions[i] = ReadIntegerField(f[i]) != 0;
    setup.Sizes[i] = f[i + setup.UnitOptions.size()].toString();
  }
  setup.ScaleIndex = ReadIntegerField(f[6]);
  setup.ViewDividerY = ReadFloatField(f[7]);
  setup.ViewDividerX = ReadFloatField(f[8]);
  setup.MitreLineExtent = ReadFloatField(f[9]);
  return setup;
}

LegacyAssignment ParseLegacyAssignmentLine(QStringView line) {
  const auto f = SplitFields<8>(line, LegacyFieldSeparator);
  LegacyAssignment assignment;
  assignment.Title = f[0].toString();
  assignment.FirstValue = f[1].toString();
  assignment.SecondValue = f[2].toString();
  assignment.Date = f[3].toString();
  assignment.TaskNumber = ReadIntegerField(f[5]);
  // An empty field and one the line lacks both take the default; a single blank counts as a
  // caption.
  assignment.FirstCaption = f[6].isEmpty() ? kDefaultFirstCaption : f[6].toString();
  assignment.SecondCaption = f[7].isEmpty() ? kDefaultSecondCaption : f[7].toString();
  return assignment;
}

} // namespace worksheet

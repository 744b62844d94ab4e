// The worksheet text format's lines: numbers, fields and records to text and back.
#include "format/worksheet_format.h"
#include "runtime/core/text.h"
#include "shell/object_kinds.h"
#include "tests/support/qt_printers.h"
#include "worksheet/worksheet_data.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace worksheet;
namespace K = shell::ObjectKindCodes;

// LineField counts from one: an object line starts with Id and GroupId, so X1 is field 3. The bare
// numbers in the tests below count the same way, for example 12 for Colour, 13 for Kind and 15 for
// Value.
constexpr int kX1Field = 3;

// Parses into a fresh record, so nothing left from an earlier line can make a comparison pass.
StoredObject ReadBack(const QString &line) {
  StoredObject record;
  ParseObjectLine(line, record);
  return record;
}

// A coordinate and the exact text that its field must hold in the object line.
struct FloatCase {
  float Value;
  const char *Text;
};

// GoogleTest finds this overload by the argument's type and names a failing case by its text
// instead of dumping the struct's bytes.
void PrintTo(const FloatCase &c, std::ostream *out) {
  *out << c.Text;
}

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

// Checks both directions for each case: the field's text first, then the value parsed from the
// whole line. The reading check has three branches because NaN equals nothing, not even itself,
// and zero may lose its sign on the way.
TEST_P(FloatTextTest, CoordinateIsWrittenAndReadBackExactly) {
  StoredObject record;
  record.X1 = GetParam().Value;
  const QString line = FormatObjectLine(record);
  EXPECT_EQ(LineField(line, kX1Field).toString(), QString::fromLatin1(GetParam().Text));
  const float read = ReadBack(line).X1;
  if (std::isnan(GetParam().Value)) {
    EXPECT_TRUE(std::isnan(read));
  } else if (GetParam().Value == 0) {
    // The case -0.0f is written as "0" and so comes back as +0. A plain comparison accepts that,
    // where comparing bits would fail.
    EXPECT_EQ(read, 0.0f);
  } else {
    // Comparing the bits demands exactly the same float, with no tolerance for a last digit lost
    // in the text.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(GetParam().Value));
  }
}

// The texts carry at most ten decimals, without trailing zeros and never with an exponent: 0.1f is
// really 0.10000000149..., which gives 0.1000000015, and 3.0e38f is spelled out in all its 39
// digits.
INSTANTIATE_TEST_SUITE_P(Examples, FloatTextTest,
                         ::testing::Values(FloatCase{5.0f, "5"}, FloatCase{12.3f, "12.3000001907"},
                                           FloatCase{0.1f, "0.1000000015"}, FloatCase{-0.5f, "-0.5"},
                                           FloatCase{1234.5678f, "1234.5677490234"}, FloatCase{-0.0f, "0"},
                                           FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                           FloatCase{std::numeric_limits<float>::infinity(), "+Infinity"},
                                           FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                                           FloatCase{3.0e38f, "300000000549775575777803994281145270272"},
                                           FloatCase{1.0e-7f, "0.0000001"}));

// Unlike -0.0f, which gives "0", this value is below zero but vanishes when rounded to ten
// decimals. Only its sign is left, and the format keeps it.
TEST(WorksheetFormatTest, TinyNegativeValueIsWrittenAsMinusZero) {
  StoredObject record;
  record.X1 = -1e-11f;
  EXPECT_EQ(LineField(FormatObjectLine(record), kX1Field).toString(), QStringLiteral("-0"));
}

// The format's own field readers must give the same results as the runtime's ParseSingle and
// ParseInteger, also for malformed text. The expected values are therefore computed from those
// functions rather than listed here, so a change to either side shows up as a difference.
TEST(WorksheetFormatTest, NumberReadersAgreeWithTheProgramsNumberTexts) {
  const char *const texts[] = {
      "",
      "abc",
      "-",
      ".",
      "12.5x",
      "+7",
      "-0",
      "1e5",
      "NaN",
      "+Infinity",
      "-Infinity",
      "Infinity",
      "007.250",
      "5.",
      ".5",
      "1.2.3",
      " 4",
      "   -12.75x",
      " +Infinity",
      "- 3",
      "\t5",
      "-12.75|",
      "123456789012345678901234567890.5",
      "0.000000000000000000000000000000000000000000001",
      "340282356779733661637539395458142568448",
      "0.00000000000000000000000000000000000000000000000000000000000000000000000001"};
  for (const char *text : texts) {
    const QString field = QString::fromLatin1(text);
    const float expected = runtime::ParseSingle(field);
    const float read = ReadFloatField(field);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(read)) << text;
    } else {
      // The bits also tell -0 from 0, which a comparison with == would treat as equal.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(expected)) << text;
    }
    EXPECT_EQ(ReadIntegerField(field), static_cast<std::int32_t>(runtime::ParseInteger(field))) << text;
  }
  // A hand-edited file may put blanks before a number.
  EXPECT_EQ(ReadIntegerField(u"  42|"), 42);
  // Blanks are skipped before the sign as well as before a digit.
  EXPECT_EQ(ReadFloatField(u" -2.5"), -2.5f);
  // The same leniency has to hold when the fields are cut out of a whole object line, not just for
  // a field read alone.
  EXPECT_EQ(ReadBack(QStringLiteral(" 7| 3|  1.5|")).X1, 1.5f);
  // A colour written unsigned reads back as the same 32 bits.
  EXPECT_EQ(ReadIntegerField(u"4278190080"), static_cast<std::int32_t>(0xFF000000u));
  // The lowest 32-bit value is a case of its own, since its magnitude 2147483648 does not fit a
  // signed 32-bit integer.
  EXPECT_EQ(ReadIntegerField(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
}

// A drawing object through its object line and back into a fresh one.
shell::DrawingObject ThroughTheFile(const shell::DrawingObject &record) {
  shell::DrawingObject read;
  // The inner calls run first: the object becomes a stored record, then a line, then a record
  // again, and TakeStoredObject fills the new object from it. Starting from a fresh object means
  // that a field the line lacks cannot keep its value from the original.
  TakeStoredObject(ReadBack(FormatObjectLine(ToStoredObject(record))), read);
  return read;
}

// Follows colour 0 through each stage to show where it changes. The line and the parsed
// StoredObject still hold 0; TakeStoredObject turns it into opaque black. Saving the object again
// therefore writes a different text than the first time.
TEST(WorksheetFormatTest, ColourZeroReadsAsOpaqueBlackAndIsWrittenSo) {
  shell::DrawingObject record;
  const QString line = FormatObjectLine(ToStoredObject(record));
  EXPECT_EQ(LineField(line, 12).toString(), QStringLiteral("0"));
  EXPECT_EQ(ReadBack(line).Colour, 0);
  const shell::DrawingObject read = ThroughTheFile(record);
  EXPECT_EQ(read.Colour, shell::kOpaqueBlack);
  // Colours are written as signed 32-bit numbers: opaque black is 0xFF000000, which is 4278190080
  // unsigned and, less 2^32, -16777216.
  EXPECT_EQ(LineField(FormatObjectLine(ToStoredObject(read)), 12).toString(), QStringLiteral("-16777216"));
}

// Value, AngleOffset and Radius are floats in the record but whole numbers in the line. The cases
// tell the rounding rules apart: 2.5 giving 2 excludes rounding halves away from zero, 3.5 giving
// 4 excludes cutting off the fraction, and -0.6 giving -1 does so for negative values.
TEST(WorksheetFormatTest, WholeNumberFieldsRoundHalfToEven) {
  struct Case {
    float Value;
    const char *Text;
  };
  for (const Case c :
       {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{-2.5f, "-2"}, Case{7.49f, "7"}, Case{-0.6f, "-1"}}) {
    StoredObject record;
    record.Value = c.Value;
    record.AngleOffset = c.Value;
    record.Radius = c.Value;
    const QString line = FormatObjectLine(record);
    EXPECT_EQ(LineField(line, 15).toString(), QString::fromLatin1(c.Text)) << c.Value;
    EXPECT_EQ(LineField(line, 21).toString(), QString::fromLatin1(c.Text)) << c.Value;
    EXPECT_EQ(LineField(line, 22).toString(), QString::fromLatin1(c.Text)) << c.Value;
  }
}

// A float has 24 significant bits, so whole numbers are exact up to 2^24 = 16777216. The next one,
// 16777217, lies halfway between two floats, 16777216 and 16777218. An IntParam of larger
// magnitude may therefore change on saving.
TEST(WorksheetFormatTest, IntParamTravelsAsSinglePrecision) {
  StoredObject record;
  record.IntParam = 16777216;
  EXPECT_EQ(ReadBack(FormatObjectLine(record)).IntParam, 16777216);
  record.IntParam = 16777217; // not a single-precision value: the nearest even one comes back
  EXPECT_EQ(ReadBack(FormatObjectLine(record)).IntParam, 16777216);
  record.IntParam = -123;
  EXPECT_EQ(ReadBack(FormatObjectLine(record)).IntParam, -123);
}

// One record of each kind family, with its typical fields, read back field by field.
TEST(WorksheetFormatTest, EveryKindFamilyRoundTripsFieldByField) {
  // Gives nearly all fields a value other than zero, so that a dropped or swapped field shows. X1
  // grows with the id, and records 4 and up belong to group 3 while the first three have group 0.
  const auto make = [](std::int32_t id, std::uint8_t kind, const QString &text) {
    StoredObject r;
    r.Id = id;
    r.GroupId = id > 3 ? 3 : 0;
    r.Kind = kind;
    r.Text = text;
    r.X1 = 10.25f * id;
    r.Y1 = -3.5f;
    r.X2 = 100.125f;
    // 0.1f has no short exact decimal form, so it returns unchanged only if enough decimals are
    // written.
    r.Y2 = 0.1f;
    r.X3 = 1e6f;
    r.Y3 = 12.3f;
    r.X4 = -0.0625f;
    r.Y4 = 44;
    r.IntParam = 33;
    // The top bit is set, so this colour is negative as a signed number and tests the sign on both
    // ways.
    r.Colour = static_cast<shell::Colour32>(0x80FF00FFu);
    r.Value = 2;
    r.Page = 2;
    r.Layer = 1;
    r.PageDocType = 3;
    r.PagePaperStyle = 14;
    r.PageRulingClass = 5;
    r.AngleOffset = 90;
    r.Radius = 17;
    return r;
  };
  // The texts cover what a field must carry unharmed: umlauts, typographic quotes, a character
  // outside the 16-bit range, a trailing blank, backslashes and a decimal comma. The last kind,
  // 255, is the highest a byte can hold.
  const StoredObject records[] = {
      make(1, K::WideSolidLine, {}),
      make(2, K::ThinArc, {}),
      make(3, K::LineSeriesSegment, {}),
      make(4, K::LineSeriesSegment, QStringLiteral("Ende")),
      make(5, K::TextBox, QStringLiteral("Größe äöü ÄÖÜ ß € „zitiert“ 😀")),
      make(6, K::TaskBox, QStringLiteral("12 + 7 = ")),
      make(7, K::DimensionNumber, QStringLiteral("12,5")),
      make(8, K::SheetSetupTitle, QStringLiteral("Seite 1")),
      make(9, K::SheetSetupDate, QStringLiteral("14.12.2026")),
      make(10, K::Picture, QStringLiteral("C:\\Bilder\\Übung.png")),
      make(11, K::MoneyPiece, QStringLiteral("Gfx/Geldscheine/5euro.png")),
      make(12, K::ScriptChapter, QStringLiteral("Kapitel 1")),
      make(13, K::TimberWallOblique, {}),
      make(14, K::ColourFill, {}),
      make(15, 255, {}),
  };
  for (const StoredObject &written : records) {
    const QString line = FormatObjectLine(written);
    // Each of the 22 fields is closed by a separator, the last one too. A field added to the
    // format changes this count.
    EXPECT_EQ(line.count(FieldSeparator), 22) << line.toStdString();
    EXPECT_TRUE(line.endsWith(FieldSeparator));
    const StoredObject read = ReadBack(line);
    EXPECT_EQ(read.Id, written.Id);
    EXPECT_EQ(read.GroupId, written.GroupId);
    EXPECT_EQ(read.X1, written.X1);
    EXPECT_EQ(read.Y1, written.Y1);
    EXPECT_EQ(read.X2, written.X2);
    EXPECT_EQ(read.Y2, written.Y2);
    EXPECT_EQ(read.X3, written.X3);
    EXPECT_EQ(read.Y3, written.Y3);
    EXPECT_EQ(read.X4, written.X4);
    EXPECT_EQ(read.Y4, written.Y4);
    EXPECT_EQ(read.IntParam, written.IntParam);
    EXPECT_EQ(read.Colour, written.Colour);
    // This also holds for kind 255, whose text is -1: reading must bring the signed byte back to
    // the unsigned one.
    EXPECT_EQ(read.Kind, written.Kind);
    EXPECT_EQ(read.Text, written.Text);
    EXPECT_EQ(read.Value, written.Value);
    EXPECT_EQ(read.Page, written.Page);
    EXPECT_EQ(read.PageDocType, written.PageDocType);
    EXPECT_EQ(read.PagePaperStyle, written.PagePaperStyle);
    EXPECT_EQ(read.PageRulingClass, written.PageRulingClass);
    EXPECT_EQ(read.Layer, written.Layer);
    EXPECT_EQ(read.AngleOffset, written.AngleOffset);
    EXPECT_EQ(read.Radius, written.Radius);
  }
  // A kind above 127 is written as its signed byte.
  EXPECT_EQ(LineField(FormatObjectLine(records[14]), 13).toString(), QStringLiteral("-1"));
}

// Label position, fill colour and the two flags have no place in the object line, so saving loses
// them. Id is set as well to show that the object did pass through the line.
TEST(WorksheetFormatTest, FieldsTheFormatDoesNotCarryReadBackZero) {
  shell::DrawingObject record;
  record.Id = 4;
  record.LabelX = 30;
  record.LabelY = 60;
  record.FillColour = 0x1234;
  record.ViewHidden = 1;
  record.Suppressed = 1;
  const shell::DrawingObject read = ThroughTheFile(record);
  EXPECT_EQ(read.Id, 4);
  EXPECT_EQ(read.LabelX, 0);
  EXPECT_EQ(read.LabelY, 0);
  // The fill colour stays 0; the change of 0 to opaque black applies to Colour alone.
  EXPECT_EQ(read.FillColour, 0);
  EXPECT_EQ(read.ViewHidden, 0);
  EXPECT_EQ(read.Suppressed, 0);
}

// Missing fields are no error: numbers come back as 0 and texts as empty. In the short line, the
// three fields present are still read, and Page, far behind its end, is 0.
TEST(WorksheetFormatTest, ShortAndEmptyLinesReadAsZero) {
  const StoredObject empty = ReadBack(QString());
  EXPECT_EQ(empty.Id, 0);
  EXPECT_EQ(empty.Colour, 0);
  EXPECT_TRUE(empty.Text.isEmpty());
  const StoredObject shortLine = ReadBack(QStringLiteral("7|3|1.5|"));
  EXPECT_EQ(shortLine.Id, 7);
  EXPECT_EQ(shortLine.GroupId, 3);
  EXPECT_EQ(shortLine.X1, 1.5f);
  EXPECT_EQ(shortLine.Page, 0);
}

// Writing replaces the characters that would break a line apart, so such a text does not come back
// as it was. A separator becomes a slash and each line break character a blank, which is why \r\n
// leaves two blanks in the object's text.
TEST(WorksheetFormatTest, SeparatorsAndLineBreaksNeverReachAField) {
  StoredObject record;
  record.Text = QStringLiteral("a|b\r\nc\nd");
  record.Page = 3;
  const QString line = FormatObjectLine(record);
  const StoredObject read = ReadBack(line);
  EXPECT_EQ(read.Text, QStringLiteral("a/b  c d"));
  EXPECT_EQ(read.Page, 3); // the later fields keep their places

  WorksheetHeader header;
  header.Title = QStringLiteral("Haus|Garten");
  header.Name = QStringLiteral("Zeile\rZwei");
  EXPECT_EQ(ParseHeaderLine(FormatHeaderLine(header)).Title, QStringLiteral("Haus/Garten"));
  EXPECT_EQ(ParseHeaderLine(FormatHeaderLine(header)).Name, QStringLiteral("Zeile Zwei"));

  AssignmentInfo info;
  // In the info line, the pilcrow ends each info text inside the first field, so one within a text
  // has to become a blank. Otherwise this single entry would come back as two.
  info.InfoLines = {QStringLiteral("eins¶zwei|drei")};
  info.FirstCaption = QStringLiteral("Schule|");
  const AssignmentInfo read2 = ParseInfoLine(FormatInfoLine(info));
  EXPECT_EQ(read2.InfoLines, QStringList{QStringLiteral("eins zwei/drei")});
  EXPECT_EQ(read2.FirstCaption, QStringLiteral("Schule/"));
}

TEST(WorksheetFormatTest, HeaderAndAssignmentLinesRoundTrip) {
  WorksheetHeader header;
  header.Version = QStringLiteral("0.98.02.07 C");
  header.Date = QStringLiteral("14.12.2026");
  header.Name = QStringLiteral("Jürgen Müller");
  header.Title = QStringLiteral("Übung Maße");
  header.DocumentType = 9;
  header.Owner = QStringLiteral("jürgen");
  const QString headerLine = FormatHeaderLine(header);
  // The expected text fixes the order of the fields, which differs from the order of the
  // assignments above: the mark smz stands fourth, before the title, and the owner comes last.
  EXPECT_EQ(headerLine, QStringLiteral("0.98.02.07 C|14.12.2026|Jürgen Müller|smz|Übung Maße|9|0|jürgen|"));
  const WorksheetHeader readHeader = ParseHeaderLine(headerLine);
  EXPECT_EQ(readHeader.Date, header.Date);
  EXPECT_EQ(readHeader.Name, header.Name);
  EXPECT_FALSE(readHeader.Distribution);
  EXPECT_EQ(readHeader.Title, header.Title);
  EXPECT_EQ(readHeader.DocumentType, 9);
  EXPECT_EQ(readHeader.Owner, header.Owner);
  header.Distribution = true;
  // The fourth field is the only place where Distribution shows: smv when it is set, smz when not.
  EXPECT_EQ(LineField(FormatHeaderLine(header), 4).toString(), QStringLiteral("smv"));

  AssignmentInfo info;
  // The empty middle entry must survive as an entry of its own, or the third text would move up.
  info.InfoLines = {QStringLiteral("Erste Zeile"), QString(), QStringLiteral("Dritte: ä")};
  info.FirstValue = QStringLiteral("Grundschule Süd");
  info.SecondValue = QStringLiteral("4b");
  info.TaskNumber = 12;
  info.FirstCaption = QStringLiteral("Schule:");
  info.SecondCaption = QStringLiteral("Klasse:");
  const QString infoLine = FormatInfoLine(info);
  // Every info text is closed by a pilcrow, so the empty second one appears as two pilcrows in a
  // row, and the whole list takes up just the first field.
  EXPECT_EQ(infoLine, QStringLiteral("Erste Zeile¶¶Dritte: ä¶|Grundschule Süd|4b|0|12|Schule:|Klasse:|"));
  const AssignmentInfo readInfo = ParseInfoLine(infoLine);
  EXPECT_EQ(readInfo.InfoLines, info.InfoLines);
  EXPECT_EQ(readInfo.FirstValue, info.FirstValue);
  EXPECT_EQ(readInfo.SecondValue, info.SecondValue);
  EXPECT_EQ(readInfo.TaskNumber, 12);
  EXPECT_EQ(readInfo.FirstCaption, info.FirstCaption);
  EXPECT_EQ(readInfo.SecondCaption, info.SecondCaption);
}

// The pilcrow ends an info text rather than standing between two. Of eins¶zwei¶drei only the first
// two are closed and kept, and a field with no pilcrow gives an empty list.
TEST(WorksheetFormatTest, InfoTextAfterTheLastPilcrowIsDropped) {
  EXPECT_EQ(ParseInfoLine(u"eins¶zwei¶drei|a|").InfoLines,
            (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
  EXPECT_TRUE(ParseInfoLine(u"ohne Ende|").InfoLines.isEmpty());
  EXPECT_TRUE(ParseInfoLine(u"").InfoLines.isEmpty());
}

TEST(WorksheetFormatTest, FirstLineTellsTheFormat) {
  struct Case {
    const char16_t *Line;
    WorksheetFormat Format;
  };
  // The separator and the fourth field decide together. With bars, smz and smv are both known;
  // with semicolons, only smz is. The mark is case-sensitive, and it counts even when no separator
  // follows it.
  const Case cases[] = {
      {u"0.98.02.07 C|01.02.2020|Name|smz|Titel|1|0|ich|", WorksheetFormat::Current},
      {u"0.98.02.07 C|01.02.2020|Name|smv|Titel|1|0|ich|", WorksheetFormat::Distribution},
      {u"0.97;01.02.2010;Name;smz;1;0;0;2;", WorksheetFormat::LegacySemicolon},
      {u"0.97;01.02.2010;Name;smv;1;0;0;2;", WorksheetFormat::Wrong},
      {u"a|b|c|SMZ|", WorksheetFormat::Wrong},
      {u"a|b|c|smz", WorksheetFormat::Current},
      {u"", WorksheetFormat::Wrong},
      {u"<html>", WorksheetFormat::Wrong},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(RecogniseWorksheetFormat(QStringView(c.Line)), c.Format)
        << QString::fromUtf16(c.Line).toStdString();
  }
}

// In 0.96.01¶ the version takes seven characters, so the pilcrow is the eighth. One character
// less, as in 0.96.0¶, and the line is not recognised; an empty line is simply refused.
TEST(WorksheetFormatTest, PilcrowLinesAreRecognisedByTheirEighthCharacter) {
  EXPECT_TRUE(IsLegacyPilcrowFirstLine(u"0.96.01¶01.02.2008¶Name¶smz¶"));
  EXPECT_FALSE(IsLegacyPilcrowFirstLine(u"0.98.02.07 C|x|y|smz|"));
  EXPECT_FALSE(IsLegacyPilcrowFirstLine(u"0.96.0¶"));
  EXPECT_FALSE(IsLegacyPilcrowFirstLine(u""));
}

TEST(WorksheetFormatTest, LegacyObjectLinesCarryFifteenFields) {
  StoredObject record;
  // Fields 1 to 15 run from Id to Value in the order of the current format, but between
  // semicolons. The three nines after them stand where the current format has page fields, and
  // must be ignored.
  ParseLegacyObjectLine(u"5;2;1.5;2.5;3;4;5;6;7;8;9.6;0;20;Text ä;3;9;9;9;", record);
  EXPECT_EQ(record.Id, 5);
  EXPECT_EQ(record.GroupId, 2);
  EXPECT_EQ(record.X1, 1.5f);
  EXPECT_EQ(record.Y4, 8.0f);
  // The field holds 9.6: it is read as a fraction and rounded, not cut off at the point.
  EXPECT_EQ(record.IntParam, 10);
  EXPECT_EQ(record.Colour, 0);
  EXPECT_EQ(record.Kind, K::HorizontalGuideLine);
  EXPECT_EQ(record.Text, QStringLiteral("Text ä"));
  EXPECT_EQ(record.Value, 3.0f);
  EXPECT_EQ(record.Page, 0);
  EXPECT_EQ(record.PageDocType, 0);
}

TEST(WorksheetFormatTest, LegacyLinesBeforeTheObjectsReadIntoTheirRecords) {
  // Document type is the fifth field, here with a blank before it, and paper style the eighth. The
  // 0 in the seventh sets OwnerIsName.
  const LegacyHeader header = ParseLegacyHeaderLine(u"0.97;01.02.2010;Jana;smz; 3;x;0;14;");
  EXPECT_EQ(header.Date, QStringLiteral("01.02.2010"));
  EXPECT_EQ(header.Name, QStringLiteral("Jana"));
  EXPECT_EQ(header.DocumentType, 3);
  EXPECT_TRUE(header.OwnerIsName);
  EXPECT_EQ(header.PaperStyle, 14);
  EXPECT_FALSE(ParseLegacyHeaderLine(u"a;b;c;smz;1;0;;2;").OwnerIsName); // an empty owner stays empty

  const LegacySheetSetup setup = ParseLegacySheetSetupLine(u"0;1;0;12.5;8;x;3;400.5;300;20;");
  EXPECT_EQ(setup.UnitOptions, (std::array<bool, 3>{false, true, false}));
  // The sizes are kept as text, so even x passes through unchanged instead of turning into 0.
  EXPECT_EQ(setup.Sizes,
            (std::array<QString, 3>{QStringLiteral("12.5"), QStringLiteral("8"), QStringLiteral("x")}));
  EXPECT_EQ(setup.ScaleIndex, 3);
  // The line gives the Y divider before the X divider: 400.5 is field 8 and 300 is field 9.
  EXPECT_EQ(setup.ViewDividerY, 400.5f);
  EXPECT_EQ(setup.ViewDividerX, 300.0f);
  EXPECT_EQ(setup.MitreLineExtent, 20.0f);

  // The seventh and eighth fields are the captions. The seventh is empty here and gets the default
  // text, while the eighth is taken as it stands.
  const LegacyAssignment line = ParseLegacyAssignmentLine(u"Haus;Süd;4b;02.03.2010;0;7;;Gruppe;");
  EXPECT_EQ(line.Title, QStringLiteral("Haus"));
  EXPECT_EQ(line.FirstValue, QStringLiteral("Süd"));
  EXPECT_EQ(line.SecondValue, QStringLiteral("4b"));
  EXPECT_EQ(line.Date, QStringLiteral("02.03.2010"));
  EXPECT_EQ(line.TaskNumber, 7);
  EXPECT_EQ(line.FirstCaption, QStringLiteral("Schule")); // none in the file
  EXPECT_EQ(line.SecondCaption, QStringLiteral("Gruppe"));
}

} // namespace

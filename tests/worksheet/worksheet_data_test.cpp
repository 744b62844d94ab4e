// Writing the open worksheet to its text file and reading it back into the windows,
// globals and the ObjectList; the older formats and their conversion.
#include "runtime/core/list.h"
#include "runtime/core/system.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worksheet_fixture.h"

#include <QFile>
#include <QLocale>
#include <array>
#include <clocale>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

namespace {

using namespace worksheettest;
using shell::DrawingObject;
using shell::Globals;
using worksheet::WorksheetFormat;
namespace K = shell::ObjectKindCodes;

// Appends one record to ObjectList and hands back a reference so that a test can set further
// fields. The page codes are preset to the values the round-trip test expects for page 1. Callers
// finish with one reference before they add the next record, so none has to outlive a growing
// list.
DrawingObject &Add(std::int32_t id, std::uint8_t kind, std::int32_t page, std::int32_t layer = 0) {
  DrawingObject &record = shell::ObjectList.items().emplace_back();
  record.Id = id;
  record.Kind = kind;
  record.Page = page;
  record.Layer = layer;
  record.PageDocType = shell::DocumentTypeCodes::A4LandscapeThreeView;
  record.PagePaperStyle = shell::PaperStyleCodes::Millimetre;
  record.PageRulingClass = shell::RulingClassCodes::NormalPaper;
  record.Colour = shell::MakeColour(10, 20, 30);
  return record;
}

// Nearly every value carries an umlaut or ß, so a wrong encoding shows up in the comparison. The
// info text ends with a line break on purpose: reading drops that last break, and the round-trip
// test expects the text without it.
void FillAssignmentWindow() {
  runtime::SetControlText(C::AssignmentDate, QStringLiteral("03.04.2025"));
  runtime::SetControlText(C::AssignmentName, QStringLiteral("Jürgen Groß"));
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Übung Maße"));
  runtime::SetControlText(C::FirstCaption, QStringLiteral("Schüle:"));
  runtime::SetControlText(C::FirstValue, QStringLiteral("Grundschule Süd"));
  runtime::SetControlText(C::SecondCaption, QStringLiteral("Klässe:"));
  runtime::SetControlText(C::SecondValue, QStringLiteral("4ä"));
  runtime::SetControlText(C::AssignmentInfoEditor, QStringLiteral("Zeile eins\nZeile zwei: Öl\n"));
}

class WorksheetDataTest : public WorksheetTest {};

// A worksheet with every part the file carries, written and read back field by field.
TEST_F(WorksheetDataTest, WorksheetReadsBackAsItWasWritten) {
  BuildWindowsForOpening();
  FillAssignmentWindow();
  Globals.DocumentType = shell::DocumentTypeCodes::A4LandscapeThreeView;
  Globals.AssignmentOpen = 1;
  Globals.OwnerName = QStringLiteral("Frau Möller");
  // Differs from the 12 stored in the title record's X3 below, so the check after reading shows
  // which of the two sources wins.
  Globals.TaskNumber = 7;
  DrawingObject &title = Add(1, K::SheetSetupTitle, 1);
  title.Text = QStringLiteral("Haus – Ansicht ä");
  title.X3 = 12;
  Add(2, K::SheetSetupDate, 1).Text = QStringLiteral("05.06.2024");
  // The scale record packs the whole three-view set-up into its numeric fields: X1, Y1 and X2
  // return as length, width and height, Y2 and IntParam as the two dividers, X3 as the mitre line
  // extent, Y3 and Y4 as decimals. 250.5 and 90.25 are exact in binary, so they can be compared
  // with plain equality.
  DrawingObject &scale = Add(3, K::SheetSetupScale, 1);
  scale.Text = QStringLiteral("3");
  scale.X1 = 120;
  scale.Y1 = 45;
  scale.X2 = 30;
  scale.Y2 = 250.5f;
  scale.IntParam = 310;
  scale.X3 = 90.25f;
  scale.Y3 = 5;
  scale.X4 = 0;
  scale.Y4 = 2;
  DrawingObject &unit = Add(4, K::SheetSetupUnit, 1);
  unit.Text = QStringLiteral("1");
  unit.Y1 = 1;
  // Layers 2 and 4 lie on page 1 and give the expected layer count of 4. Layer 9 must not count
  // because its record is suppressed, and layer 6 must not because it is on page 2. The picture on
  // page 3 sets the page count.
  Add(5, K::WideSolidLine, 1, 2).X1 = 12.3f;
  Add(6, K::TextBox, 1, 4).Text = QStringLiteral("Größe");
  Add(7, K::ThinArc, 2, 9).Suppressed = 1;
  Add(8, K::Picture, 3).ViewHidden = 1;
  Add(9, K::MoneyPiece, 2, 6);
  const QString path = storageFile(QStringLiteral("Übung Maße.smz"));
  ASSERT_TRUE(WriteWorksheet(path));

  // The raw bytes are checked before anything is read back, because a mistake that the writer and
  // the reader share would cancel out in the round trip. The text must be UTF-8 without a byte
  // order mark.
  const QByteArray bytes = temp_.read(QStringLiteral("Ablage/Übung Maße.smz"));
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.startsWith("0.98.02.07 C|03.04.2025|J\xC3\xBCrgen Gro\xC3\x9F|smz|"));
  EXPECT_EQ(bytes.count("\r\n"), 10); // header, assignment line, eight records (one suppressed)
  // The same count as for the CR LF pairs, so no bare line feed is in the file. The line breaks
  // typed into the info text are therefore not stored as line breaks; they would split the
  // assignment line.
  EXPECT_EQ(bytes.count('\n'), 10);

  // Resetting the model between writing and reading keeps values left in memory from passing as
  // values read from the file.
  shell::ResetDataModel();
  ASSERT_EQ(ReadWorksheet(path), WorksheetFormat::Current);
  EXPECT_EQ(Text(C::AssignmentDate), QStringLiteral("03.04.2025"));
  EXPECT_EQ(Text(C::AssignmentName), QStringLiteral("Jürgen Groß"));
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Übung Maße"));
  EXPECT_EQ(Globals.LoadedTitle, QStringLiteral("Übung Maße"));
  EXPECT_EQ(Text(C::FirstCaption), QStringLiteral("Schüle:"));
  EXPECT_EQ(Text(C::FirstValue), QStringLiteral("Grundschule Süd"));
  EXPECT_EQ(Text(C::SecondCaption), QStringLiteral("Klässe:"));
  EXPECT_EQ(Text(C::SecondValue), QStringLiteral("4ä"));
  EXPECT_EQ(Text(C::AssignmentInfoEditor), QStringLiteral("Zeile eins\nZeile zwei: Öl"));
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("Frau Möller"));
  EXPECT_EQ(Globals.DistributionFlag, 0);

  // The codes of page 1, the counts, the ids.
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4LandscapeThreeView);
  EXPECT_EQ(Globals.PaperStyle, shell::PaperStyleCodes::Millimetre);
  EXPECT_EQ(Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
  EXPECT_EQ(Globals.PageCount, 3);
  EXPECT_EQ(Globals.LayerCount, 4); // page-1 layers only
  // Id 7 was suppressed and is missing from the file, but the highest id read is still 9. New
  // objects must number on from the highest id, not from the number of records.
  EXPECT_EQ(Globals.LoadedMaxObjectId, 9);
  EXPECT_EQ(Globals.LastObjectId, 9);

  // The set-up of page 1 in the sheet-properties and three-view windows.
  EXPECT_EQ(Text(C::SheetTitle), QStringLiteral("Haus – Ansicht ä"));
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Haus – Ansicht ä"));
  EXPECT_EQ(Globals.TaskNumber, 12); // from the title record, not the assignment line
  EXPECT_EQ(Text(C::SheetDate), QStringLiteral("05.06.2024"));
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), 3);
  EXPECT_EQ(Text(C::BodyLength), QStringLiteral("120"));
  EXPECT_EQ(Text(C::BodyWidth), QStringLiteral("45"));
  EXPECT_EQ(Text(C::BodyHeight), QStringLiteral("30"));
  EXPECT_EQ(Text(C::BodyLengthDecimals), QStringLiteral("5"));
  EXPECT_EQ(Text(C::BodyHeightDecimals), QStringLiteral("2"));
  EXPECT_EQ(Globals.ViewDividerY, 250.5f);
  EXPECT_EQ(Globals.ViewDividerX, 310.0f);
  EXPECT_EQ(Globals.MitreLineExtent, 90.25f);
  // The unit text "1" selects entry 1 of the combo, and the centimetre option is set with it while
  // millimetre stays off. Combo and options have to agree.
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitCentimetre), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitMillimetre), 0);

  // The records in file order, the suppressed one absent, the hidden one present and shown.
  std::vector<std::int32_t> ids;
  for (const DrawingObject &record : shell::ObjectList) {
    ids.push_back(record.Id);
  }
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 9}));
  // Position 5 holds id 6 and position 6 holds id 8, because id 7 was not written. The positions
  // follow the id list checked just above.
  const DrawingObject &textBox = *std::next(shell::ObjectList.begin(), 5);
  EXPECT_EQ(textBox.Text, QStringLiteral("Größe"));
  EXPECT_EQ(textBox.Layer, 4);
  EXPECT_EQ(textBox.Colour, shell::MakeColour(10, 20, 30));
  // The record was written with ViewHidden set to 1 and comes back with 0: hiding lasts for the
  // session and does not survive the file.
  EXPECT_EQ(std::next(shell::ObjectList.begin(), 6)->ViewHidden, 0);
}

TEST_F(WorksheetDataTest, FinalEmptyInfoLineIsNotAddedBySaving) {
  BuildWindowsForOpening();
  runtime::SetControlText(C::AssignmentInfoEditor, QStringLiteral("eins\n"));
  const QString path = storageFile(QStringLiteral("a.smz"));
  // Two rounds are needed to see growth. The first writes "eins\n" and reads back "eins"; the
  // second writes that shorter text and must again store "eins¶", not one more mark for each save.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(WriteWorksheet(path));
    ReadWorksheet(path);
  }
  EXPECT_EQ(Text(C::AssignmentInfoEditor), QStringLiteral("eins"));
  // The split leaves the assignment line at index 1, while LineField counts its fields from 1. The
  // carriage return left at the end of the line does not touch the first field.
  EXPECT_EQ(
      worksheet::LineField(QString::fromUtf8(temp_.read(QStringLiteral("Ablage/a.smz")).split('\n')[1]), 1),
      QStringLiteral("eins¶"));
}

TEST_F(WorksheetDataTest, BarTypedIntoATitleCannotShiftTheFields) {
  BuildWindowsForOpening();
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Haus|Garten"));
  runtime::SetControlText(C::AssignmentName, QStringLiteral("Eva"));
  // The document type stands right after the title in the header. If the bar were written as
  // typed, "Garten" would land in the document type's field, so this value coming back unchanged
  // proves that the fields did not move.
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  const QString path = storageFile(QStringLiteral("a.smz"));
  ASSERT_TRUE(WriteWorksheet(path));
  ReadWorksheet(path);
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Haus/Garten"));
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4Landscape);
}

// The text formatted on threads, chunk by chunk, is byte for byte the one formatted line by
// line on one thread, for every kind and the edge values of every field, under a German
// locale (numbers keep their point).
TEST_F(WorksheetDataTest, TheTextIsTheSameWhateverTheThreads) {
  BuildWindowsForOpening();
  FillAssignmentWindow();
  // Covers the cases where number formatting tends to differ: signed zero, very large and very
  // small values, NaN and both infinities. A float has 24 significant bits, so 16777217.0F is
  // already stored as 16777216.
  const std::array<float, 10> floats = {0.0F,
                                        -0.0F,
                                        1234.5678F,
                                        -0.001F,
                                        std::numeric_limits<float>::max(),
                                        std::numeric_limits<float>::denorm_min(),
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(),
                                        16777217.0F};
  const std::array<std::int32_t, 5> integers = {0, -1, 16777216, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()};
  // The texts are a null string, one with the field separator and a line break inside, one with a
  // pilcrow and a character that takes two UTF-16 units, one with a lone surrogate that has no
  // valid UTF-8 form, and one of 600 UTF-8 bytes.
  const std::array<QString, 5> texts = {QString(), QStringLiteral("Maß|Öl\r\nneu"), QStringLiteral("¶ – 😀"),
                                        QString(QChar(0xD800)) + u'x', QString(300, u'ä')};
  // Several chunks and a part of one; every tenth record is suppressed (not written).
  constexpr int kRecords = 3 * 4096 + 17;
  // The records differ from each other in a fixed pattern, so a chunk that is lost, doubled or out
  // of place changes the text. Of the 12305 records 1230 are suppressed, which leaves 11075 object
  // lines.
  for (int i = 0; i < kRecords; ++i) {
    DrawingObject &record =
        Add(i % 2 == 0 ? i : integers[i % integers.size()], static_cast<std::uint8_t>(i % 256),
            integers[(i + 1) % integers.size()], integers[(i + 2) % integers.size()]);
    record.GroupId = integers[(i + 3) % integers.size()];
    const std::array<float *, 11> fields = {&record.X1,    &record.Y1,          &record.X2,    &record.Y2,
                                            &record.X3,    &record.Y3,          &record.X4,    &record.Y4,
                                            &record.Value, &record.AngleOffset, &record.Radius};
    // The start in the value table moves with the record and the field. Record 0 gets 0.0 in X1,
    // -0.0 in Y1 and 1234.5678 in X2; the eleventh field, Radius, wraps round to the same value as
    // X1.
    for (std::size_t field = 0; field < fields.size(); ++field) {
      *fields[field] = floats[(static_cast<std::size_t>(i) + field) % floats.size()];
    }
    record.IntParam = integers[(i + 4) % integers.size()];
    record.Colour = static_cast<shell::Colour32>(integers[i % integers.size()]);
    // The casts keep the low byte: record 40 gives 280, stored as 24. The factors 7, 11 and 13 are
    // odd, so each code runs through all 256 byte values, and the three run in different orders.
    record.PageDocType = static_cast<std::uint8_t>(i * 7);
    record.PagePaperStyle = static_cast<std::uint8_t>(i * 11);
    record.PageRulingClass = static_cast<std::uint8_t>(i * 13);
    record.Text = texts[i % texts.size()];
    record.Suppressed = i % 10 == 9 ? 1 : 0;
  }
  // Copied into a string because setlocale returns a pointer to storage that a later call may
  // overwrite. Keeping just the pointer could restore the wrong locale at the end.
  const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the system has it
  const QLocale oldDefault;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

  // The expected object lines are built without the chunking code: each record is turned into its
  // stored form, formatted and encoded on its own, in list order. Suppressed records are skipped
  // just as the writer has to skip them.
  QByteArray oneByOne;
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed == 0) {
      oneByOne += runtime::EncodeTextLine(worksheet::FormatObjectLine(worksheet::ToStoredObject(record)));
    }
  }
  // The result for one thread is the yardstick for the other thread counts. It is itself compared
  // with the lines built one by one further down.
  const QByteArray oneThread = worksheet::FormatWorksheetText(1);
  for (const int threads : {2, 3, 8}) {
    EXPECT_EQ(worksheet::FormatWorksheetText(threads), oneThread) << threads << " threads";
    // Handed on in pieces while it is formatted: in order, the pieces joined are the text.
    QByteArray joined;
    std::size_t piecesHandedOn = 0;
    std::mutex piecesLock;
    // The callback may run while other threads are still formatting, so the lock guards both the
    // buffer and the counter. The lock gives no order; that the pieces come in order is proved by
    // comparing the joined bytes with the one-thread text.
    const QByteArray text = worksheet::FormatWorksheetText(
        threads, [&](std::span<const std::uint8_t> piece, const std::shared_ptr<const void> &) {
          const std::scoped_lock lock(piecesLock);
          // The bytes are copied during the call, so the test does not depend on how long the
          // piece stays valid and can ignore the second argument.
          joined.append(reinterpret_cast<const char *>(piece.data()), static_cast<qsizetype>(piece.size()));
          ++piecesHandedOn;
        });
    EXPECT_EQ(text, oneThread) << threads << " threads";
    EXPECT_EQ(joined, oneThread) << threads << " threads";
    EXPECT_GT(piecesHandedOn, 3U) << "the head and each chunk";
  }
  // Between the change of locale and this point there are only EXPECT checks. An ASSERT would
  // return from the test at once and leave the German locale set for the tests that run after it,
  // so the ASSERTs start below the restoring lines.
  QLocale::setDefault(oldDefault);
  std::setlocale(LC_ALL, oldLocale.c_str());
  ASSERT_TRUE(oneThread.endsWith(oneByOne));
  // The header and the info line come first, then only the object lines.
  const QList<QByteArray> head = oneThread.left(oneThread.size() - oneByOne.size()).split('\n');
  // Two lines that both end in a line feed split into three parts, the last one empty. Each of the
  // first two still carries its carriage return, which is why one character is chopped off before
  // the format is recognised.
  ASSERT_EQ(head.size(), 3);
  EXPECT_EQ(worksheet::RecogniseWorksheetFormat(QString::fromUtf8(head[0].chopped(1))),
            worksheet::WorksheetFormat::Current);
  EXPECT_TRUE(head[1].startsWith("Zeile eins")) << head[1].toStdString();
  EXPECT_TRUE(oneByOne.contains("|1234.") && !oneByOne.contains("|1234,")) << "the point stays a point";
}

// Writing has a side effect on the globals: without an open assignment it replaces OwnerName with
// the login user. Once AssignmentOpen is set, the name already there is kept, written to the file
// and read back.
TEST_F(WorksheetDataTest, OwnerIsTheLoginUserUntilAnAssignmentIsOpen) {
  BuildWindowsForOpening();
  Globals.OwnerName = QStringLiteral("jemand");
  const QString path = storageFile(QStringLiteral("a.smz"));
  ASSERT_TRUE(WriteWorksheet(path));
  EXPECT_EQ(Globals.OwnerName, runtime::GetLoginUserName());
  Globals.AssignmentOpen = 1;
  Globals.OwnerName = QStringLiteral("Lehrerin");
  ASSERT_TRUE(WriteWorksheet(path));
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("Lehrerin"));
  ReadWorksheet(path);
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("Lehrerin"));
}

TEST_F(WorksheetDataTest, EmptyOwnerReadsAsTheName) {
  // The eighth header field, the owner, is empty here, so the third field, the name, takes its
  // place.
  temp_.write(QStringLiteral("Ablage/a.smz"), "v|01.01.2020|Anna|smz|T|1|0||\r\nx|\r\n");
  ReadWorksheet(storageFile(QStringLiteral("a.smz")));
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("Anna"));
}

TEST_F(WorksheetDataTest, CountsAreTheHighestPageAndLayerRead) {
  struct Case {
    std::vector<std::pair<int, int>> PagesAndLayers;
    int Pages;
    int Layers;
  };
  // The second case ends on page 2 but must give 3, so the highest page counts and not the last
  // one read. With layer 3 on page 5 only, the layer count stays 0 because page 1 has no layers.
  const Case cases[] = {
      {{{1, 0}, {2, 0}, {3, 0}}, 3, 0}, {{{1, 0}, {3, 0}, {2, 0}}, 3, 0},
      {{{1, 2}, {1, 1}, {2, 7}}, 2, 2}, {{{5, 3}}, 5, 0},
      {{{1, 200}, {200, 0}}, 1, 0}, // beyond the signed byte: not counted
  };
  for (const Case &c : cases) {
    // Without a reset for each case the records and the counts of the case before would mix with
    // the new ones.
    shell::ResetDataModel();
    BuildWindowsForOpening();
    // A document type is needed for the records to count at all: a worksheet whose header gives
    // type 0 takes no objects, as SheetlessWorksheetTakesNoObjects shows.
    Globals.DocumentType = shell::DocumentTypeCodes::A4Portrait;
    int id = 0;
    for (const auto &[page, layer] : c.PagesAndLayers) {
      Add(++id, K::WideSolidLine, page, layer);
    }
    const QString path = storageFile(QStringLiteral("a.smz"));
    ASSERT_TRUE(WriteWorksheet(path));
    ReadWorksheet(path);
    EXPECT_EQ(Globals.PageCount, c.Pages);
    EXPECT_EQ(Globals.LayerCount, c.Layers);
  }
}

TEST_F(WorksheetDataTest, DistributionCopyIsMarkedUnlessOneWasImported) {
  BuildWindowsForOpening();
  // The flag decides the fourth header field, "smv" in place of "smz". It is cleared again before
  // reading, so the 1 found afterwards can only come from the file.
  Globals.DistributionFlag = 1;
  const QString path = storageFile(QStringLiteral("a.smv"));
  ASSERT_TRUE(WriteWorksheet(path));
  EXPECT_EQ(worksheet::LineField(QString::fromUtf8(temp_.read(QStringLiteral("Ablage/a.smv"))), 4),
            QStringLiteral("smv"));
  Globals.DistributionFlag = 0;
  EXPECT_EQ(ReadWorksheet(path), WorksheetFormat::Distribution);
  EXPECT_EQ(Globals.DistributionFlag, 1);
  // The same file now reads with the flag at 0, because an imported copy is no longer treated as
  // one to hand out. The format in the file has not changed, only the state around the reading.
  Globals.DistributionImported = 1;
  ReadWorksheet(path);
  EXPECT_EQ(Globals.DistributionFlag, 0);
}

// The worksheet of the reference work assignment (tests/data/archive), as the reference
// program wrote it: its header, its info line and its objects, counted by kind and a few of
// them read field by field. The values were taken from the file by hand.
TEST_F(WorksheetDataTest, TheReferenceWorksheetReadsWithAllItsObjects) {
  BuildWindowsForOpening();
  // This test calls the reader directly, so it empties the lists, clears the counts and opens and
  // closes the numbered file itself. Objects or counts left from before would spoil the totals
  // below.
  shell::EmptyAllObjectLists();
  Globals.PageCount = 0;
  Globals.LayerCount = 0;
  ASSERT_EQ(
      runtime::OpenFileForReading(worksheet::WorksheetFileNumber,
                                  testsupport::TestDataPath(QStringLiteral("archive/Übung.smz.expected"))),
      1);
  const worksheet::WorksheetReading reading = worksheet::ReadWorksheetData();
  runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);

  // The header and the info line come back in the returned reading, while the records go straight
  // into ObjectList and the page codes into Globals. That is why both can be checked here although
  // ApplyWorksheetReading has not been called.
  ASSERT_EQ(reading.Format, WorksheetFormat::Current);
  EXPECT_EQ(reading.Header.Date, QStringLiteral("14.12.2026"));
  EXPECT_EQ(reading.Header.Name, QStringLiteral("Anna Müller"));
  EXPECT_EQ(reading.Header.Title, QStringLiteral("Übung Dreiecke"));
  EXPECT_FALSE(reading.Header.Distribution);
  EXPECT_EQ(reading.Header.DocumentType, 1);
  EXPECT_EQ(reading.Header.Owner, QStringLiteral("anna"));
  ASSERT_TRUE(reading.Info.has_value());
  EXPECT_EQ(reading.Info->InfoLines,
            QStringList({QStringLiteral("Erste Zeile"), QStringLiteral("Zweite Zeile")}));
  EXPECT_EQ(reading.Info->FirstValue, QStringLiteral("Grundschule"));
  EXPECT_EQ(reading.Info->SecondValue, QStringLiteral("4b"));
  EXPECT_EQ(Globals.DocumentType, 1);
  EXPECT_EQ(Globals.PaperStyle, 14);
  EXPECT_EQ(Globals.RulingClass, 5);
  EXPECT_EQ(Globals.PageCount, 1);

  std::map<int, int> kinds;
  // Holds pointers into ObjectList, so the list must not change while the map is in use.
  std::map<std::int32_t, const DrawingObject *> byId;
  for (const DrawingObject &record : shell::ObjectList) {
    ++kinds[record.Kind];
    byId[record.Id] = &record;
    EXPECT_EQ(record.Page, 1) << record.Id;
    EXPECT_EQ(record.Layer, 0) << record.Id;
    EXPECT_EQ(record.Colour, shell::kOpaqueBlack) << record.Id;
  }
  const std::map<int, int> expectedKinds{{K::WideSolidLine, 74},  {K::GuideArc, 47}, {K::ThinLine, 50},
                                         {K::WideDashedLine, 56}, {K::TextBox, 63},  {K::TaskBox, 61},
                                         {K::Picture, 48}};
  // The seven kinds add up to 399 records: 74 + 47 + 50 + 56 + 63 + 61 + 48. As the map by id also
  // has 399 entries, no id occurs twice.
  EXPECT_EQ(kinds, expectedKinds);
  EXPECT_EQ(byId.size(), 399U) << "every object keeps its own id";

  // The values have more digits than a float keeps. They are compared with EXPECT_FLOAT_EQ, which
  // allows a difference of a few units in the last place, and not with plain equality.
  const struct {
    std::int32_t Id;
    std::int32_t GroupId;
    std::uint8_t Kind;
    float X1, Y1, X4, Y4;
    const char *Text;
  } samples[] = {
      {1, 0, K::WideDashedLine, 853.0788245482F, 355.3411467809F, 818.7336568288F, 193.2283627521F, ""},
      {2, 0, K::WideSolidLine, 390.2811152961F, 62.8698812172F, 200.9150681463F, 564.689900165F, ""},
      {399, 399, K::TaskBox, 874.217449235F, 524.4996305257F, 233.3752702593F, 624.3104401486F, "3+4·(5-2)"},
  };
  for (const auto &sample : samples) {
    SCOPED_TRACE(sample.Id);
    // The check has to come before the lookup: the map's index operator would insert a null
    // pointer for a missing id, and the next line would follow it.
    ASSERT_TRUE(byId.contains(sample.Id));
    const DrawingObject &record = *byId[sample.Id];
    EXPECT_EQ(record.GroupId, sample.GroupId);
    EXPECT_EQ(record.Kind, sample.Kind);
    EXPECT_FLOAT_EQ(record.X1, sample.X1);
    EXPECT_FLOAT_EQ(record.Y1, sample.Y1);
    EXPECT_FLOAT_EQ(record.X4, sample.X4);
    EXPECT_FLOAT_EQ(record.Y4, sample.Y4);
    EXPECT_EQ(record.Text, QString::fromUtf8(sample.Text));
  }
  ASSERT_TRUE(byId.contains(8));
  EXPECT_EQ(byId[8]->Text, QStringLiteral("Bild_1765700000.png")) << "the picture of the assignment";
}

TEST_F(WorksheetDataTest, TemplateGivesItsObjectsButNotItsAssignmentData) {
  temp_.write(QStringLiteral("Ablage/t.smz"), "v|01.01.2020|Vorlage|smz|Vorlagentitel|2|0|Autor|\r\n"
                                              "Info¶|Schule X|1a|0|3|S:|K:|\r\n"
                                              "1|0|1|2|3|4|0|0|0|0|0|255|1||1|1|2|0|5|0|0|0|\r\n");
  BuildWindowsForOpening();
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Mein Titel"));
  Globals.OwnerName = QStringLiteral("ich");
  // Has to be set before the reading is applied. With this value the title and the owner in use
  // stay, and the name, school and info text of the file are not taken over, although the file has
  // all of them.
  Globals.TemplateFlag = 2;
  shell::EmptyAllObjectLists();
  ASSERT_EQ(runtime::OpenFileForReading(worksheet::WorksheetFileNumber, storageFile(QStringLiteral("t.smz"))),
            1);
  const worksheet::WorksheetReading reading = worksheet::ReadWorksheetData();
  runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
  // Reading and applying are separate steps: the object is already in the list by now, and this
  // call brings the header and info data to the windows and globals, or leaves them out for a
  // template.
  worksheet::ApplyWorksheetReading(reading);
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Mein Titel"));
  EXPECT_TRUE(Text(C::AssignmentName).isEmpty());
  EXPECT_TRUE(Text(C::AssignmentInfoEditor).isEmpty());
  EXPECT_TRUE(Text(C::FirstValue).isEmpty());
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("ich"));
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4Portrait);
  ASSERT_EQ(runtime::CountListElements(shell::ObjectList), 1);
  EXPECT_EQ(shell::ObjectList.items().front().Colour, 255);
}

TEST_F(WorksheetDataTest, SheetlessWorksheetTakesNoObjects) {
  // The sixth header field, the document type, is 0. The object line after it is complete and
  // names page 1, but neither the list nor the page count takes it in.
  temp_.write(QStringLiteral("Ablage/a.smz"),
              "v|d|n|smz|T|0|0|o|\r\n|||0|0|||\r\n1|0|1|1|1|1|0|0|0|0|0|0|1||0|1|0|0|0|0|0|0|\r\n");
  ReadWorksheet(storageFile(QStringLiteral("a.smz")));
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0);
  EXPECT_EQ(Globals.PageCount, 0);
}

TEST_F(WorksheetDataTest, WrongFormatIsReportedAndNothingIsRead) {
  // An empty file is treated like one with a foreign header: one message and no objects. The
  // foreign file also has bars and something like an object line, so separators alone do not make
  // a worksheet.
  for (const QByteArray &content : {QByteArray("<html>|x|y|z|\r\n1|0|1|\r\n"), QByteArray()}) {
    temp_.write(QStringLiteral("Ablage/x.smz"), content);
    // The answer is queued before the reading because the message box appears inside it. The log
    // is cleared in each round so that the size of 1 counts this round's message alone.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    runtime::ClearDialogLog();
    EXPECT_EQ(ReadWorksheet(storageFile(QStringLiteral("x.smz"))), WorksheetFormat::Wrong);
    ASSERT_EQ(runtime::DialogLog().size(), 1);
    EXPECT_EQ(runtime::DialogLog().front().Title, QStringLiteral("Fehler"));
    EXPECT_EQ(runtime::DialogLog().front().Text, QStringLiteral("falsches Dateiformat"));
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0);
  }
}

TEST_F(WorksheetDataTest, FailedWriteIsNotCountedAsWritten) {
  if (!QFile::exists(QStringLiteral("/dev/full"))) {
    GTEST_SKIP() << "no /dev/full";
  }
  BuildWindowsForOpening();
  for (int id = 1; id <= 2000; ++id) {
    Add(id, K::WideSolidLine, 1);
  }
  // On Linux /dev/full opens normally and every write to it fails as if the disk were full. The
  // failure therefore shows only when the bytes go out, and WriteWorksheet has to report it from
  // there and not just from opening the file.
  EXPECT_FALSE(WriteWorksheet(QStringLiteral("/dev/full")));
}

// Records hidden while an editor holds them are written as last committed; only the
// soft-deleted records stay out of the file. A picture box in its editor is named by
// MovedObjectId, every other editor by EditedObjectId.
TEST_F(WorksheetDataTest, RecordsHeldByAnEditorAreWrittenAndSoftDeletedOnesAreNot) {
  struct Case {
    const char *What;
    std::uint8_t Mode;
    bool ByMovedId;
  };
  const Case cases[] = {{"text box in its editor", shell::WorkModeCodes::NoTool, false},
                        {"picture box in its editor", shell::WorkModeCodes::PictureBox, true}};
  BuildWindowsForOpening();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    Globals.DocumentType = shell::DocumentTypeCodes::A4LandscapeThreeView;
    shell::ObjectList = {};
    Add(1, K::WideSolidLine, 1);
    Add(2, K::WideSolidLine, 1).Suppressed = 1; // soft-deleted
    DrawingObject &held = Add(3, K::TextBox, 1);
    // The held text box and its second line share group 3, the id the editor holds. Record 4 has
    // an id of its own and is written only because its group belongs to the held object; record 2
    // is suppressed too but has no such tie.
    held.GroupId = 3;
    held.Suppressed = 1;
    DrawingObject &line = Add(4, K::TextBox, 1);
    line.GroupId = 3;
    line.Suppressed = 1;
    Globals.WorkMode = c.Mode;
    // Just one of the two ids names the held record and the other is -1, so each case proves that
    // the writer looks at the id that fits the work mode.
    Globals.EditedObjectId = c.ByMovedId ? -1 : 3;
    Globals.MovedObjectId = c.ByMovedId ? 3 : -1;
    const QString path = storageFile(QStringLiteral("gehalten.smz"));
    ASSERT_TRUE(WriteWorksheet(path));
    // Nothing is held any more when the file is read, so the ids found below depend on the file
    // alone.
    Globals.EditedObjectId = Globals.MovedObjectId = -1;
    ReadWorksheet(path);
    std::vector<std::int32_t> ids;
    for (const DrawingObject &record : shell::ObjectList) {
      ids.push_back(record.Id);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3, 4}));
  }
  Globals.WorkMode = shell::WorkModeCodes::NoTool;
}

// ---- The semicolon format --------------------------------------------------------------

// Reading gives records and objects only: no window is built or filled, nothing is asked,
// whatever the format; the windows show the records afterwards.
TEST_F(WorksheetDataTest, ReaderOpensNoWindowAndAsksNothing) {
  const struct {
    const char *Name;
    QByteArray Bytes;
  } files[] = {
      {"neu.smz", "v|01.01.2020|Jana|smz|Titel|1|0|ich|\r\nInfo¶|A|B|0|3|S:|K:|\r\n"
                  "1|0|1|2|3|4|0|0|0|0|0|255|40|Seite 1|1|1|1|0|5|0|0|0|\r\n"},
      {"alt.smz", "0.90;12.03.2009;Paul;smz;1;x;0;2;\r\n0;1;0;12;7;3;4;150.5;220;80;\r\n"
                  "Alter Titel;Schule A;3b;13.03.2009;x;42;;;\r\n1;0;10;20;30;40;0;0;0;0;0;0;20;;0;\r\n"},
      {"falsch.smz", "<html>\r\n"},
  };
  for (const auto &file : files) {
    // Windows left open by an earlier test or round would make the validity check below
    // meaningless, so they are closed before each file.
    CloseWorksheetWindows();
    shell::EmptyAllObjectLists();
    const QString path = temp_.write(QStringLiteral("Ablage/") + QString::fromLatin1(file.Name), file.Bytes);
    ASSERT_EQ(runtime::OpenFileForReading(worksheet::WorksheetFileNumber, path), 1);
    const worksheet::WorksheetReading reading = worksheet::ReadWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    for (const int window : {shell::WindowNumbers::AssignmentData, shell::WindowNumbers::SheetProperties,
                             shell::WindowNumbers::ThreeViewSetup}) {
      EXPECT_FALSE(runtime::IsWindowValid(window)) << file.Name << " window " << window;
    }
    EXPECT_TRUE(runtime::DialogLog().isEmpty()) << file.Name;
    // The two sides must differ, which ties them together: the format is Wrong for falsch.smz and
    // for no other file. For neu.smz the left side is false and the right side true.
    EXPECT_NE(reading.Format == WorksheetFormat::Wrong, std::string(file.Name) != "falsch.smz");
  }
}

TEST_F(WorksheetDataTest, SemicolonFormatIsReadAndConverted) {
  // The old header holds date, name, kind of file and document type, then the owner and the paper
  // style as seventh and eighth fields. The second line starts with the three unit options and
  // goes on with the body, scale and divider values; the third has the title, school, class, a
  // second date and the task number.
  temp_.write(QStringLiteral("Ablage/alt.smz"), "0.90;12.03.2009;Paul;smz;1;x;0;2;\r\n"
                                                "0;1;0;12;7;3;4;150.5;220;80;\r\n"
                                                "Alter Titel;Schule A;3b;13.03.2009;x;42;;;\r\n"
                                                "1;0;10;20;30;40;0;0;0;0;0;0;20;;0;\r\n"
                                                "2;0;10;20;30;40;0;0;0;0;0;0;0;;0;\r\n"
                                                "3;0;1.5;2;3;4;0;0;0;0;0;16711680;1;Text ä;2;\r\n");
  // The conversion shows a message that needs an answer, so one is queued first.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Globals.CurrentPage = 0;
  ASSERT_EQ(ReadWorksheet(storageFile(QStringLiteral("alt.smz"))), WorksheetFormat::LegacySemicolon);
  ASSERT_FALSE(runtime::DialogLog().isEmpty());
  EXPECT_EQ(runtime::DialogLog().back().Title, QStringLiteral("Altes Dateiformat"));
  EXPECT_EQ(runtime::DialogLog().back().Text, QStringLiteral("Dateiformat wird umgeschrieben"));

  EXPECT_EQ(Text(C::AssignmentDate), QStringLiteral("13.03.2009"));
  EXPECT_EQ(Text(C::AssignmentName), QStringLiteral("Paul"));
  EXPECT_EQ(Globals.OwnerName, QStringLiteral("Paul")); // "0" stands for the name
  EXPECT_EQ(Globals.DocumentType, 1);
  EXPECT_EQ(Globals.PaperStyle, 2);
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Alter Titel"));
  EXPECT_EQ(Text(C::SheetTitle), QStringLiteral("Alter Titel"));
  EXPECT_EQ(Text(C::FirstValue), QStringLiteral("Schule A"));
  EXPECT_EQ(Text(C::SecondValue), QStringLiteral("3b"));
  EXPECT_EQ(Text(C::FirstCaption), QStringLiteral("Schule"));
  EXPECT_EQ(Text(C::SecondCaption), QStringLiteral("Klasse"));
  EXPECT_EQ(Globals.TaskNumber, 42);
  // The options "0;1;0" set the second one, which gives centimetres, combo entry 1 and the text
  // "cm".
  EXPECT_EQ(runtime::GetControlState(C::UnitCentimetre), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), 1);
  EXPECT_EQ(Globals.UnitText, QStringLiteral("cm"));
  EXPECT_EQ(Text(C::BodyLength), QStringLiteral("12"));
  EXPECT_EQ(Text(C::BodyHeight), QStringLiteral("3"));
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), 4);
  EXPECT_EQ(Globals.ViewDividerY, 150.5f);
  EXPECT_EQ(Globals.ViewDividerX, 220.0f);
  EXPECT_EQ(Globals.MitreLineExtent, 80.0f);
  // Ids 1 to 3 come from the file, and the title, date, scale and unit records take 4 to 7.
  EXPECT_EQ(Globals.LastObjectId, 7); // the set-up records took the ids after 3
  EXPECT_EQ(Globals.CurrentPage, 1);

  // Every record on page 1 with the page's codes; guide lines moved past the old strip;
  // the page's set-up records appended.
  const float shift = Globals.CellPixels / 5 * 36;
  std::vector<int> kinds;
  for (const DrawingObject &record : shell::ObjectList) {
    EXPECT_EQ(record.Page, 1);
    EXPECT_EQ(record.PageDocType, 1);
    EXPECT_EQ(record.PagePaperStyle, 2);
    EXPECT_EQ(record.PageRulingClass, 0);
    kinds.push_back(record.Kind);
    // Each guide line moves along one axis only: the horizontal one in X, by the shift and the
    // sheet border, the vertical one in Y, by the shift alone. With a cell size of 10 the shift
    // would be 10 / 5 * 36 = 72, and the vertical line's Y2 would go from 40 to 112.
    if (record.Id == 1) {
      EXPECT_FLOAT_EQ(record.X2, 30 + shift + Globals.SheetBorder);
      EXPECT_EQ(record.Y2, 40);
    } else if (record.Id == 2) {
      EXPECT_EQ(record.X2, 30);
      EXPECT_FLOAT_EQ(record.Y2, 40 + shift);
    } else if (record.Id == 3) {
      EXPECT_EQ(record.Text, QStringLiteral("Text ä"));
      EXPECT_EQ(record.Colour, 16711680);
      EXPECT_EQ(record.Value, 2);
    }
  }
  EXPECT_EQ(kinds,
            (std::vector<int>{K::HorizontalGuideLine, K::VerticalGuideLine, K::WideSolidLine,
                              K::SheetSetupTitle, K::SheetSetupDate, K::SheetSetupScale, K::SheetSetupUnit}));
}

TEST_F(WorksheetDataTest, SemicolonUnitIsTheLastOptionSetOrNotGiven) {
  struct Case {
    const char *Options;
    int Unit;
  };
  // The combo entry is the position of the last option set, counted from 0: "1;0;1" gives 2 and
  // "1;0;0" gives 0. With none set the entry is 3, which stands for no unit given.
  for (const Case c : {Case{"1;0;1", 2}, Case{"1;0;0", 0}, Case{"0;0;0", 3}}) {
    temp_.write(QStringLiteral("Ablage/alt.smz"),
                QByteArray("0.90;d;n;smz;1;x;o;0;\r\n") + c.Options + ";1;1;1;0;0;0;0;\r\nT;;;;;;;;\r\n");
    runtime::QueueButtonAnswer(runtime::ResultOk);
    ReadWorksheet(storageFile(QStringLiteral("alt.smz")));
    EXPECT_EQ(runtime::GetControlState(C::UnitCombo), c.Unit) << c.Options;
  }
}

// ---- The pilcrow format ------------------------------------------------------------------

TEST_F(WorksheetDataTest, PilcrowFileIsRewrittenOnceAndTheOldOneKept) {
  // The old file is in Windows-1252 and uses the pilcrow between fields. Every pilcrow becomes a
  // bar and a bar already there stays, so "Info¶|S" turns into "Info||S"; the new file is UTF-8.
  const QByteArray old = runtime::EncodeWindows1252(
      QStringLiteral("0.96.01¶01.02.2008¶Jörg¶smz¶Titel ä¶1¶0¶Jörg¶\r\nInfo¶|S¶K¶0¶0¶A¶B¶\r\n"));
  const QString path = temp_.write(QStringLiteral("Ablage/alt.smz"), old);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  ASSERT_TRUE(worksheet::ConvertLegacyPilcrowFile(path));
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Text, QStringLiteral("Trennzeichen umschreiben"));
  EXPECT_TRUE(runtime::DialogLog().front().Title.isEmpty());
  // The copy is compared with the original bytes, so it must be taken before the rewriting and
  // without any change of encoding.
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/altKOPIE.smz")), old);
  EXPECT_EQ(QString::fromUtf8(temp_.read(QStringLiteral("Ablage/alt.smz"))),
            QStringLiteral("0.96.01|01.02.2008|Jörg|smz|Titel ä|1|0|Jörg|\r\nInfo||S|K|0|0|A|B|\r\n"));
  EXPECT_FALSE(QFile::exists(storageFile(QStringLiteral("reakttemp.smz"))));

  // The rewritten file no longer has pilcrows between its header fields, so the second call
  // returns false. The copy is checked again because a second conversion could have replaced the
  // original in it with the rewritten text.
  EXPECT_FALSE(worksheet::ConvertLegacyPilcrowFile(path)); // a second opening changes nothing
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/altKOPIE.smz")), old);
  EXPECT_EQ(ReadWorksheet(path), WorksheetFormat::Current);
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Titel ä"));
}

TEST_F(WorksheetDataTest, PilcrowConversionPicksAFreeCopyName) {
  const QByteArray old = runtime::EncodeWindows1252(QStringLiteral("0.96.01¶d¶n¶smz¶T¶1¶0¶o¶\r\n"));
  const QString path = temp_.write(QStringLiteral("Ablage/alt.smz"), old);
  // The first copy name is already taken. The conversion must leave that file alone and go on to
  // altKOPIE2.smz, otherwise an earlier original would be lost.
  temp_.write(QStringLiteral("Ablage/altKOPIE.smz"), "frühere Kopie");
  runtime::QueueButtonAnswer(runtime::ResultOk);
  ASSERT_TRUE(worksheet::ConvertLegacyPilcrowFile(path));
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/altKOPIE.smz")), QByteArray("frühere Kopie"));
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/altKOPIE2.smz")), old);
}

} // namespace

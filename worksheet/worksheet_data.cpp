/*
 * Turns the object list into worksheet text and reads such text back, in the current format and in
 * an older one with semicolons. Loading takes two steps: ReadWorksheetData parses the file open
 * under WorksheetFileNumber into Globals, shell::ObjectList and a WorksheetReading, and
 * ApplyWorksheetReading then brings that same reading to the controls, so it has to come second.
 * Saving picks the records first, formats them in chunks on several threads and joins the chunks
 * in list order. StoredObject is the form between a line of the file and a record, in both
 * directions.
 */
#include "worksheet/worksheet_data.h"

#include "board/tool_frame/search_marks.h"
#include "board/tools/instruments/set_square_geometry.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/parallel_block_packing.h"
#include "runtime/core/system.h"
#include "runtime/core/textfile.h"
#include "runtime/core/thread_spread.h"
#include "runtime/dialogs.h"
#include "sheets/page_setup.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "worksheet/assignment_window.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr int kFirstObjectLine = 3;
// Object lines formatted as one piece of work when the text is formatted on threads.
constexpr std::size_t kObjectLinesPerChunk = 4096;
constexpr std::size_t kTypicalObjectLineBytes = 160; // room reserved per line of a chunk

// Only a view of the bytes: whoever receives it must keep the owner passed along with it for as
// long as the bytes are used.
std::span<const std::uint8_t> AsTextPiece(const char *bytes, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t *>(bytes), size};
}
constexpr int kLegacySetupLine = 2;
constexpr int kLegacyFirstObjectLine = 4;
constexpr int kSetupPage = 1;
// Legacy guide lines move down or right by the height of the old title strip, in mm.
constexpr float kLegacyGuideShiftMillimetres = 36;
constexpr float kMillimetresPerCell = 5;

const QString kWrongFormatTitle = QStringLiteral("Fehler");
const QString kWrongFormatText = QStringLiteral("falsches Dateiformat");

// Counts as the program does: page and layer numbers are signed 8-bit values.
std::int32_t AsSignedByte(std::int32_t value) {
  // Keeps the low eight bits and reads them as signed: 127 stays 127, but 200 becomes -56, which
  // can't raise a count taken with std::max.
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu));
}

// LoadedMaxObjectId takes the number of each record in turn, while LastObjectId only grows.
// Reading the numbers 5, 9 and 7 with LastObjectId at 0 leaves 7 in the first and 9 in the second.
void NoteObjectId(const shell::DrawingObject &record) {
  Globals.LoadedMaxObjectId = record.Id;
  Globals.LastObjectId = std::max(Globals.LastObjectId, record.Id);
}

// The page-1 records give the codes and the set-up of the first page; the counts end as
// the highest page read and the highest layer of page 1.
void TakeObject(const shell::DrawingObject &record, PageSetup &setup) {
  NoteObjectId(record);
  // Each record of page 1 overwrites the codes, so the last one read decides them. The two counts
  // only grow from the value they have before loading; nothing here sets them back.
  if (record.Page == kSetupPage) {
    Globals.DocumentType = record.PageDocType;
    Globals.PaperStyle = record.PagePaperStyle;
    Globals.RulingClass = record.PageRulingClass;
    sheets::TakePageSetupRecord(record, setup);
    Globals.LayerCount = std::max(Globals.LayerCount, AsSignedByte(record.Layer));
  }
  Globals.PageCount = std::max(Globals.PageCount, AsSignedByte(record.Page));
}

void ReadCurrentFormat(const QString &firstLine, WorksheetReading &reading) {
  reading.Header = ParseHeaderLine(firstLine);
  Globals.DocumentType = reading.Header.DocumentType;
  // With a document type of 0 or below the object lines are still read to the end of the file, but
  // none becomes a record.
  const bool takesObjects = reading.Header.DocumentType > 0;
  StoredObject stored;
  for (int number = 2; !runtime::IsEndOfFile(WorksheetFileNumber); ++number) {
    const QString line = runtime::ReadTextLine(WorksheetFileNumber);
    if (number < kFirstObjectLine) {
      // For a template the line is read but not parsed, so the line numbers still count correctly
      // and reading.Info stays empty.
      if (Globals.TemplateFlag == 0) {
        reading.Info = ParseInfoLine(line);
      }
    } else if (takesObjects) {
      // Starts from the defaults for each line, so a field that the parser leaves alone can't
      // carry over the value of the object before.
      stored = StoredObject{};
      ParseObjectLine(line, stored);
      shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
      // The new record must be filled before TakeObject looks at its page, codes and layer.
      TakeStoredObject(stored, *record);
      TakeObject(*record, reading.Setup);
    }
  }
}

// Set-up and assignment are stored only when their lines exist. A file that ends early leaves them
// empty, and ApplyLegacySemicolonFormat checks for that.
void ReadLegacySemicolonFormat(const QString &firstLine, WorksheetReading &reading) {
  reading.OldHeader = ParseLegacyHeaderLine(firstLine);
  Globals.DocumentType = reading.OldHeader->DocumentType;
  Globals.PaperStyle = reading.OldHeader->PaperStyle;
  StoredObject stored;
  for (int number = 2; !runtime::IsEndOfFile(WorksheetFileNumber); ++number) {
    const QString line = runtime::ReadTextLine(WorksheetFileNumber);
    if (number == kLegacySetupLine) {
      reading.OldSetup = ParseLegacySheetSetupLine(line);
    } else if (number < kLegacyFirstObjectLine) {
      reading.OldAssignment = ParseLegacyAssignmentLine(line);
      Globals.TaskNumber = reading.OldAssignment->TaskNumber;
    } else {
      stored = StoredObject{};
      ParseLegacyObjectLine(line, stored);
      shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
      TakeStoredObject(stored, *record);
      // Only the number is noted here, without the page-1 handling of TakeObject: page and page
      // codes are given to all records later by ConvertLegacyRecords.
      NoteObjectId(*record);
    }
  }
}

void ApplyCurrentFormat(const WorksheetReading &reading) {
  if (Globals.TemplateFlag == 0) { // a template gives its document type and its objects only
    const WorksheetHeader &header = reading.Header;
    Globals.LoadedTitle = header.Title;
    // A header without an owner falls back to the name, so OwnerName is empty only when both are.
    Globals.OwnerName = header.Owner.isEmpty() ? header.Name : header.Owner;
    ShowAssignmentRecords(header, reading.Info);
  }
  // Done for templates too, because this set-up was gathered from the page-1 records and not from
  // the header.
  sheets::ShowPageSetup(reading.Setup, true);
}

// The old worksheet had one page and its own title strip: every record goes to page 1
// with the page's codes, and full-page guide lines move past the strip.
void ConvertLegacyRecords() {
  sheets::StorePageSheetSettings(0);
  const float millimetre = Globals.CellPixels / kMillimetresPerCell;
  // With cells of 20 pixels a millimetre is 4 pixels, so the shift is 36 * 4 = 144 pixels.
  const float shift = millimetre * kLegacyGuideShiftMillimetres;
  for (shell::DrawingObject &record : shell::ObjectList) {
    record.Page = kSetupPage;
    record.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
    record.PagePaperStyle = static_cast<std::uint8_t>(Globals.PaperStyle);
    // Only the second point changes. With a shift of 144 and a border of 10, X2 of a horizontal
    // guide grows by 154, and Y2 of a vertical one by 144; all other kinds keep their coordinates.
    if (record.Kind == shell::ObjectKindCodes::HorizontalGuideLine) {
      record.X2 += shift + Globals.SheetBorder;
    } else if (record.Kind == shell::ObjectKindCodes::VerticalGuideLine) {
      record.Y2 += shift;
    }
  }
  // The records changed page in place: whatever keeps them by page must look again.
  shell::ObjectList.touch();
  Globals.CurrentPage = kSetupPage;
}

void ApplyLegacySemicolonFormat(const WorksheetReading &reading) {
  // Valid only for a reading of the old format: ReadLegacySemicolonFormat sets OldHeader in every
  // case, the other paths never do.
  const LegacyHeader &old = *reading.OldHeader;
  WorksheetHeader header;
  header.Date = old.Date;
  header.Name = old.Name;
  Globals.OwnerName = old.OwnerIsName ? old.Name : old.Owner;
  runtime::ShowMessageBox(QStringLiteral("Altes Dateiformat"),
                          QStringLiteral("Dateiformat wird umgeschrieben"));
  if (reading.OldSetup) {
    sheets::ShowLegacySheetSetup(*reading.OldSetup);
  }
  std::optional<AssignmentInfo> info;
  // When there is an assignment line, its date replaces the one from the header, and it alone
  // supplies the title. Without it the records are shown with no assignment information.
  if (const std::optional<LegacyAssignment> &line = reading.OldAssignment) {
    header.Title = line->Title;
    header.Date = line->Date;
    info = AssignmentInfo{
        {}, line->FirstValue, line->SecondValue, line->TaskNumber, line->FirstCaption, line->SecondCaption};
    runtime::SetControlText(C::SheetTitle, line->Title);
  }
  ShowAssignmentRecords(header, info);
  ConvertLegacyRecords();
}

// A record hidden by the object search or taken into an editor is still part of the
// worksheet (as last committed); only the soft-deleted records are left out of the file.
bool IsHiddenOnlyForEditing(const shell::DrawingObject &record) {
  // The work mode decides which number names the object in hand, the moved one or the one in an
  // editor. All records of its group count as hidden for editing, not just the one with that
  // number.
  const std::int32_t edited =
      shell::EditsMovedObject(Globals.WorkMode) ? Globals.MovedObjectId : Globals.EditedObjectId;
  return board::IsMarkedBySearch(record.Id) || shell::IsInGroup(record, edited);
}

} // namespace

// The values are matched by position, so their order must be that of the fields in StoredObject;
// two swapped coordinates would still compile. Suppressed is not passed on, so the line does not
// tell that an object was hidden while saving.
StoredObject ToStoredObject(const shell::DrawingObject &r) {
  return StoredObject{r.Id,
                      r.GroupId,
                      r.X1,
                      r.Y1,
                      r.X2,
                      r.Y2,
                      r.X3,
                      r.Y3,
                      r.X4,
                      r.Y4,
                      r.IntParam,
                      r.Colour,
                      r.Kind,
                      r.Text,
                      r.Value,
                      r.Page,
                      r.PageDocType,
                      r.PagePaperStyle,
                      r.PageRulingClass,
                      r.Layer,
                      r.AngleOffset,
                      r.Radius};
}

void TakeStoredObject(const StoredObject &s, shell::DrawingObject &r) {
  r.Id = s.Id;
  r.GroupId = s.GroupId;
  r.X1 = s.X1;
  r.Y1 = s.Y1;
  r.X2 = s.X2;
  r.Y2 = s.Y2;
  r.X3 = s.X3;
  r.Y3 = s.Y3;
  r.X4 = s.X4;
  r.Y4 = s.Y4;
  r.IntParam = s.IntParam;
  // The colour is the one value converted on loading; the other fields are copied as they stand.
  r.Colour = shell::LoadedColour(s.Colour);
  r.Kind = s.Kind;
  r.Text = s.Text;
  r.Value = s.Value;
  r.Page = s.Page;
  r.PageDocType = s.PageDocType;
  r.PagePaperStyle = s.PagePaperStyle;
  r.PageRulingClass = s.PageRulingClass;
  r.Layer = s.Layer;
  r.AngleOffset = s.AngleOffset;
  board::DeriveSetSquareMarkAngles(r); // the file keeps no mark angles
  r.Radius = s.Radius;
}

// The whole text is built in memory before the first byte goes to the file; the result is that of
// the writing alone.
bool WriteWorksheetData() {
  return runtime::WriteTextBytes(WorksheetFileNumber, FormatWorksheetText());
}

// With a receiver in pieces, the text is handed on in file order while it is still being
// formatted, and the complete text is returned as well. The head comes on the calling thread, the
// chunks on whichever thread completes the next one in order.
QByteArray FormatWorksheetText(int threads, const TextPieces &pieces) {
  WorksheetHeader header = ReadAssignmentHeader();
  header.Version = Globals.VersionText;
  header.Distribution = Globals.DistributionFlag == 1;
  header.DocumentType = Globals.DocumentType;
  // Changes the program's state and not just the text: unless an assignment is open, the user
  // logged in becomes the owner from here on.
  if (Globals.AssignmentOpen == 0) {
    Globals.OwnerName = runtime::GetLoginUserName();
  }
  header.Owner = Globals.OwnerName;
  AssignmentInfo info = ReadAssignmentInfo();
  info.TaskNumber = Globals.TaskNumber;
  const QByteArray head =
      runtime::EncodeTextLine(FormatHeaderLine(header)) + runtime::EncodeTextLine(FormatInfoLine(info));
  if (pieces) {
    // The piece shares ownership of its bytes, so a receiver may go on using them after this
    // function has returned.
    auto owned = std::make_shared<const QByteArray>(head);
    pieces(AsTextPiece(owned->constData(), static_cast<std::size_t>(owned->size())), owned);
  }

  // Which records are written is decided here; only the formatting is spread.
  std::vector<const shell::DrawingObject *> records;
  records.reserve(
      static_cast<std::size_t>(std::distance(shell::ObjectList.begin(), shell::ObjectList.end())));
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed == 0 || IsHiddenOnlyForEditing(record)) {
      // Only the address is kept, so the object list must not change until the chunks are
      // formatted.
      records.push_back(&record);
    }
  }
  // Rounds up: no records give no chunk, 4096 give one and 4097 give two.
  const std::size_t chunks = (records.size() + kObjectLinesPerChunk - 1) / kObjectLinesPerChunk;
  std::vector<std::shared_ptr<std::string>> chunkTexts(chunks);
  // Each chunk formatted is handed on as soon as every chunk before it is.
  std::mutex handing;
  // A vector of bool packs its flags into shared words, so even different chunks may only set
  // theirs under the lock.
  std::vector<bool> formatted(chunks);
  std::size_t handedOn = 0;
  runtime::ForEachIndexOnThreads(chunks, threads, [&](std::size_t chunk, std::size_t) {
    const std::size_t first = chunk * kObjectLinesPerChunk;
    // The last chunk may be shorter: of 5000 records, chunk 1 covers 4096 up to 5000, which is 904
    // lines.
    const std::size_t end = std::min(records.size(), first + kObjectLinesPerChunk);
    auto text = std::make_shared<std::string>();
    text->reserve((end - first) * kTypicalObjectLineBytes);
    for (std::size_t at = first; at < end; ++at) {
      AppendObjectLineUtf8(*text, ToStoredObject(*records[at]));
      *text += runtime::kTextLineEnd;
    }
    // Taken only after the lines are formatted, so threads wait for each other while storing and
    // handing on, not during the main work. The receiver runs under this lock, so it gets one
    // piece at a time, and a slow one holds up the other threads.
    const std::scoped_lock lock(handing);
    chunkTexts[chunk] = std::move(text);
    formatted[chunk] = true;
    // If chunk 1 is ready before chunk 0, nothing is handed on yet; when chunk 0 arrives, this
    // loop passes on both. Without a receiver it does not run at all.
    for (; pieces && handedOn < chunks && formatted[handedOn]; ++handedOn) {
      const std::shared_ptr<std::string> &ready = chunkTexts[handedOn];
      pieces(AsTextPiece(ready->data(), ready->size()), ready);
    }
    return true;
  });

  // The chunks are copied into place on the threads as well: a fresh buffer of this size
  // costs its page faults where it is first written.
  std::vector<qsizetype> chunkStarts(chunks);
  qsizetype size = head.size();
  // Each chunk starts where the one before ends: a head of 200 bytes and chunks of 1000 and 500
  // give the starts 200 and 1200 and a size of 1700.
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    chunkStarts[chunk] = size;
    size += static_cast<qsizetype>(chunkTexts[chunk]->size());
  }
  // The buffer is not cleared first, so the head and the chunks must fill it without a gap, which
  // the sizes summed above ensure.
  QByteArray text(size, Qt::Uninitialized);
  std::memcpy(text.data(), head.constData(), static_cast<std::size_t>(head.size()));
  runtime::ForEachIndexOnThreads(chunks, threads, [&](std::size_t chunk, std::size_t) {
    // The target ranges don't overlap, so no lock is needed. The array is not shared with another
    // one, so data() makes no copy while the threads write.
    std::memcpy(text.data() + chunkStarts[chunk], chunkTexts[chunk]->data(), chunkTexts[chunk]->size());
    // Frees each chunk once it is copied, so the text is not held twice for longer than needed; a
    // receiver that kept its owner still has the bytes.
    chunkTexts[chunk].reset();
    return true;
  });
  return text;
}

QByteArray FormatWorksheetText(int threads) {
  return FormatWorksheetText(threads, {});
}

QByteArray FormatWorksheetText() {
  return FormatWorksheetText(runtime::AvailablePackingThreads());
}

WorksheetReading ReadWorksheetData() {
  WorksheetReading reading;
  // Must be asked before the first line is read, since a file with just one line is at its end
  // afterwards and would pass for empty.
  const bool empty = runtime::IsEndOfFile(WorksheetFileNumber);
  const QString firstLine = runtime::ReadTextLine(WorksheetFileNumber);
  reading.Format = empty ? WorksheetFormat::Wrong : RecogniseWorksheetFormat(firstLine);
  switch (reading.Format) {
  case WorksheetFormat::Wrong:
    // Nothing more is read, so the object list and the distribution flag stay as they were.
    break;
  case WorksheetFormat::LegacySemicolon:
    Globals.DistributionFlag = 0;
    ReadLegacySemicolonFormat(firstLine, reading);
    break;
  case WorksheetFormat::Current:
  case WorksheetFormat::Distribution:
    // The flag becomes 1 only for a distribution file while DistributionImported is 0; every other
    // file read here sets it to 0. Both formats share the same lines from here on.
    Globals.DistributionFlag =
        reading.Format == WorksheetFormat::Distribution && Globals.DistributionImported == 0 ? 1 : 0;
    ReadCurrentFormat(firstLine, reading);
    break;
  }
  return reading;
}

void ApplyWorksheetReading(const WorksheetReading &reading) {
  switch (reading.Format) {
  case WorksheetFormat::Wrong:
    runtime::ShowMessageBox(kWrongFormatTitle, kWrongFormatText, runtime::MessageOk);
    // No worksheet was loaded, so after the message the gallery is shown again instead of a sheet.
    runtime::SetControlHidden(C::GalleryArea, false);
    break;
  case WorksheetFormat::LegacySemicolon:
    ApplyLegacySemicolonFormat(reading);
    break;
  case WorksheetFormat::Current:
  case WorksheetFormat::Distribution:
    ApplyCurrentFormat(reading);
    break;
  }
}

} // namespace worksheet

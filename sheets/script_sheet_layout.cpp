/*
 * Turns the script's cover and contents into texts with pixel positions and print styles, without
 * drawing anything or changing a record. Places are kept as constants in cells; each layout
 * multiplies them by the frame's cell size, adds the writing area's corner and rounds to whole
 * pixels. For the contents, ScriptContentsEntries first gathers the title lines from the object
 * list, then LayOutScriptContents spreads them over as many sheets as they need. The overloads
 * that take a bare cell size build the printed sheet's frame and hand over to the general ones.
 * The style tables supply the font of a style and the style of a record kind.
 */
#include "sheets/script_sheet_layout.h"

#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "shell/object_kinds.h"

#include <array>

namespace sheets {

namespace {

namespace K = shell::ObjectKindCodes;
using runtime::RoundToInteger;

constexpr double kBodyPoints = 12;
constexpr double kTitlePoints = 24;
constexpr double kHeadingPoints = 16;
constexpr double kChapterPoints = 20;
constexpr double kSmallPoints = 8;

struct StyleRow {
  ScriptTextStyle Style;
  ScriptFontSpec Font;
};
// One row for each ScriptTextStyle; a style added to the enum needs a row here, or ScriptFontOf
// gives it size 0. The sizes are plain points, which the printing code scales to its output.
constexpr std::array<StyleRow, 8> kStyles{{
    {ScriptTextStyle::Body, {kBodyPoints, 0}},
    {ScriptTextStyle::Title, {kTitlePoints, runtime::FontBold}},
    {ScriptTextStyle::Heading, {kHeadingPoints, runtime::FontBold}},
    {ScriptTextStyle::Chapter, {kChapterPoints, runtime::FontBold}},
    {ScriptTextStyle::KeySentence, {kBodyPoints, runtime::FontBold}},
    {ScriptTextStyle::Quotation, {kBodyPoints, runtime::FontItalic}},
    {ScriptTextStyle::Footnote, {kSmallPoints, 0}},
    {ScriptTextStyle::Caption, {kSmallPoints, runtime::FontItalic}},
}};

struct KindStyleRow {
  std::uint8_t Kind;
  ScriptTextStyle Style;
};
// Title has no row because no record kind prints in it; the layouts below set it directly. A kind
// without a row gives no style, and PrintScriptPage then tries it as a formula or leaves it out.
constexpr std::array<KindStyleRow, 7> kPageStyles{{
    {K::ScriptChapter, ScriptTextStyle::Chapter},
    {K::ScriptSection, ScriptTextStyle::Heading},
    {K::ScriptText, ScriptTextStyle::Body},
    {K::ScriptKeySentence, ScriptTextStyle::KeySentence},
    {K::ScriptQuotation, ScriptTextStyle::Quotation},
    {K::ScriptFootnote, ScriptTextStyle::Footnote},
    {K::ScriptPictureCaption, ScriptTextStyle::Caption},
}};

// The places on the sheet, in cells from the writing area's top-left.
constexpr double kPrintedWritingAreaInset = 6; // from the printed sheet's corner
constexpr double kCoverAuthorTop = 6;
constexpr double kCoverTitleTop = 10;
constexpr double kCoverInfoTop = 14;
constexpr double kCoverInfoPitch = 1.5;
constexpr double kCoverSchoolTop = 44;
constexpr double kCoverClassTop = 46;
constexpr double kCoverValueLeft = 8;
constexpr double kContentsFirstTop = 6;
// Tested before an entry is placed, so the last text may stand lower: with the list at 43.5 cells,
// a chapter still goes on this sheet, at 44.5.
constexpr double kContentsFullAt = 44;
constexpr double kHeadingAdvance = 3;
constexpr double kChapterDrop = 1;
constexpr double kSectionAdvance = 1.5;
constexpr double kClosingDrop = 2;
constexpr double kPageNumberFromRight = 6; // on the printed sheet

const QString kSchool = QStringLiteral("Schule:");
const QString kClass = QStringLiteral("Klasse:");
const QString kContentsHeading = QStringLiteral("Inhaltsverzeichnis");
const QString kAcknowledgements = QStringLiteral("Danksagung");
const QString kForeword = QStringLiteral("Vorwort");
const QString kClosingWord = QStringLiteral("Schlusswort");
const QString kAppendices = QStringLiteral("Anlagen");

// The head of an element is the record whose own id is its group's id; the records with its lines
// carry that id only as their group.
bool IsElementHead(const shell::DrawingObject &record) {
  return record.Id == record.GroupId;
}

} // namespace

ScriptFontSpec ScriptFontOf(ScriptTextStyle style) {
  for (const StyleRow &row : kStyles) {
    if (row.Style == style) {
      return row.Font;
    }
  }
  return {};
}

std::optional<ScriptTextStyle> ScriptPageStyleOf(std::uint8_t kind) {
  for (const KindStyleRow &row : kPageStyles) {
    if (row.Kind == kind) {
      return row.Style;
    }
  }
  return std::nullopt;
}

// With a cell of 10 pixels and a sheet 800 wide, the writing area starts at 60, 60 and the page
// numbers stand at 740.
ScriptSheetFrame PrintedScriptSheetFrame(double cell, double sheetWidth) {
  const double inset = kPrintedWritingAreaInset * cell;
  return {inset, inset, sheetWidth - kPageNumberFromRight * cell, cell};
}

ScriptSheet LayOutScriptCover(const ScriptCoverFields &fields, const ScriptSheetFrame &frame) {
  const auto down = [&frame](double cells) { return RoundToInteger(frame.Top + cells * frame.Cell); };
  const int left = RoundToInteger(frame.Left);
  const int valueLeft = RoundToInteger(frame.Left + kCoverValueLeft * frame.Cell);
  ScriptSheet sheet{{left, down(kCoverAuthorTop), fields.Author, ScriptTextStyle::Body},
                    {left, down(kCoverTitleTop), fields.Title, ScriptTextStyle::Title}};
  // The info lines have room for 20 above the school row: the last of them stands at 14 + 1.5 * 19
  // = 42.5 cells, the school at 44.
  for (int i = 0; i < fields.InfoLines.size(); ++i) {
    sheet.push_back(
        {left, down(kCoverInfoTop + kCoverInfoPitch * i), fields.InfoLines[i], ScriptTextStyle::Body});
  }
  sheet.push_back({left, down(kCoverSchoolTop), kSchool, ScriptTextStyle::Body});
  sheet.push_back({valueLeft, down(kCoverSchoolTop), fields.School, ScriptTextStyle::Body});
  sheet.push_back({left, down(kCoverClassTop), kClass, ScriptTextStyle::Body});
  sheet.push_back({valueLeft, down(kCoverClassTop), fields.Class, ScriptTextStyle::Body});
  return sheet;
}

ScriptSheet LayOutScriptCover(const ScriptCoverFields &fields, double cell) {
  // The cover has no page numbers, so the sheet width, which only places those, can be 0.
  return LayOutScriptCover(fields, PrintedScriptSheetFrame(cell, 0));
}

std::vector<ContentsEntry> ScriptContentsEntries(const shell::ObjectRecordList &list) {
  std::vector<ContentsEntry> entries;
  for (const shell::DrawingObject &record : list) {
    const bool chapter = record.Kind == K::ScriptChapter;
    // Heads are skipped because the title's text is in the line records; a title of two lines
    // therefore gives two entries, each with the page its own line is on.
    if ((!chapter && record.Kind != K::ScriptSection) || IsElementHead(record) || record.Suppressed != 0) {
      continue;
    }
    entries.push_back({chapter, record.Text, record.Page});
  }
  return entries;
}

std::vector<ScriptSheet> LayOutScriptContents(const std::vector<ContentsEntry> &entries,
                                              const ContentsExtras &extras, const ScriptSheetFrame &frame) {
  const double cell = frame.Cell;
  const auto down = [&frame](double cells) { return RoundToInteger(frame.Top + cells * frame.Cell); };
  // Steps on from a y already rounded to pixels, while `down` measures from the writing area's
  // top.
  const auto below = [cell](int y, double cells) { return RoundToInteger(y + cells * cell); };
  const int left = RoundToInteger(frame.Left);
  // Starts with one sheet, so there is a headed contents sheet even without entries, and back() is
  // valid throughout.
  std::vector<ScriptSheet> contents(1);
  contents.back().push_back({left, down(0), kContentsHeading, ScriptTextStyle::Title});
  int y = down(kContentsFirstTop);
  // The drop lowers only this text; the advance counts from the y before it. With a cell of 10 and
  // y at 100, a chapter stands at 110 and the next entry starts from 130. The sheet is looked up
  // through back() on each call, since adding a sheet can move the earlier ones in memory.
  const auto heading = [&](bool shown, const QString &text, double drop) {
    if (shown) {
      contents.back().push_back({left, below(y, drop), text, ScriptTextStyle::Heading});
      y = below(y, kHeadingAdvance);
    }
  };
  heading(extras.Acknowledgements, kAcknowledgements, 0);
  heading(extras.Foreword, kForeword, 0);
  const int full = down(kContentsFullAt);
  const int pageNumberLeft = RoundToInteger(frame.PageNumberLeft);
  for (const ContentsEntry &entry : entries) {
    if (y >= full) {
      contents.emplace_back();
      y = down(0);
    }
    if (entry.Chapter) {
      heading(true, entry.Text, kChapterDrop);
      continue;
    }
    contents.back().push_back({left, y, entry.Text, ScriptTextStyle::Body});
    contents.back().push_back({pageNumberLeft, y, QString::number(entry.Page), ScriptTextStyle::Body});
    y = below(y, kSectionAdvance);
  }
  // These two are placed without the test for a full sheet, so they stay on the sheet of the last
  // entry: with the list at 43 cells they stand at 45 and 48.
  heading(extras.ClosingWord, kClosingWord, kClosingDrop);
  heading(extras.Appendices, kAppendices, kClosingDrop);
  return contents;
}

std::vector<ScriptSheet> LayOutScriptContents(const std::vector<ContentsEntry> &entries,
                                              const ContentsExtras &extras, double cell, double sheetWidth) {
  return LayOutScriptContents(entries, extras, PrintedScriptSheetFrame(cell, sheetWidth));
}

} // namespace sheets

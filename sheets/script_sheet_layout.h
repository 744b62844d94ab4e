#pragma once
// The cover and the contents of a script as texts placed on a portrait sheet: where each
// text stands, in which of the script's print styles, and where a long contents list goes on
// to a further sheet. The printed script and the board's cover and contents pages lay them
// out alike, each in its own frame (the writing area's corner and the cell size in the
// pixels it draws on).
#include "shell/object_lists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace sheets {

// The script's texts by use; each is "Verdana" in a size and style of its own.
enum class ScriptTextStyle { Body, Title, Heading, Chapter, KeySentence, Quotation, Footnote, Caption };
struct ScriptFontSpec {
  double Points = 0;
  int Flags = 0; // runtime::FontFlag

  friend bool operator==(const ScriptFontSpec &, const ScriptFontSpec &) = default;
};
ScriptFontSpec ScriptFontOf(ScriptTextStyle style);
inline constexpr char kScriptFontFamily[] = "Verdana";

// The style a script page prints a record of `kind` in: chapters, sections, texts, key
// sentences, quotations, footnotes and picture captions; nothing for any other kind.
std::optional<ScriptTextStyle> ScriptPageStyleOf(std::uint8_t kind);

// One text on a sheet: the top-left of its text cell.
struct PlacedScriptText {
  int X = 0;
  int Y = 0;
  QString Text;
  ScriptTextStyle Style = ScriptTextStyle::Body;

  friend bool operator==(const PlacedScriptText &, const PlacedScriptText &) = default;
};
using ScriptSheet = std::vector<PlacedScriptText>;

// Where a sheet's texts go, in the pixels of the picture or page drawn on: the top-left of
// the writing area, the x of the contents' page numbers and the size of a cell.
struct ScriptSheetFrame {
  double Left = 0;
  double Top = 0;
  double PageNumberLeft = 0;
  double Cell = 0;
};
// The printed sheet's frame: the writing area 6 cells in from the sheet's corner, the page
// numbers 6 cells from its right edge.
ScriptSheetFrame PrintedScriptSheetFrame(double cell, double sheetWidth);

// The cover: the author, the title, any info lines, and the school and the class after
// their captions.
struct ScriptCoverFields {
  QString Author;
  QString Title;
  QStringList InfoLines;
  QString School;
  QString Class;
};
ScriptSheet LayOutScriptCover(const ScriptCoverFields &fields, const ScriptSheetFrame &frame);
// The printed cover.
ScriptSheet LayOutScriptCover(const ScriptCoverFields &fields, double cell);

// One line of the contents: a line of a chapter's or a section's title, and the script page
// the layout gave it.
struct ContentsEntry {
  bool Chapter = false;
  QString Text;
  std::int32_t Page = 0;

  friend bool operator==(const ContentsEntry &, const ContentsEntry &) = default;
};
// The lines of the chapters and sections in list order: never their heads, and nothing of a
// deleted element.
std::vector<ContentsEntry> ScriptContentsEntries(const shell::ObjectRecordList &list);

// The entries the script menu adds around the chapters.
struct ContentsExtras {
  bool Acknowledgements = false; // "Danksagung"
  bool Foreword = false;         // "Vorwort"
  bool ClosingWord = false;      // "Schlusswort"
  bool Appendices = false;       // "Anlagen"
};

// The contents sheets: the first under its heading, each further one begun when the list
// reaches 44 cells below the writing area's top and going on without a heading from that
// top. A section shows its page number at the frame's page-number x; a chapter none.
std::vector<ScriptSheet> LayOutScriptContents(const std::vector<ContentsEntry> &entries,
                                              const ContentsExtras &extras, const ScriptSheetFrame &frame);
// The printed contents: the list full at 50 cells from the sheet's top, the page numbers 6
// cells from its right edge.
std::vector<ScriptSheet> LayOutScriptContents(const std::vector<ContentsEntry> &entries,
                                              const ContentsExtras &extras, double cell, double sheetWidth);

} // namespace sheets

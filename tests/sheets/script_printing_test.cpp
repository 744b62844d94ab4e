// Printing a script as a booklet: the cover and contents laid out on a portrait sheet, the
// contents going on to further sheets, and the script pages printed into a PDF file, all of
// them or the current one with its number. The texts are read from the text-drawing
// recorder, each with the sheet it was drawn on.
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/text_drawing.h"
#include "sheets/document_printing.h"
#include "sheets/print_metrics.h"
#include "sheets/script_sheet_layout.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "tests/sheets/printing_fixture.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace printingtest;
using sheets::ScriptTextStyle;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;

// Keeps the expected numbers whole: 6 cells are 360 and 1.5 cells are 90.
constexpr double kCell = 60; // a round print cell for the layout's own tests

// --- The cover and contents layout

TEST(ScriptSheetLayout, TheCoverPlacesAuthorTitleInfoSchoolAndClassAtTheirCells) {
  // In cells, the texts start at column 6 and the author, title and first info line stand at rows
  // 12, 16 and 20. Further info lines follow 1.5 cells apart. School and class stand at rows 50
  // and 52, with their values at column 14, which is 840.
  sheets::ScriptCoverFields fields{QStringLiteral("Ben"),
                                   QStringLiteral("Vulkane"),
                                   {QStringLiteral("Info 1"), QStringLiteral("Info 2")},
                                   QStringLiteral("Waldschule"),
                                   QStringLiteral("4b")};
  const sheets::ScriptSheet cover = sheets::LayOutScriptCover(fields, kCell);
  const sheets::ScriptSheet expected{
      {360, 720, QStringLiteral("Ben"), ScriptTextStyle::Body},
      {360, 960, QStringLiteral("Vulkane"), ScriptTextStyle::Title},
      {360, 1200, QStringLiteral("Info 1"), ScriptTextStyle::Body},
      {360, 1290, QStringLiteral("Info 2"), ScriptTextStyle::Body},
      {360, 3000, QStringLiteral("Schule:"), ScriptTextStyle::Body},
      {840, 3000, QStringLiteral("Waldschule"), ScriptTextStyle::Body},
      {360, 3120, QStringLiteral("Klasse:"), ScriptTextStyle::Body},
      {840, 3120, QStringLiteral("4b"), ScriptTextStyle::Body},
  };
  // The comparison also covers the order of the texts, which is the order they are drawn in.
  EXPECT_EQ(cover, expected);
}

// Rows in cells: heading 6, the two opening entries 12 and 15, the chapter 19 (three on and one
// lower), its first section 21 and the second 22.5. The closing entries follow at 26 (1.5 on and
// two lower) and 29. Chapters get no page number; a section places its number as a second text at
// 2480 - 360.
TEST(ScriptSheetLayout, TheContentsListsChaptersSectionsAndTheFourExtraEntriesOnLinesOfTheirOwn) {
  const std::vector<sheets::ContentsEntry> entries{
      {true, QStringLiteral("Vulkane"), 1},
      {false, QStringLiteral("Ausbruch"), 2},
      {false, QStringLiteral("Lava"), 3},
  };
  const auto contents = sheets::LayOutScriptContents(entries, {true, true, true, true}, kCell, 2480);
  ASSERT_EQ(contents.size(), 1U);
  const sheets::ScriptSheet expected{
      {360, 360, QStringLiteral("Inhaltsverzeichnis"), ScriptTextStyle::Title},
      {360, 720, QStringLiteral("Danksagung"), ScriptTextStyle::Heading},
      {360, 900, QStringLiteral("Vorwort"), ScriptTextStyle::Heading},
      {360, 1140, QStringLiteral("Vulkane"), ScriptTextStyle::Heading}, // one cell lower
      {360, 1260, QStringLiteral("Ausbruch"), ScriptTextStyle::Body},   // three cells on
      {2120, 1260, QStringLiteral("2"), ScriptTextStyle::Body},         // 6 cells from the right
      {360, 1350, QStringLiteral("Lava"), ScriptTextStyle::Body},       // 1.5 cells on
      {2120, 1350, QStringLiteral("3"), ScriptTextStyle::Body},
      {360, 1560, QStringLiteral("Schlusswort"), ScriptTextStyle::Heading}, // two cells lower
      {360, 1740, QStringLiteral("Anlagen"), ScriptTextStyle::Heading},     // three cells on
  };
  EXPECT_EQ(contents.front(), expected);

  // without the extras the chapter follows the heading at 12 cells
  const auto plain = sheets::LayOutScriptContents(entries, {}, kCell, 2480);
  // Heading, chapter, and two sections of two texts each make six.
  ASSERT_EQ(plain.front().size(), 6U);
  EXPECT_EQ(plain.front()[1].Y, 780);
}

TEST(ScriptSheetLayout, AContentsListReachingFiftyCellsGoesOnToASheetWithoutHeadingFromSixCells) {
  // 12 cells + 26 sections of 1.5 cells reach 51 cells: the 27th entry is the first of the
  // next sheet
  std::vector<sheets::ContentsEntry> entries;
  for (int i = 1; i <= 30; ++i) {
    entries.push_back({false, QStringLiteral("Abschnitt %1").arg(i), i});
  }
  const auto contents = sheets::LayOutScriptContents(entries, {false, false, true, false}, kCell, 2480);
  ASSERT_EQ(contents.size(), 2U);
  // One heading, then a title and a page number for each of the 26 sections.
  EXPECT_EQ(contents[0].size(), 1U + 2 * 26);
  // The 26th section stands at 2970, which is 49.5 cells and still below the limit of 50.
  EXPECT_EQ(contents[0].back().Y, 720 + 25 * 90);
  const sheets::ScriptSheet &next = contents[1];
  // Sections 27 to 30 with their numbers, and the closing entry.
  ASSERT_EQ(next.size(), 2U * 4 + 1);
  EXPECT_EQ(next[0],
            (sheets::PlacedScriptText{360, 360, QStringLiteral("Abschnitt 27"), ScriptTextStyle::Body}));
  // The four sections move the position from 360 to 720; the closing entry goes two cells lower,
  // to 840.
  EXPECT_EQ(next.back(), (sheets::PlacedScriptText{360, 360 + 4 * 90 + 120, QStringLiteral("Schlusswort"),
                                                   ScriptTextStyle::Heading}));
}

// A head is the record whose Id equals its GroupId; its text is a number and must not show up as a
// title. Each further line of a chapter or section becomes an entry of its own, so a two-line
// chapter gives two.
TEST(ScriptSheetLayout, ContentsEntriesAreTheLinesOfChaptersAndSectionsNeverHeadsNorDeletedOnes) {
  shell::ObjectRecordList list;
  // Builds the list directly, without the global object list, so that head, line and suppressed
  // records can be mixed freely.
  const auto add = [&list](int id, int group, std::uint8_t kind, const char *text, int page,
                           std::uint8_t suppressed = 0) {
    DrawingObject record;
    record.Id = id;
    record.GroupId = group;
    record.Kind = kind;
    record.Text = QString::fromUtf8(text);
    record.Page = page;
    record.Suppressed = suppressed;
    *runtime::AddElementAfterCurrent(list) = record;
  };
  add(1, 1, K::ScriptChapter, "1", 1);
  add(2, 1, K::ScriptChapter, "Vulkane und", 1);
  add(3, 1, K::ScriptChapter, "Erdbeben", 1);
  add(4, 4, K::ScriptText, "", 1);
  add(5, 4, K::ScriptText, "Ein Text", 1);
  // Head and line are both marked suppressed, as AddElement does further down for a whole element.
  add(6, 6, K::ScriptSection, "1", 2, 1);
  add(7, 6, K::ScriptSection, "Gelöscht", 2, 1);
  add(8, 8, K::ScriptSection, "1", 3);
  add(9, 8, K::ScriptSection, "Lava", 3);
  const std::vector<sheets::ContentsEntry> expected{{true, QStringLiteral("Vulkane und"), 1},
                                                    {true, QStringLiteral("Erdbeben"), 1},
                                                    {false, QStringLiteral("Lava"), 3}};
  EXPECT_EQ(sheets::ScriptContentsEntries(list), expected);
}

// Goes through both steps, from kind to style and from style to font, so a change in either shows
// here.
TEST(ScriptSheetLayout, EachScriptKindPrintsInItsSizeAndStyle) {
  struct Case {
    std::uint8_t Kind;
    double Points;
    int Flags;
  };
  const Case cases[] = {
      {K::ScriptChapter, 20, runtime::FontBold},
      {K::ScriptSection, 16, runtime::FontBold},
      {K::ScriptText, 12, 0},
      {K::ScriptKeySentence, 12, runtime::FontBold},
      {K::ScriptQuotation, 12, runtime::FontItalic},
      {K::ScriptFootnote, 8, 0},
      {K::ScriptPictureCaption, 8, runtime::FontItalic},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Kind);
    const auto style = sheets::ScriptPageStyleOf(c.Kind);
    // The style is dereferenced next, so an empty one has to end the test.
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(sheets::ScriptFontOf(*style), (sheets::ScriptFontSpec{c.Points, c.Flags}));
  }
  // Kinds without a script style give an empty result, not a default font.
  EXPECT_FALSE(sheets::ScriptPageStyleOf(K::Picture).has_value());
  EXPECT_FALSE(sheets::ScriptPageStyleOf(K::ScriptElement106).has_value());
}

// --- The printed booklet

struct SheetText {
  int Sheet; // from 1
  runtime::DrawnText Text;
};

// Prints whole scripts and collects the drawn texts beside the page pictures. A test fills the
// object list with AddElement, sets the page count, calls Print, and then looks texts up by sheet
// with TextsOf or Find.
class ScriptPrinting : public PrintingTest {
protected:
  void SetUp() override {
    PrintingTest::SetUp();
    // Installs a fresh set of procedures in place of the base fixture's, so the idle counter must
    // be given again. The layout procedure only counts its calls and moves no record, so the pages
    // and positions a test sets are the ones printed.
    shell::ProgramProcedures procedures;
    procedures.EnterIdleMode = [] { ++IdleModeEntered; };
    procedures.LayoutScriptPages = [] { ++LayoutsMade; };
    shell::InstallProgramProcedures(procedures);
    LayoutsMade = 0;
    const std::pair<int, const char *> fields[] = {{C::AssignmentTitle, "Vulkane"},
                                                   {C::AssignmentName, "Ben"},
                                                   {C::FirstValue, "Waldschule"},
                                                   {C::SecondValue, "4b"}};
    for (const auto &[control, text] : fields) {
      runtime::SetControlText(control, QString::fromUtf8(text));
    }
    UseBoard(shell::DocumentTypeCodes::Script, shell::StartZoomLevel);
    Texts.clear();
    // Texts drawn to other targets are ignored. The sheet number relies on a page being recorded
    // only after its texts are drawn: with two pages recorded, the next text belongs to sheet 3.
    runtime::SetDrawnTextRecorder([](const runtime::DrawnText &text) {
      if (text.Target.Kind == runtime::DrawTarget::Kind::Printer) {
        Texts.push_back({static_cast<int>(PrintedPages.size()) + 1, text});
      }
    });
  }
  void TearDown() override {
    // Taken out first, because the recorder writes to Texts and reads PrintedPages, and both are
    // cleared afterwards.
    runtime::SetDrawnTextRecorder({});
    Texts.clear();
    PrintingTest::TearDown();
  }

  // An element: its head, then one line record per text, all on the page.
  static int AddElement(std::uint8_t kind, int page, float y1, const QStringList &lines,
                        std::uint8_t suppressed = 0) {
    // The head's Id serves as the GroupId of the whole element and is returned so that a test can
    // find its records again.
    const int head = NextId;
    // Runs one step past the number of lines, because step 0 makes the head.
    for (int i = 0; i <= lines.size(); ++i) {
      DrawingObject record;
      record.Id = NextId++;
      record.GroupId = head;
      record.Kind = kind;
      record.Page = page;
      // The head and the first line share y1; later lines follow 30 apart, so the third stands at
      // y1 + 60.
      record.Y1 = y1 + static_cast<float>(30 * std::max(0, i - 1));
      record.Text = i == 0 ? QStringLiteral("1") : lines[i - 1];
      record.Suppressed = suppressed;
      shell::AppendObjectWithoutUndo(record);
    }
    return head;
  }

  // A script of three pages: a chapter and a section on page 1, a text on page 2, a
  // section and a caption on page 3.
  static void AddThreePages() {
    AddElement(K::ScriptChapter, 1, 0, {QStringLiteral("Vulkane")});
    AddElement(K::ScriptSection, 1, 60, {QStringLiteral("Ausbruch")});
    AddElement(K::ScriptText, 2, 0, {QStringLiteral("Heiß ist es.")});
    AddElement(K::ScriptSection, 3, 0, {QStringLiteral("Lava")});
    AddElement(K::ScriptPictureCaption, 3, 300, {QStringLiteral("Bild 1")});
    // Set by hand, since the layout procedure installed here works out no page count.
    Globals.PageCount = 3;
  }

  // Clears both records first, so sheet numbers start again at 1. A booklet has several sheets, so
  // tests read PrintedPages themselves instead of getting one picture back.
  void Print(int currentPageOnly, const QString &answer = QStringLiteral("out.pdf|portrait")) {
    PrintedPages.clear();
    Texts.clear();
    QueuePrinterAnswer(answer);
    sheets::PrintScript(currentPageOnly);
  }

  // The texts of a sheet, in the order drawn.
  static QStringList TextsOf(int sheet) {
    QStringList texts;
    for (const SheetText &text : Texts) {
      if (text.Sheet == sheet) {
        texts.append(text.Text.Text);
      }
    }
    return texts;
  }
  // The first text of that wording, on the sheet given or on any.
  static const runtime::DrawnText *Find(const QString &text, int sheet = 0) {
    // The result points into Texts and is valid only until the next Print clears it. Null means
    // that the text was not drawn.
    for (const SheetText &drawn : Texts) {
      if (drawn.Text.Text == text && (sheet == 0 || drawn.Sheet == sheet)) {
        return &drawn.Text;
      }
    }
    return nullptr;
  }

  // Needs at least one printed page, so callers assert the page count first. The size of the first
  // sheet stands for all sheets.
  sheets::PrintSheetMetrics PortraitMetrics() const {
    return sheets::PrintMetricsFor(static_cast<float>(PrintedPages.front().width()),
                                   static_cast<float>(PrintedPages.front().height()),
                                   sheets::PrintedSheetShape::Portrait);
  }

  // Static, so it runs on from test to test; each test that builds elements sets it back to 1.
  static inline int NextId = 1;
  static inline int LayoutsMade = 0;
  static inline std::vector<SheetText> Texts;
};

// Cover, contents and three pages make five sheets; with only the current page it is three. The
// contents sheet is the same both times, so it covers the whole script even when a single page is
// printed.
TEST_F(ScriptPrinting, TheBookletHasCoverContentsAndAllPagesOrTheCurrentPageWithItsNumber) {
  NextId = 1;
  AddThreePages();
  Globals.CurrentPage = 2;
  struct Case {
    int CurrentPageOnly;
    std::size_t Sheets;
    QStringList Last;
  };
  const Case cases[] = {
      {0, 5, {QStringLiteral("Lava"), QStringLiteral("Bild 1")}},
      {1, 3, {QStringLiteral("Heiß ist es."), QStringLiteral("2")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.CurrentPageOnly);
    Print(c.CurrentPageOnly);
    ASSERT_EQ(PrintedPages.size(), c.Sheets);
    EXPECT_NEAR(PrintedPages.front().width(), 2480, 1); // A4 portrait at 300 dpi
    EXPECT_EQ(TextsOf(1), QStringList({"Ben", "Vulkane", "Schule:", "Waldschule", "Klasse:", "4b"}));
    EXPECT_EQ(TextsOf(2), QStringList({"Inhaltsverzeichnis", "Vulkane", "Ausbruch", "1", "Lava", "3"}));
    EXPECT_EQ(TextsOf(static_cast<int>(c.Sheets)), c.Last);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
    EXPECT_GE(LayoutsMade, 1) << "the pages were not laid out before printing";
  }
  // The texts still held are those of the last case, the print of page 2 alone.
  EXPECT_EQ(TextsOf(3), QStringList({"Heiß ist es.", "2"}));

  // the current page's number at the page's middle, two cells above its foot, in 8 points
  const sheets::PrintSheetMetrics m = PortraitMetrics();
  // The page number is drawn after the lines of the page, which makes it the last text.
  const runtime::DrawnText &number = Texts.back().Text;
  EXPECT_EQ(number.X, Round(m.SheetWidth / 2));
  EXPECT_EQ(number.Y, Round(m.SheetHeight - 2 * m.Cell));
  // The size goes through two roundings, first to whole points at the print scale and then to
  // pixels; the expectation has to take the same path to match exactly.
  EXPECT_EQ(number.Font.pixelSize(),
            runtime::PointsToPixels(Round(sheets::ScaleLength(8, m.Cell, BoardCell()))));
  EXPECT_EQ(number.Font.family(), QStringLiteral("Verdana"));
}

TEST_F(ScriptPrinting, ElementLinesStandInTheTextAreaAndCaptionsLeftOfSixCellsAtTheDefaultPlace) {
  NextId = 1;
  AddElement(K::ScriptChapter, 1, 0, {QStringLiteral("Vulkane")});
  AddElement(K::ScriptQuotation, 1, 90, {QStringLiteral("Zitat")});
  const int caption = AddElement(K::ScriptPictureCaption, 1, 150, {QStringLiteral("Bild links")});
  const int placed = AddElement(K::ScriptPictureCaption, 1, 210, {QStringLiteral("Bild rechts")});
  // Moves head and line of the second caption to 300, past six cells, so it keeps its place. The
  // first caption stays at 0 and is expected at 180.
  for (DrawingObject &record : shell::ObjectList) {
    if (record.GroupId == placed) {
      record.X1 = 300;
    }
  }
  Globals.PageCount = 1;
  const auto before = std::vector<DrawingObject>(shell::ObjectList.begin(), shell::ObjectList.end());
  Print(0);
  ASSERT_EQ(PrintedPages.size(), 3U);
  const sheets::PrintSheetMetrics m = PortraitMetrics();
  const auto scaled = [&](float stored) { return sheets::ScaleLength(stored, m.Cell, BoardCell()); };
  // Stored heights count from the top of the text area, six cells down, less the origin shift of
  // two. A line stored at 0 thus prints four cells below the sheet's top.
  const auto top = [&](float y1) { return Round(6 * m.Cell + scaled(y1) - m.OriginShift); };
  struct Expected {
    const char *Text;
    int X;
    int Y;
    double Points;
    bool Bold;
    bool Italic;
  };
  // Chapter and quotation stand at the left margin of four cells whatever their X1; captions take
  // their X from the stored or default place, plus a small inset.
  const Expected expected[] = {
      {"Vulkane", Round(4 * m.Cell), top(0), 20, true, false},
      {"Zitat", Round(4 * m.Cell), top(90), 12, false, true},
      {"Bild links", Round(scaled(180) + 4 * m.Cell / 15 - m.OriginShift), top(150), 8, false, true},
      {"Bild rechts", Round(scaled(300) + 4 * m.Cell / 15 - m.OriginShift), top(210), 8, false, true},
  };
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.Text);
    // Restricted to sheet 3, since the title "Vulkane" is also drawn on the cover and in the
    // contents, and the first match would be the cover's.
    const runtime::DrawnText *text = Find(QString::fromUtf8(e.Text), 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->X, e.X);
    EXPECT_EQ(text->Y, e.Y);
    EXPECT_EQ(text->Font.pixelSize(), runtime::PointsToPixels(Round(scaled(static_cast<float>(e.Points)))));
    EXPECT_EQ(text->Font.bold(), e.Bold);
    EXPECT_EQ(text->Font.italic(), e.Italic);
    EXPECT_EQ(text->TextColour, 0xFF000000u);
  }
  // the caption left of six cells keeps its own place in the script
  for (const DrawingObject &record : shell::ObjectList) {
    // Checks head and line alike: the default place may be used for the print but must not be
    // written back.
    if (record.GroupId == caption) {
      EXPECT_EQ(record.X1, 0);
    }
  }
  EXPECT_EQ(std::vector<DrawingObject>(shell::ObjectList.begin(), shell::ObjectList.end()).size(),
            before.size());
}

// The suppressed section names page 3 while the script has two pages. Cover, contents and two
// pages give four sheets, so it neither adds a sheet nor takes one away.
TEST_F(ScriptPrinting, ADeletedElementPrintsNeitherInTheContentsNorOnItsPageAndNoSheetIsLost) {
  NextId = 1;
  AddElement(K::ScriptChapter, 1, 0, {QStringLiteral("Vulkane")});
  AddElement(K::ScriptSection, 1, 60, {QStringLiteral("Ausbruch")});
  // deleted while it stood on page 3: it keeps that page
  AddElement(K::ScriptSection, 3, 0, {QStringLiteral("Gelöscht")}, 1);
  AddElement(K::ScriptText, 2, 0, {QStringLiteral("Seite zwei")});
  Globals.PageCount = 2;
  Print(0);
  ASSERT_EQ(PrintedPages.size(), 4U);
  EXPECT_EQ(TextsOf(2), QStringList({"Inhaltsverzeichnis", "Vulkane", "Ausbruch", "1"}));
  EXPECT_EQ(TextsOf(3), QStringList({"Vulkane", "Ausbruch"}));
  EXPECT_EQ(TextsOf(4), QStringList({"Seite zwei"}));
  EXPECT_EQ(Find(QStringLiteral("Gelöscht")), nullptr);
}

TEST_F(ScriptPrinting, ALongContentsListGoesOnToAFurtherSheetBeforeTheScriptPages) {
  NextId = 1;
  // Two lines in one chapter, to show that both reach the contents as separate entries.
  AddElement(K::ScriptChapter, 1, 0, {QStringLiteral("Kapitel mit"), QStringLiteral("zwei Zeilen")});
  for (int i = 1; i <= 30; ++i) {
    AddElement(K::ScriptSection, 1, static_cast<float>(30 * i), {QStringLiteral("Abschnitt %1").arg(i)});
  }
  Globals.PageCount = 1;
  // The checked menu item is what brings the closing entry "Anlagen" into the contents.
  runtime::SetMenuItemChecked(kMainMenu, Items::AddAppendices, true);
  Print(0);
  ASSERT_EQ(PrintedPages.size(), 4U);
  const QStringList first = TextsOf(2);
  EXPECT_EQ(first.mid(0, 3), QStringList({"Inhaltsverzeichnis", "Kapitel mit", "zwei Zeilen"}));
  const QStringList next = TextsOf(3);
  ASSERT_FALSE(next.isEmpty());
  EXPECT_NE(next.front(), QStringLiteral("Inhaltsverzeichnis"));
  EXPECT_EQ(next.back(), QStringLiteral("Anlagen"));
  // Heading and two chapter lines, 30 sections with a number each, and the closing entry make 64
  // texts. The sum shows that none is lost or doubled at the break, without fixing where the break
  // falls.
  EXPECT_EQ(first.size() + next.size(), 3 + 2 * 30 + 1);
  // the first entry of the further sheet stands six cells from its top
  const sheets::PrintSheetMetrics m = PortraitMetrics();
  // The section's title is also drawn on its script page, but the contents sheet comes earlier and
  // Find returns the first match.
  const runtime::DrawnText *continued = Find(next.front());
  ASSERT_NE(continued, nullptr);
  EXPECT_EQ(continued->Y, Round(6 * m.Cell));
  EXPECT_EQ(TextsOf(4).front(), QStringLiteral("Kapitel mit"));
}

TEST_F(ScriptPrinting, FormulasPrintInBlackThroughTheTextPrinterAndGraphicsNotAtAll) {
  NextId = 1;
  AddElement(K::ScriptChapter, 1, 0, {QStringLiteral("Rechnen")});
  DrawingObject head;
  head.Id = head.GroupId = NextId++;
  head.Kind = K::TaskBox;
  head.Page = 1;
  head.X1 = 90;
  shell::AppendObjectWithoutUndo(head);
  // Copied from the head, so the row shares its GroupId, page, kind and X1; only what differs is
  // set below.
  DrawingObject row = head;
  row.Id = NextId++;
  row.Y1 = 150;
  row.Text = QStringLiteral("12");
  // Red on purpose: the text must still come out black.
  row.Colour = shell::MakeColour(255, 0, 0);
  shell::AppendObjectWithoutUndo(row);
  DrawingObject graphic;
  graphic.Id = graphic.GroupId = NextId++;
  graphic.Kind = K::Picture;
  graphic.Page = 1;
  graphic.X1 = graphic.Y1 = 300;
  graphic.X2 = graphic.Y2 = 150;
  // No such file is provided. A worksheet prints a black area for a missing picture, so a graphic
  // that did print would be seen by the dark count below.
  graphic.Text = QStringLiteral("fehlt.png");
  shell::AppendObjectWithoutUndo(graphic);
  Globals.PageCount = 1;
  Print(0);
  ASSERT_EQ(PrintedPages.size(), 3U);
  // The row "12" is drawn digit by digit, as two texts.
  EXPECT_EQ(TextsOf(3), QStringList({"Rechnen", "1", "2"}));
  for (const SheetText &text : Texts) {
    EXPECT_EQ(text.Text.TextColour, 0xFF000000u) << text.Text.Text.toStdString();
  }
  // no black placeholder where the graphic's picture would stand
  const sheets::PrintSheetMetrics m = PortraitMetrics();
  // Serves as both x and y, because X1 and Y1 are equal. The probe starts at the graphic's top
  // left corner.
  const int x = Round(sheets::ScaleLength(300, m.Cell, BoardCell()) - m.OriginShift);
  EXPECT_EQ(CountDark(PrintedPages.back(), QRect(x, x, 200, 200)), 0);
}

// Both ways out happen before a sheet is sent, yet the program must still return to idle mode
// exactly once and the board must get its values back.
TEST_F(ScriptPrinting, ALandscapePrinterOrACancelledDialogPrintsNothingAndTheBoardIsRestored) {
  NextId = 1;
  AddThreePages();
  struct Case {
    const char *Name;
    bool Cancel;
    QStringList Messages;
  };
  const Case cases[] = {
      {"landscape", false, {"Drucken: Das Papierformat ist nicht auf Hochformat eingestellt!"}},
      {"cancelled", true, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    UseBoard(shell::DocumentTypeCodes::Script, 10);
    // Taken after the zoom is set and before printing, as the state that has to be found again.
    const sheets::BoardSheetValues board = sheets::ReadBoardSheetValues();
    // Leaves only this case's message boxes for the comparison.
    runtime::ClearDialogLog();
    IdleModeEntered = 0;
    PrintedPages.clear();
    if (c.Cancel) {
      runtime::QueueDialogAnswer({runtime::DialogAnswer::Kind::Cancel, runtime::ResultCancel, {}, {}});
      sheets::PrintScript(0);
    } else {
      QueuePrinterAnswer(QStringLiteral("out.pdf|landscape"));
      // The wrong orientation brings up a message box, which needs an answer of its own besides
      // the printer's.
      runtime::QueueButtonAnswer(runtime::ResultOk);
      sheets::PrintScript(0);
    }
    EXPECT_TRUE(PrintedPages.empty());
    EXPECT_EQ(Messages(), c.Messages);
    EXPECT_EQ(Globals.ZoomLevel, 10);
    EXPECT_EQ(sheets::ReadBoardSheetValues(), board);
    EXPECT_EQ(IdleModeEntered, 1);
  }
}

// Everything the script file and the dump of the objects hold stays as it was.
TEST_F(ScriptPrinting, PrintingLeavesTheScriptAsItWas) {
  NextId = 1;
  AddThreePages();
  // A deleted element is included, so its page and its mark are compared too.
  AddElement(K::ScriptSection, 2, 0, {QStringLiteral("Gelöscht")}, 1);
  // Copies the values at each call, so the earlier result does not change along with the records.
  const auto fields = [] {
    std::vector<
        std::tuple<int, int, int, int, float, float, float, float, int, int, int, QString, float, int>>
        all;
    for (const DrawingObject &r : shell::ObjectList) {
      all.emplace_back(r.Id, r.GroupId, r.Page, r.Layer, r.X1, r.Y1, r.X2, r.Y2, r.IntParam, r.Colour, r.Kind,
                       r.Text, r.Value, r.Suppressed);
    }
    return all;
  };
  const auto before = fields();
  // The second print runs on what the first one left, and both are compared with the state before
  // either.
  for (const int currentPageOnly : {0, 1}) {
    Print(currentPageOnly);
    ASSERT_FALSE(PrintedPages.empty());
    EXPECT_EQ(fields(), before);
  }
}

} // namespace

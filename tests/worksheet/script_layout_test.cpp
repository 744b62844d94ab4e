// The page layout of a script: pages and heights of chapters, sections, texts, footnotes,
// pictures with captions and formulas, on the portrait sheet.
#include "runtime/menus.h"
#include "tests/worksheet/script_fixture.h"
#include "worksheet/script_layout.h"

#include <functional>

namespace scripttest {
namespace {

// Puts records into the object list by hand, runs the script layout over them and compares pages
// and heights with numbers worked out beforehand. Heights are counted in cells, so one table
// serves both zoom levels. The object list, the page numbers in Globals and the tick of the narrow
// spacing item outlast a single layout, so each table case sets the zoom first, then the list, the
// tick and the current page, and lays out last. Two more tests look at the page label when a
// chapter goes and at two pictures in one row.
class ScriptLayout : public ScriptDocumentTest {
protected:
  void SetUp() override {
    ScriptDocumentTest::SetUp();
    ASSERT_EQ(runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, pagestest::W::Main), 1);
    runtime::AddMenuTitle(QStringLiteral("Script"));
    // The tick of this item is how a case chooses 1.5 instead of 2 cells between text lines, so
    // the item has to exist before the first case runs.
    runtime::AddMenuItem(shell::ItemNumbers::NarrowLineSpacing, QStringLiteral("Zeilenabstand verringern"));
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp, the menu before the base fixture.
    runtime::DisposeMenu(shell::MenuNumbers::MainMenu);
    ScriptDocumentTest::TearDown();
  }
};

// Where a record ended: its page and its height in cells (a line's height in the writing
// area, a picture's or formula's on the canvas).
struct Place {
  std::int32_t Id;
  // Pages count from 1; 0 marks a record that lies on no page.
  std::int32_t Page;
  double Cells;
};

struct LayoutCase {
  const char *What;
  bool Narrow;
  // Runs after the zoom is set and the list is emptied, so the ids can start at 1 again in each
  // case.
  std::function<void()> Build;
  std::vector<Place> Expected;
  int PageCount;
};

// X2 and Y2 take a width and a height, 15 units to a cell, so 48 is 3.2 cells. The id is also the
// group id, which lets captions join the picture by naming it.
DrawingObject &PutPicture(std::int32_t id, float width, float height) {
  DrawingObject &picture = ScriptDocumentTest::Put(id, 1, K::Picture, 0, id);
  picture.X2 = width;
  picture.Y2 = height;
  return picture;
}

// A text of `lines` lines after a one-line chapter ends at 3 + 2 (lines - 1) cells.
void ChapterWithText(int lines) {
  // The chapter takes ids 1 and 2, the text 10 to 10 + lines. With 23 lines the last id is 33, so
  // a case can add its own records from 40 on.
  ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
  ScriptDocumentTest::PutText(10, K::ScriptText, lines);
}

// The writing area's limit lies 51.4 cells below its top (59.4 - 4 - 2 - 2).
const LayoutCase kCases[] = {
    {"records before the first chapter are on no page",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptText, 1);
       ScriptDocumentTest::PutText(3, K::ScriptChapter, 1);
     },
     {{1, 0, 0}, {2, 0, 3}, {3, 1, 0}, {4, 1, 0}},
     1},
    {"no chapter: one page", false, [] {}, {}, 1},
    {"a chapter's first line at 0, each chapter a page",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 2);
       // A chapter without lines is a lone head, yet it takes page 2 and pushes the next chapter
       // to page 3.
       ScriptDocumentTest::PutText(4, K::ScriptChapter, 0);
       ScriptDocumentTest::PutText(5, K::ScriptChapter, 1);
     },
     {{2, 1, 0}, {3, 1, 2}, {4, 2, 0}, {6, 3, 0}},
     3},
    {"text lines 2 cells apart, 3 below a heading",
     false,
     [] { ChapterWithText(3); },
     {{11, 1, 3}, {12, 1, 5}, {13, 1, 7}},
     1},
    {"text lines 1.5 cells apart with the narrow spacing",
     true,
     [] { ChapterWithText(3); },
     {{11, 1, 3}, {12, 1, 4.5}, {13, 1, 6}},
     1},
    {"footnote lines 1 cell apart, the first 2 below",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
       ScriptDocumentTest::PutText(10, K::ScriptFootnote, 3);
     },
     {{11, 1, 2}, {12, 1, 3}, {13, 1, 4}},
     1},
    {"footnote lines 0.75 cell apart with the narrow spacing",
     true,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
       ScriptDocumentTest::PutText(10, K::ScriptFootnote, 3);
     },
     {{11, 1, 2}, {12, 1, 2.75}, {13, 1, 3.5}},
     1},
    {"a section with 6 cells of room stays",
     false,
     [] {
       // 51.4 - 43 leaves 8.4 cells, more than the 6 needed; the section's line then stands 3
       // cells down, at 46.
       ChapterWithText(21); // ends at 43 cells
       ScriptDocumentTest::PutText(40, K::ScriptSection, 1);
     },
     {{40, 1, 0}, {41, 1, 46}},
     1},
    {"a section with less than 6 cells of room starts the next page",
     false,
     [] {
       // 51.4 - 47 leaves only 4.4 cells. On the new page the section's line keeps its 3 cells of
       // space, while a chapter's first line stands at 0.
       ChapterWithText(23); // ends at 47 cells
       ScriptDocumentTest::PutText(40, K::ScriptSection, 1);
     },
     {{40, 2, 0}, {41, 2, 3}},
     2},
    {"captions 1.5 cells below a picture's running position",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
       PutPicture(10, 78, 48); // 4 cells reserved
       ScriptDocumentTest::Put(11, 1, K::ScriptPictureCaption, 0, 10);
       ScriptDocumentTest::Put(12, 1, K::ScriptPictureCaption, 0, 10);
     },
     // The picture at 3 cells (its head on the canvas: 6 + 3), the running position 1 cell
     // above its bottom.
     {{10, 1, 9}, {11, 1, 6.5}, {12, 1, 7.5}},
     1},
    {"a picture that does not fit starts the next page at 0",
     false,
     [] {
       // Only 51.4 - 43 = 8.4 cells are left for a picture of 10. Its expected height of 6 is the
       // writing area's top seen from the canvas.
       ChapterWithText(21);     // ends at 43 cells
       PutPicture(40, 78, 150); // 10 cells
     },
     {{40, 2, 6}},
     2},
    {"a formula that reaches the limit starts the next page at 0",
     false,
     [] {
       ChapterWithText(20); // ends at 41 cells; 41 + 6 + 5 >= 51.4
       DrawingObject &formula = ScriptDocumentTest::Put(40, 1, K::TaskBox, 0, 40);
       formula.Y2 = 75; // 5 cells
       // The first record after the head shares the head's height, the second stands 1 cell lower:
       // 6, 6 and 7 on the canvas.
       ScriptDocumentTest::Put(41, 1, K::TaskBox, 0, 40);
       ScriptDocumentTest::Put(42, 1, K::TaskBox, 0, 40);
     },
     {{40, 2, 6}, {41, 2, 6}, {42, 2, 7}},
     2},
    {"a formula that fits stands 2 cells down",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
       DrawingObject &formula = ScriptDocumentTest::Put(40, 1, K::TaskBox, 0, 40);
       // 2 cells high and 2 cells below the chapter's line at 0, which makes 6 + 2 = 8 on the
       // canvas.
       formula.Y2 = 30;
       ScriptDocumentTest::Put(41, 1, K::TaskBoxLayer2, 0, 40);
     },
     {{40, 1, 8}, {41, 1, 8}},
     1},
    {"records of a skipped head keep their places",
     false,
     [] {
       ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
       ScriptDocumentTest::Put(10, 1, K::ScriptText, 0, 10).Suppressed = 1;
       // Page 7 and height 123 (8.2 cells) are values this layout would not give, so finding them
       // again shows that the line was passed over with its head.
       DrawingObject &line = ScriptDocumentTest::Put(11, 7, K::ScriptText, 0, 10);
       line.Y1 = 123;
     },
     {{11, 7, 123.0 / 15}},
     1},
};

// A record's height in cells as the board places it.
double HeightInCells(const DrawingObject &record) {
  // Pixels and cell size both belong to the current zoom, so the quotient can be compared at
  // either level.
  return shell::StoredToCanvas(record.Y1) / Globals.CellPixels;
}

TEST_F(ScriptLayout, EachElementGetsItsPageAndHeightByTheSpacingRules) {
  for (const float level : {5.0F, 10.0F}) {
    for (const LayoutCase &c : kCases) {
      SCOPED_TRACE(testing::Message() << c.What << " at zoom " << level);
      SetZoom(level);
      runtime::EmptyList(shell::ObjectList);
      // Set for false as well as true, because the tick of the case before would otherwise stay.
      runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, shell::ItemNumbers::NarrowLineSpacing,
                                  c.Narrow);
      c.Build();
      Globals.CurrentPage = 1;
      worksheet::LayoutScriptPages();
      for (const Place &place : c.Expected) {
        const DrawingObject *record = Find(place.Id);
        ASSERT_NE(record, nullptr) << place.Id;
        EXPECT_EQ(record->Page, place.Page) << "record " << place.Id;
        // A tolerance of 0.1 cell is well below the smallest difference between the two spacings,
        // 0.25 cell for footnotes.
        EXPECT_NEAR(HeightInCells(*record), place.Cells, 0.1) << "record " << place.Id;
      }
      EXPECT_EQ(Globals.PageCount, c.PageCount);
      // Laying out twice changes nothing.
      const std::vector<std::uint8_t> flags = Suppressed();
      std::vector<std::pair<std::int32_t, float>> first;
      for (const DrawingObject &record : shell::ObjectList) {
        // The stored height is kept unrounded and compared exactly, so even a small drift in the
        // second run shows.
        first.emplace_back(record.Page, record.Y1);
      }
      worksheet::LayoutScriptPages();
      std::vector<std::pair<std::int32_t, float>> second;
      for (const DrawingObject &record : shell::ObjectList) {
        second.emplace_back(record.Page, record.Y1);
      }
      EXPECT_EQ(first, second);
      EXPECT_EQ(Suppressed(), flags);
    }
  }
}

TEST_F(ScriptLayout, ThePageShownStaysAmongThePagesAndTheLabelSaysSo) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptChapter, 1);
  Globals.CurrentPage = 2;
  worksheet::LayoutScriptPages();
  EXPECT_EQ(runtime::GetControlText(C::PageLabel), QStringLiteral("Seite 2 von 2"));
  EXPECT_FALSE(runtime::IsControlHidden(C::PageNavigator));
  EXPECT_FALSE(runtime::IsControlHidden(C::ScriptMarkerPanel));
  // The last page's chapter goes while that page is shown.
  for (DrawingObject &record : shell::ObjectList) {
    // Group 3 is the second chapter, records 3 and 4. With it suppressed the count falls to 1, and
    // the current page 2 has to be pulled back.
    record.Suppressed = record.GroupId == 3 ? 1 : 0;
  }
  worksheet::LayoutScriptPages();
  EXPECT_EQ(Globals.PageCount, 1);
  EXPECT_EQ(Globals.CurrentPage, 1);
  EXPECT_EQ(runtime::GetControlText(C::PageLabel), QStringLiteral("Seite 1 von 1"));
}

TEST_F(ScriptLayout, PicturesSideBySideShareTheirRowAndTheirCaptionFollowsBoth) {
  PutText(1, K::ScriptChapter, 1);
  DrawingObject &left = Put(10, 1, K::Picture, 0, 10);
  // IntParam 2 in both records, with Value 1 and 2, makes them the left and right picture of one
  // row; the shared group 10 ties the caption to both.
  left.IntParam = 2;
  left.Value = 1;
  DrawingObject &right = Put(11, 1, K::Picture, 0, 10);
  right.IntParam = 2;
  right.Value = 2;
  Put(12, 1, K::ScriptPictureCaption, 0, 10);
  worksheet::LayoutScriptPages();
  const DrawingObject &l = *Find(10);
  const DrawingObject &r = *Find(11);
  EXPECT_EQ(l.Y1, r.Y1);
  EXPECT_EQ(l.X2, r.X2);
  EXPECT_FLOAT_EQ(l.Y2, l.X2 / 16 * 10);
  EXPECT_GT(r.X1, l.X1 + l.X2) << "the right picture beside the left one";
  const worksheet::PicturePairExtent pair = worksheet::ScriptPicturePairExtent();
  EXPECT_FLOAT_EQ(pair.Left, l.X1);
  EXPECT_NEAR(pair.Left + pair.Width, r.X1 + r.X2, 0.01);
  // The caption's height counts from the writing area and the picture's from the canvas, hence the
  // 6 cells added; Y2 / 15 turns the picture's height into cells.
  EXPECT_GT(HeightInCells(*Find(12)) + 6, HeightInCells(l) + l.Y2 / 15) << "the caption below the pictures";
}

} // namespace
} // namespace scripttest

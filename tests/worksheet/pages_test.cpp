// The pages of a worksheet: adding, stepping, swapping, deleting and copying pages on a
// worksheet of four pages, and the undo history following the pages and layers.
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/page_title.h"
#include "shell/program_procedures.h"
#include "tests/worksheet/page_window_fixture.h"
#include "worksheet/layers.h"
#include "worksheet/new_pages.h"
#include "worksheet/pages.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace pagestest {
namespace {

namespace K = shell::ObjectKindCodes;

// Steps of 100 let a marker tell which page it was made on after pages have moved: x = 300 found
// on page 2 means the former page 3 now stands there.
constexpr float kMarkerStep = 100; // page p's marker line starts at x = 100 p
const QString kPath = QStringLiteral("/ablage/Vier.smz");

// The tests build a worksheet by hand, call page operations and read the outcome back from the
// object list, the globals and the main window. A marker keeps its x when its page gets another
// number, so Markers() shows order, loss and copies of pages in one string. Page count, page shown
// and paper codes sit in Globals apart from the records, so a page operation has to keep both
// sides in step.
class PagesTest : public PageWindowTest {
protected:
  // Four pages, each with its title record and a marker line at x = 100 p; page 2 also holds
  // a text box whose second line lies after another object, and a line whose group head is
  // on no page; page 4 holds a text box on layer 2. Page `current` is shown.
  static void MakeFourPages(int current) {
    // Page p gets the ids 10 p and 10 p + 1, so page 3 holds title 30 and marker 31. The tests
    // below name records by these ids.
    for (int page = 1; page <= 4; ++page) {
      Put(page * 10, page, K::SheetSetupTitle, 0).Text = QStringLiteral("Seite %1").arg(page);
      Put(page * 10 + 1, page, K::ThinLine, kMarkerStep * static_cast<float>(page));
    }
    // Records 25, 26 and 28 form group 25 with 27 lying between them, so a group walk that stops
    // at the first foreign record would lose 28. They also follow page 4's first records in the
    // list, so page 2 is not one unbroken run.
    Put(25, 2, K::TextBox, 5, 25);
    Put(26, 2, K::TextBox, 5, 25);
    Put(27, 2, K::WideSolidLine, 7);
    Put(28, 2, K::TextBox, 5, 25);
    // No record has the id 99. This member without a head shows what copying does with a group
    // number it cannot look up.
    Put(29, 2, K::TextBox, 9, 99);
    // This object makes page 4 report 2 layers, where the other pages report 0.
    Put(45, 4, K::TextBox, 9, 45, 2);
    // Put() gives each record blank drawing paper. Changing page 3 makes a step from 2 to 3 a
    // change of paper, while a step from 1 to 2 is none. The codes are stored per record, so both
    // 30 and 31 are changed.
    for (DrawingObject &r : shell::ObjectList) {
      if (r.Page == 3) {
        r.PagePaperStyle = shell::PaperStyleCodes::Squared;
      }
    }
    Globals.WorksheetPath = kPath;
    // Put() raises LastObjectId but leaves the page count alone, so it is set here to match the
    // records.
    Globals.PageCount = 4;
    Globals.CurrentPage = static_cast<std::int8_t>(current);
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    // The globals hold the codes of the page shown. They must agree with that page's records, or
    // the next step would find a change of paper that the worksheet does not have.
    Globals.PaperStyle =
        current == 3 ? shell::PaperStyleCodes::Squared : shell::PaperStyleCodes::BlankDrawingSheet;
    // Comes last because the caption and label are made from the path, page and count set above.
    shell::ShowPageTitle();
  }

  // The marker lines page by page: "100|200|300|400" for the four pages as made.
  static QString Markers() {
    // A page without a marker still adds an empty entry, so a bare fifth page gives
    // "100|200|300|400|". Pages are read up to PageCount; a record left on a higher page would be
    // missing from the string.
    QStringList pages;
    for (int page = 1; page <= Globals.PageCount; ++page) {
      QStringList xs;
      for (const DrawingObject &r : shell::ObjectList) {
        if (r.Page == page && r.Kind == K::ThinLine) {
          xs << QString::number(static_cast<int>(r.X1));
        }
      }
      pages << xs.join(u',');
    }
    return pages.join(u'|');
  }
};

// One operation with the state expected after it. Page, Count and Markers describe the worksheet,
// Layers and EndsTool the side effects on the status bar and the running tool.
struct PageCase {
  const char *What;
  int Start;
  std::function<int()> Act; // the result of the deletion, else 1
  int Answer;               // the answer to the deletion's question; 0 for none
  int Page;
  int Count;
  const char *Markers;
  int Result;
  int Layers;    // the layer count of the page shown after; -1: the status bar is left alone
  bool EndsTool; // only a step to another page ends the tool action
};

// Gives the void page operations the signature of Act. The fixed 1 makes their Result column hold,
// so that column carries information just for the deletions.
int Step(void (*step)()) {
  step();
  return 1;
}

// The page shown follows its content when pages swap: "page 2 later" ends on page 3 with 200 in
// third place. Deleting page 2 shows the former page 3 under the number 2, while deleting the last
// page falls back to page 3. A step at either end stays put but still writes the layer count; a
// swap at either end writes nothing.
const PageCase kPageCases[] = {
    {"first page", 3, [] { return Step(worksheet::GoToFirstPage); }, 0, 1, 4, "100|200|300|400", 1, 0, true},
    {"previous page", 3, [] { return Step(worksheet::GoToPreviousPage); }, 0, 2, 4, "100|200|300|400", 1, 0,
     true},
    {"next page", 3, [] { return Step(worksheet::GoToNextPage); }, 0, 4, 4, "100|200|300|400", 1, 2, true},
    {"last page", 2, [] { return Step(worksheet::GoToLastPage); }, 0, 4, 4, "100|200|300|400", 1, 2, true},
    {"back on page 1", 1, [] { return Step(worksheet::GoToPreviousPage); }, 0, 1, 4, "100|200|300|400", 1, 0,
     false},
    {"first page on page 1", 1, [] { return Step(worksheet::GoToFirstPage); }, 0, 1, 4, "100|200|300|400", 1,
     0, false},
    {"on past the last page", 4, [] { return Step(worksheet::GoToNextPage); }, 0, 4, 4, "100|200|300|400", 1,
     2, false},
    {"page 2 earlier", 2, [] { return Step(worksheet::MovePageEarlier); }, 0, 1, 4, "200|100|300|400", 1, 0,
     false},
    {"page 2 later", 2, [] { return Step(worksheet::MovePageLater); }, 0, 3, 4, "100|300|200|400", 1, 0,
     false},
    {"page 1 earlier", 1, [] { return Step(worksheet::MovePageEarlier); }, 0, 1, 4, "100|200|300|400", 1, -1,
     false},
    {"page 4 later", 4, [] { return Step(worksheet::MovePageLater); }, 0, 4, 4, "100|200|300|400", 1, -1,
     false},
    {"delete page 2 of 4", 2, worksheet::DeleteCurrentPage, runtime::ResultYes, 2, 3, "100|300|400", 1, 0,
     false},
    {"delete page 4 of 4", 4, worksheet::DeleteCurrentPage, runtime::ResultYes, 3, 3, "100|200|300", 1, 0,
     false},
    {"delete page 2, answered no", 2, worksheet::DeleteCurrentPage, runtime::ResultNo, 2, 4,
     "100|200|300|400", 0, 0, false},
    {"copy page 2", 2, [] { return Step(worksheet::DuplicateCurrentPage); }, 0, 5, 5, "100|200|300|400|200",
     1, 0, true},
};

// Runs each row on a fresh worksheet and compares the globals, records, caption, label and status
// text, since an operation may get one right and leave another behind.
TEST_F(PagesTest, EachPageOperationLeavesThePagesTitleLabelAndStatusInStep) {
  for (const PageCase &c : kPageCases) {
    SCOPED_TRACE(c.What);
    shell::EmptyAllObjectLists();
    MakeFourPages(c.Start);
    // Emptied so that a row with Layers = -1 can tell an untouched status bar from one written
    // again.
    runtime::SetStatusFieldText(C::StatusBar, kStatusTextField, QString());
    reached_.clear();
    if (c.Answer != 0) {
      // The answer must be waiting before Act runs, because the deletion asks its question during
      // the call. Rows that ask nothing queue nothing, so no answer is left over for a later row.
      runtime::QueueButtonAnswer(c.Answer);
    }
    EXPECT_EQ(c.Act(), c.Result);
    EXPECT_EQ(Globals.CurrentPage, c.Page);
    EXPECT_EQ(Globals.PageCount, c.Count);
    EXPECT_EQ(Markers(), QString::fromLatin1(c.Markers));
    const QString pages = QStringLiteral("Seite %1 von %2").arg(c.Page).arg(c.Count);
    EXPECT_EQ(Title(), QStringLiteral("Brettolo-Arbeitsblätter (/ablage/Vier.smz)  ") + pages);
    EXPECT_EQ(runtime::GetControlText(C::PageLabel), pages);
    if (c.Layers < 0) {
      EXPECT_EQ(Status(), QString()) << "a move that cannot be made changes nothing";
    } else {
      EXPECT_EQ(Status(), QStringLiteral("Die Seite enthält %1 ObjektTransparentebene.").arg(c.Layers));
      EXPECT_EQ(Globals.LayerCount, c.Layers);
    }
    // Looks for one name in the record rather than comparing the whole list, since a step may also
    // reach the menu procedures.
    EXPECT_EQ(reached_.contains(QStringLiteral("EnterIdleMode")), c.EndsTool);
  }
}

// A step takes paper and document type from the records of the page it reaches, then compares the
// paper with the global value it found. Plain against page 3's Squared calls for a new menu; blank
// paper against page 2's blank paper does not.
TEST_F(PagesTest, APageStepRestoresTheCodesOfTheNewPageAndRebuildsTheMenuOnlyForOtherPaper) {
  MakeFourPages(2);
  Globals.PaperStyle = shell::PaperStyleCodes::Plain; // as a new-page item left it
  Globals.LayerView = 3;
  Globals.CurrentLayer = 2;
  worksheet::GoToNextPage();
  EXPECT_EQ(Globals.PaperStyle, shell::PaperStyleCodes::Squared);
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4Landscape);
  EXPECT_EQ(Globals.LayerView, 0);
  EXPECT_EQ(Globals.CurrentLayer, 0);
  // Which of the two menus is built is left open here; either one proves the rebuild.
  EXPECT_TRUE(reached_.contains(QStringLiteral("BuildFullWorksheetMenu")) ||
              reached_.contains(QStringLiteral("BuildMinimalMenu")));
  reached_.clear();
  Globals.PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
  // Page 1 is set directly instead of by a step, so the calls recorded from here on come from the
  // single step to page 2.
  Globals.CurrentPage = 1;
  worksheet::GoToNextPage();
  EXPECT_FALSE(reached_.contains(QStringLiteral("BuildFullWorksheetMenu")) ||
               reached_.contains(QStringLiteral("BuildMinimalMenu")))
      << "pages 1 and 2 share their paper";
}

// A worksheet keeps at least one page. The deletion therefore removes the records but leaves count
// and page at 1, and returns 0 even though the answer was yes; the caption loses its page part.
TEST_F(PagesTest, DeletingTheOnlyPageEmptiesItAndHidesTheBoard) {
  Put(1, 1, K::SheetSetupTitle, 0);
  Put(2, 1, K::ThinLine, 100);
  Globals.WorksheetPath = kPath;
  Globals.PageCount = 1;
  Globals.CurrentPage = 1;
  runtime::QueueButtonAnswer(runtime::ResultYes);
  EXPECT_EQ(worksheet::DeleteCurrentPage(), 0);
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0);
  EXPECT_TRUE(runtime::IsControlHidden(C::BoardArea));
  EXPECT_EQ(Title(), QStringLiteral("Brettolo-Arbeitsblätter (/ablage/Vier.smz)"));
  EXPECT_EQ(Globals.PageCount, 1);
  EXPECT_EQ(Globals.CurrentPage, 1);
  const auto &asked = runtime::DialogLog();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.front().Title, QStringLiteral("Seite löschen"));
  EXPECT_EQ(asked.front().Text, QStringLiteral("Soll die Seite wirklich gelöscht werden?"));
}

TEST_F(PagesTest, ACopiedPageHasNewIdsKeepsItsGroupsAndIsDrawnWhateverTheOriginalsMarks) {
  MakeFourPages(2);
  for (DrawingObject &r : shell::ObjectList) {
    // The marks are set on two different page 2 objects, so each flag has a record that would
    // carry it into the copy.
    r.Suppressed = r.Id == 21 ? 1 : 0; // a search mark on the marker line
    r.ViewHidden = r.Id == 27 ? 1 : 0;
  }
  worksheet::DuplicateCurrentPage();
  std::vector<DrawingObject> copies;
  std::set<std::int32_t> ids;
  for (const DrawingObject &r : shell::ObjectList) {
    if (r.Page == 5) {
      copies.push_back(r);
    }
    // Collects ids over the whole list, not just the copies, so a copy that reused an id from
    // another page would make the set smaller than the list.
    ids.insert(r.Id);
  }
  ASSERT_EQ(copies.size(), 7U)
      << "title, marker, the text box's head and lines, the line, the head-less line";
  EXPECT_EQ(ids.size(), runtime::CountListElements(shell::ObjectList)) << "no id twice";
  std::map<std::int32_t, int> groupSizes;
  for (const DrawingObject &copy : copies) {
    // 45 is the highest id MakeFourPages gives out, so a larger one must be new.
    EXPECT_GT(copy.Id, 45);
    EXPECT_EQ(copy.Suppressed, 0);
    EXPECT_EQ(copy.ViewHidden, 0);
    EXPECT_NE(copy.GroupId, 0) << "a single object heads a group of its own";
    groupSizes[copy.GroupId] += 1;
  }
  const auto copyOf = [&copies](std::uint8_t kind, float x1) {
    return *std::ranges::find_if(copies,
                                 [&](const DrawingObject &r) { return r.Kind == kind && r.X1 == x1; });
  };
  // X1 == 5 together with GroupId == Id picks the copy of record 25: the copies of 26 and 28 share
  // the x but are not heads.
  const DrawingObject head = *std::ranges::find_if(
      copies, [](const DrawingObject &r) { return r.Kind == K::TextBox && r.GroupId == r.Id && r.X1 == 5; });
  EXPECT_EQ(groupSizes[head.Id], 3) << "the head and both its lines, the later one too";
  const DrawingObject headless = copyOf(K::TextBox, 9);
  // With 99 kept, original and copy would be one group across two pages. With its own id, the
  // member would turn into a head. The copy gets a fresh group number that no other copied record
  // uses.
  EXPECT_NE(headless.GroupId, 99);
  EXPECT_NE(headless.GroupId, headless.Id) << "it stays a member";
  EXPECT_EQ(groupSizes[headless.GroupId], 1);
  EXPECT_EQ(copyOf(K::WideSolidLine, 7).GroupId, copyOf(K::WideSolidLine, 7).Id);
  EXPECT_TRUE(shell::UndoList.items().empty()) << "a copied page is no undo step";
}

struct NewPageCase {
  const char *What;
  void (*Add)();
  int DocumentType;
};

// The new page takes number 5 whichever page was shown, here page 2, and brings its own document
// type and a layer state of zero.
TEST_F(PagesTest, ANewPageComesAfterTheLastAndAsksForItsSheetProperties) {
  const NewPageCase cases[] = {
      {"portrait", worksheet::AddPortraitPage, shell::DocumentTypeCodes::A4Portrait},
      {"landscape", worksheet::AddLandscapePage, shell::DocumentTypeCodes::A4Landscape},
      {"A3", worksheet::AddA3LandscapePage, shell::DocumentTypeCodes::A3LandscapeBlank},
  };
  for (const NewPageCase &c : cases) {
    SCOPED_TRACE(c.What);
    shell::EmptyAllObjectLists();
    MakeFourPages(2);
    // The globals are set to values the new page must not inherit: portrait and landscape have to
    // replace the A3 code, and the layer count and layer must return to 0.
    Globals.DocumentType = shell::DocumentTypeCodes::A3LandscapeBlank; // as item 61 sets it
    Globals.AssignmentOpen = 1;
    Globals.LayerCount = 3;
    Globals.CurrentLayer = 2;
    // Hidden beforehand, so that the later check proves that adding a page shows the board.
    runtime::SetControlHidden(C::BoardArea, true);
    c.Add();
    EXPECT_EQ(Globals.PageCount, 5);
    EXPECT_EQ(Globals.CurrentPage, 5);
    EXPECT_EQ(Globals.AssignmentOpen, 0);
    EXPECT_EQ(Globals.DocumentType, c.DocumentType);
    EXPECT_EQ(Globals.LayerCount, 0);
    EXPECT_EQ(Globals.CurrentLayer, 0);
    EXPECT_EQ(Title(), QStringLiteral("Brettolo-Arbeitsblätter (/ablage/Vier.smz)  Seite 5 von 5"));
    EXPECT_EQ(runtime::GetControlText(C::PageLabel), QStringLiteral("Seite 5 von 5"));
    EXPECT_FALSE(runtime::IsControlHidden(C::BoardArea));
    ASSERT_TRUE(runtime::IsWindowValid(W::SheetProperties));
    EXPECT_FALSE(runtime::IsWindowHidden(W::SheetProperties));
    EXPECT_EQ(runtime::GetControlText(C::SheetTitle), QStringLiteral("Seite 5"));
    EXPECT_EQ(Markers(), QStringLiteral("100|200|300|400|")) << "the pages before keep their objects";
  }
}

// Page numbers are stored through a cast to std::int8_t, whose largest value is 127; page 128
// would not fit. Raising PageCount is enough to reach the limit, without records for the other
// pages.
TEST_F(PagesTest, AWorksheetOf127PagesTakesNoFurtherPage) {
  MakeFourPages(2);
  Globals.PageCount = 127;
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::AddLandscapePage();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::DuplicateCurrentPage();
  EXPECT_EQ(Globals.PageCount, 127);
  EXPECT_EQ(Globals.CurrentPage, 2);
  const auto &told = runtime::DialogLog();
  // One message for each refused attempt, the new page and the copy.
  ASSERT_EQ(told.size(), 2);
  for (const runtime::DialogRecord &message : told) {
    EXPECT_EQ(message.Title, QStringLiteral("Seiten"));
    EXPECT_EQ(message.Text, QStringLiteral("Ein Arbeitsblatt kann höchstens 127 Seiten haben."));
  }
  // MakeFourPages puts 14 records: two on each of four pages and six more.
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 14) << "nothing copied";
}

// ---- The undo history follows the pages and layers ----

// Removes the object through the edit path, recorded for undo, on its page and layer.
void RemoveRecorded(std::int32_t id) {
  const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);
  ASSERT_NE(found, shell::ObjectList.end());
  // The removal is limited to the layer shown, so page and layer are moved to the object first.
  // They stay there afterwards, and the callers build on that.
  Globals.CurrentPage = static_cast<std::int8_t>(found->Page);
  Globals.CurrentLayer = found->Layer;
  shell::RemoveObjects([id](const DrawingObject &r) { return r.Id == id; }, shell::RemovalScope::CurrentLayer,
                       shell::UndoRecording::Recorded);
}

// Gives null when no record has the id, which the tests use to show that an object stayed deleted.
const DrawingObject *Find(std::int32_t id) {
  const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);
  return found == shell::ObjectList.end() ? nullptr : &*found;
}

TEST_F(PagesTest, UndoAfterDeletingAPageRestoresTheLaterPagesObjectOnItsNewPage) {
  MakeFourPages(2);
  // The order matters: removing 21 last leaves page 2 as the current page, which is the one
  // DeleteCurrentPage then deletes.
  RemoveRecorded(31); // page 3's marker
  RemoveRecorded(21); // page 2's marker
  runtime::QueueButtonAnswer(runtime::ResultYes);
  ASSERT_EQ(worksheet::DeleteCurrentPage(), 1);
  for (const DrawingObject &r : shell::UndoList) {
    EXPECT_LE(r.Page, Globals.PageCount) << "no record of a page that is gone";
    EXPECT_NE(r.Id, 21) << "the deleted page's history went with it";
  }
  // After the deletion page 2 is shown, and it is the former page 3, so this undo finds the
  // removal of 31.
  shell::UndoLastObjectGroup();
  const DrawingObject *back = Find(31);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Page, 2) << "the old page 3 is page 2 now";
  EXPECT_EQ(Find(21), nullptr);
  EXPECT_EQ(Markers(), QStringLiteral("100|300|400"));
}

// The recorded object has to take part in the swap: removed from page 2, it comes back on page 3,
// where its page went. With an unchanged record, 200 would return to the wrong page.
TEST_F(PagesTest, UndoAfterSwappingPagesPutsTheObjectBackOnItsMovedPage) {
  MakeFourPages(2);
  RemoveRecorded(21);
  worksheet::MovePageLater();
  ASSERT_EQ(Globals.CurrentPage, 3);
  shell::UndoLastObjectGroup();
  const DrawingObject *back = Find(21);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Page, 3);
  EXPECT_EQ(Markers(), QStringLiteral("100|300|200|400"));
}

TEST_F(PagesTest, UndoAfterDeletingALayerRestoresAHigherLayersObjectOnItsNewLayer) {
  MakeFourPages(1);
  Put(51, 1, K::ThinLine, 510, 0, 2);
  Put(52, 1, K::ThinLine, 520, 0, 3);
  // Recorded in the order 51, 52, so the layer 3 removal is the newest step and stays available
  // when the layer 2 step is dropped.
  RemoveRecorded(51);
  RemoveRecorded(52);
  Globals.LayerCount = 3;
  Globals.CurrentLayer = 2;
  worksheet::DeleteCurrentLayer();
  // Undo is asked for on layer 2, the place the former layer 3 has taken.
  Globals.CurrentLayer = 2;
  shell::UndoLastObjectGroup();
  const DrawingObject *back = Find(52);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Layer, 2) << "layer 3 is layer 2 now";
  EXPECT_EQ(Find(51), nullptr) << "the deleted layer's history went with it";
  // Empty because 51's step was dropped with its layer and 52's was used up by the undo.
  EXPECT_TRUE(shell::UndoList.items().empty());
}

} // namespace
} // namespace pagestest

namespace pagestest {
namespace {

// Undo and redo act on the page shown: every page step sets their button anew.
TEST_F(PagesTest, EveryPageStepSetsTheUndoAndRedoButtonsForThePageShown) {
  namespace C = shell::ControlNumbers;
  // The buttons must exist before the first removal, whose effect on the undo button is checked
  // below.
  for (const int button : {C::UndoButton, C::RedoButton}) {
    if (!runtime::IsControlValid(button)) {
      runtime::CreateButtonControl(button, 0, 0, 30, 30, QString());
    }
  }
  MakeFourPages(1);
  RemoveRecorded(11); // page 1's marker, recorded for undo
  ASSERT_FALSE(runtime::IsControlDisabled(C::UndoButton));
  worksheet::GoToNextPage();
  EXPECT_TRUE(runtime::IsControlDisabled(C::UndoButton)) << "page 2 has nothing to undo";
  worksheet::GoToPreviousPage();
  EXPECT_FALSE(runtime::IsControlDisabled(C::UndoButton)) << "back on page 1";
  EXPECT_TRUE(runtime::IsControlDisabled(C::RedoButton));
  // Run on page 1, this turns the removal into something to redo there. The last page must then
  // show redo greyed, and the return to page 1 must enable it again.
  shell::UndoLastObjectGroup();
  worksheet::GoToLastPage();
  EXPECT_TRUE(runtime::IsControlDisabled(C::RedoButton));
  worksheet::GoToFirstPage();
  EXPECT_FALSE(runtime::IsControlDisabled(C::RedoButton)) << "the undone deletion can be done again";
}

} // namespace
} // namespace pagestest

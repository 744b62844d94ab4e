// The eraser on a test board: the search through the object list, stepping to the next hit,
// the search's marks, the deletion by kind, the deletions of found objects, the View filters
// and the selection picture.
#include "board/selection_image.h"
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/found_objects.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/selection/eraser.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <array>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace Items = shell::ItemNumbers;
using boardtest::kMagentaRgb;
using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;

// The position of a text is its entry number, which the tests pass to Choose and to the deletion,
// so texts must not be reordered or inserted in between.
constexpr std::array kKindEntries{"einzelne Linie/einzelner Vektor",
                                  "einzelne Textbox",
                                  "einzelne Bemaßung",
                                  "einzelne Aufgabenbox",
                                  "einzelne Ergebnisbox",
                                  "einzelne Actionbox",
                                  "einzelne Bildbox",
                                  "alle Hilfslinien",
                                  "alle dünnen Linien",
                                  "alle Volllinien",
                                  "alle Strichlinien",
                                  "alle Strichpunktlinien",
                                  "alle Strichzweipunktlinien",
                                  "alle Linien mit einstellbarer Dicke",
                                  "alle Masslinien",
                                  "alle Textfelder",
                                  "alle Aufgaben/Formeln",
                                  "alle Ergebnissboxen",
                                  "alle Actionboxen",
                                  "alle Bilder",
                                  "alle Geldboxen",
                                  "einzelne Geldbox",
                                  "alle Füllfarben",
                                  "Holzwand",
                                  "Dachtraufe"};

// The first line repeats the text of entry 0, so the message only matches while that entry is
// chosen.
const QString kNoHitMessage =
    QStringLiteral("Ihre Sucheinstellung: einzelne Linie/einzelner Vektor\n\n"
                   "-----------------------------------------------------------------------------\n\n"
                   "Kein weiterer Treffer im gesuchten Bereich\n"
                   "Eventuell eine andere Sucheinstellung vornehmen.\n"
                   "Oder das gesuchte Objekt nochmals anklicken!");

class Eraser : public ToolFrameTest {
protected:
  // The base fixture comes first, then the window for the controls, since the creation calls below
  // name no window themselves. The combo gets its entries before entry 0 is selected.
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateComboBoxControl(C::ObjectKindCombo, 0, 0, 300, 20);
    for (const char *entry : kKindEntries) {
      runtime::AddControlItem(C::ObjectKindCombo, -1, QString::fromUtf8(entry));
    }
    runtime::SetControlState(C::ObjectKindCombo, 0);
    for (const int button : {C::DeleteObjectButton, C::DeleteTextButton, C::EditFoundObjectButton,
                             C::NextHitButton, C::DeleteKindButton}) {
      runtime::CreateButtonControl(button, 0, 0, 50, 20, QString());
    }
    runtime::CreateLabelControl(C::InstructionLabel, 0, 0, 200, 100, QString());
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
    // The search tests call the search directly instead of starting the tool, so the mode is set
    // by hand. The marks are cleared so that a find from an earlier test can't count in this one.
    Globals.WorkMode = M::ObjectSearch;
    board::ClearSearchMarks();
  }

  // Changes the combo only. A test that needs the reaction to the choice calls
  // ReactToObjectKindChoice itself.
  static void Choose(int entry) { runtime::SetControlState(C::ObjectKindCombo, entry); }

  // The search takes its position from the shared board input, so the coordinates have to be
  // written before the call. The search for the next hit later uses the last release point, which
  // a click here sets too.
  static void ClickAt(int x, int y) {
    board::CurrentBoardInput.CanvasX = x;
    board::CurrentBoardInput.CanvasY = y;
    board::SearchObjectAtCursor();
  }

  static bool Shown(int control) { return !runtime::IsControlHidden(control); }

  // The ids left in the object list, in list order.
  static std::vector<std::int32_t> Ids() {
    std::vector<std::int32_t> ids;
    for (const DrawingObject &o : shell::ObjectList) {
      ids.push_back(o.Id);
    }
    return ids;
  }

  // Counts over the whole dialog log, so a test with several cases must empty the log between
  // them.
  static int NoHitMessages() {
    return static_cast<int>(std::ranges::count_if(runtime::DialogLog(), [](const runtime::DialogRecord &d) {
      return d.Title == QStringLiteral("Objektsuche");
    }));
  }

  // The undo records as "id,marker", oldest first.
  static QStringList UndoRecords() {
    QStringList records;
    for (const DrawingObject &r : shell::UndoList) {
      // The marker is the Suppressed field of the undo record; the deletions below expect 1 in it.
      records << QStringLiteral("%1,%2").arg(r.Id).arg(r.Suppressed);
    }
    return records;
  }
};

// Both lines cross at (50, 40), so one point hits either. A find is marked through Suppressed and
// skipped by the next search, which is how the second line comes up. Once both are marked the
// third search finds nothing, reports that and removes the marks.
TEST_F(Eraser, OverlappingLinesAreFoundInListOrderThenTheSearchEndsAndStartsOver) {
  const int first = Add(K::WideSolidLine, 10, 40, 90, 40).Id;
  const int second = Add(K::WideSolidLine, 50, 10, 50, 90).Id;
  // Queued ahead because the message appears inside a later call, which needs its answer ready.
  runtime::QueueButtonAnswer(runtime::ResultOk);

  ClickAt(50, 40);
  EXPECT_EQ(Globals.SelectedObjectId, first);
  EXPECT_TRUE(Shown(C::DeleteObjectButton));
  EXPECT_TRUE(Shown(C::NextHitButton));
  // (30, 40) lies on the first line only, away from the crossing, so the colour can't come from
  // the other one.
  EXPECT_EQ(Pixel(30, 40), kMagentaRgb) << "the find is drawn in magenta";

  board::PickNextObjectAtCursor(); // "nächster TREFFER" searches at the last release point
  EXPECT_EQ(Globals.SelectedObjectId, second);
  EXPECT_EQ(NoHitMessages(), 0);

  board::PickNextObjectAtCursor();
  // ASSERT rather than EXPECT, as the next line reads the last entry of the log, which must exist.
  ASSERT_EQ(NoHitMessages(), 1);
  EXPECT_EQ(runtime::DialogLog().back().Text, kNoHitMessage);
  EXPECT_TRUE(std::ranges::none_of(shell::ObjectList, [](const DrawingObject &o) {
    return o.Suppressed != 0;
  })) << "the end of the search clears its marks";

  ClickAt(50, 40);
  EXPECT_EQ(Globals.SelectedObjectId, first) << "the next click starts over";
}

// The ids run against the list order: 9 is added before 4. The click therefore finds 9 first, and
// the sort has something to swap.
TEST_F(Eraser, SortingTheObjectsByIdSendsTheNextHitSearchToTheOrigin) {
  Add(K::WideSolidLine, 10, 40, 90, 40).Id = 9;
  Add(K::WideSolidLine, 50, 10, 50, 90).Id = 4;
  ClickAt(50, 40);
  ASSERT_EQ(Globals.SelectedObjectId, 9);
  // Makes sure the point was set before the sort, or the zeros below would prove nothing.
  ASSERT_EQ(Globals.LastReleasePointX, 50);

  shell::SortObjectsById();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{4, 9}));
  EXPECT_EQ(Globals.LastReleasePointX, 0);
  EXPECT_EQ(Globals.LastReleasePointY, 0);

  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::PickNextObjectAtCursor(); // "nächster TREFFER" now looks at (0, 0), where nothing lies
  EXPECT_EQ(NoHitMessages(), 1);
}

// Each case changes one thing about a line that the click at (50, 40) would otherwise find. A miss
// must also show the message exactly once, so a search that silently does nothing fails as well.
TEST_F(Eraser, TheSearchFollowsPageLayerMarksAndView) {
  struct Case {
    const char *What;
    // Gets the record just added and may also check a View item, which is why it runs before the
    // click.
    std::function<void(DrawingObject &)> Change;
    int Entry;
    bool Found;
  };
  const Case cases[] = {
      {"a line of the current page and layer", [](DrawingObject &) {}, 0, true},
      {"another page", [](DrawingObject &o) { o.Page = 2; }, 0, false},
      {"another layer", [](DrawingObject &o) { o.Layer = 1; }, 0, false},
      {"a suppressed record (a soft-deleted script element)", [](DrawingObject &o) { o.Suppressed = 1; }, 0,
       false},
      {"a thick line under \"dicke Linien ausblenden\"",
       [](DrawingObject &o) {
         // The coordinates are read differently after the change of kind: X2 is now a length and
         // Y2 a height. With Y2 = 2 the line starts at y = 40, right under the click, so only the
         // View item keeps it from being found.
         o.Kind = K::ThickLineHorizontal;
         o.Y2 = 2;
         Check(Items::HideThickLines);
       },
       0, false},
      {"a timber wall under \"dicke Linien ausblenden\"",
       [](DrawingObject &o) {
         o.Kind = K::TimberWallHorizontal;
         o.X2 = 80;
         o.Y2 = 2;
         Check(Items::HideThickLines);
       },
       23, false},
      {"a deletion entry finds nothing", [](DrawingObject &) {}, 9, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    // The cases share global state, so list, checks, log and selection are reset. Without the last
    // one, a find from the case before could pass for one of this case.
    shell::ObjectList = {};
    runtime::ClearMenuItemChecks(boardtest::kMenu);
    runtime::ClearDialogLog();
    Globals.SelectedObjectId = 0;
    DrawingObject &line = Add(K::ThinLine, 10, 40, 90, 40);
    c.Change(line);
    Choose(c.Entry);
    // Queued only where a message is expected; an answer left unused would wait for a later
    // dialog.
    if (!c.Found) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    ClickAt(50, 40);
    EXPECT_EQ(Globals.SelectedObjectId == line.Id, c.Found);
    EXPECT_EQ(NoHitMessages(), c.Found ? 0 : 1);
  }
}

// The hit test for arcs takes no View flags, unlike the one for lines, so the hidden arc can still
// be found and marked. Only its drawing in magenta is left out.
TEST_F(Eraser, AnArcHiddenByObjectLinesIsFoundButNotHighlighted) {
  DrawingObject &arc = Add(K::WideArc, 50, 50, 0, 360);
  // 4 mm are 20 pixels at 5 pixels per millimetre, which matches X3 = 70 for a centre at 50. The
  // three points checked below lie on that circle, and the click at (52, 52) well inside it.
  arc.Radius = 4;
  arc.X3 = 70;
  arc.Y3 = 50;
  Check(Items::HideObjectLines);
  Render();
  ClickAt(52, 52);
  EXPECT_EQ(Globals.SelectedObjectId, arc.Id);
  EXPECT_EQ(arc.Suppressed, 1) << "a found arc is marked";
  EXPECT_TRUE(std::ranges::none_of(std::array{QPoint(70, 50), QPoint(30, 50), QPoint(50, 30)},
                                   [](QPoint p) { return Pixel(p.x(), p.y()) == kMagentaRgb; }));
}

// Search marks and soft deletion use the same field, Suppressed. Clearing must therefore reset
// only the records the search itself marked; setting the field to 0 throughout the list would
// bring deleted script elements back.
TEST_F(Eraser, TheMarksAreClearedExactlyAndSoftDeletedRecordsStayHidden) {
  DrawingObject &script = Add(K::ScriptText, 10, 10, 50, 20);
  script.Suppressed = 1; // soft-deleted
  DrawingObject &arc = Add(K::ThinArc, 50, 50);
  arc.Radius = 4;
  ClickAt(50, 50);
  ASSERT_EQ(arc.Suppressed, 1);
  EXPECT_TRUE(board::IsMarkedBySearch(arc.Id));

  board::ResetToolState(); // another tool starts
  EXPECT_EQ(arc.Suppressed, 0);
  EXPECT_EQ(script.Suppressed, 1);

  // The click below hits nothing and raises the message, which takes this answer.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  ClickAt(300, 300); // a search without a hit
  // Leaves the search mode first, so that the check at the end shows the tool start setting it
  // again.
  Globals.WorkMode = M::Idle;
  board::ActivateEraserTool();
  EXPECT_EQ(script.Suppressed, 1) << "the eraser start, a miss and the start again leave it hidden";
  EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
}

// Four objects per case: one to delete, one of a kind outside the entry, and two of the deleted
// kind that differ only in page or in layer. Exactly the last three must remain, in list order.
TEST_F(Eraser, DeletingByKindRemovesTheEntrysKindsOfTheCurrentPageAndLayerOnly) {
  struct Case {
    int Entry;
    std::uint8_t Removed;
    std::uint8_t Kept;
  };
  // The kept kinds are often close relatives, such as a wide arc against a thin one or a guide
  // curve against a wide one, so an entry that reaches into a neighbouring group is noticed.
  const Case cases[] = {
      {7, K::HorizontalGuideLine, K::ThinLine}, {7, K::GuideCurve, K::WideCurve},
      {8, K::ThinCurve, K::GuideCurve},         {9, K::WideArc, K::ThinArc},
      {10, K::DashedArc, K::WideDashDotLine},   {13, K::ThickLineOblique, K::WideLine},
      {14, K::DimensionNumber, K::ThinLine},    {16, K::TaskBoxLayer5, K::ResultBox},
      {19, K::Picture, K::MoneyPiece},          {20, K::MoneyPiece, K::Picture},
      {22, K::ColourFill, K::Picture},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.Entry);
    shell::ObjectList = {};
    const int removed = Add(c.Removed, 1, 1).Id;
    const int kept = Add(c.Kept, 1, 1).Id;
    const int otherPage = Add(c.Removed, 1, 1).Id;
    // Changes the object added last, so it has to follow directly after its Add.
    shell::ObjectList.items().back().Page = 2;
    DrawingObject &otherLayer = Add(c.Removed, 1, 1);
    otherLayer.Layer = 1;
    Choose(c.Entry);
    // The deletion asks first and removes nothing without a Yes.
    runtime::QueueButtonAnswer(runtime::ResultYes);
    board::EraseAllObjectsOfKind(c.Entry);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{kept, otherPage, otherLayer.Id})) << "removed " << removed;
    EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
  }
}

// Choosing a deletion entry unchecks the item that hides the dimensions, and a confirmed deletion
// checks it again. The item is checked at the start because otherwise there would be nothing to
// restore.
TEST_F(Eraser, NoKeepsEverythingAndTheHiddenDimensionsReturnAfterTheDeletion) {
  Add(K::WideSolidLine, 1, 1);
  Check(Items::HideDimensionLines);
  Choose(9);
  board::ReactToObjectKindChoice();
  EXPECT_EQ(Globals.WorkMode, 22);
  EXPECT_FALSE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::HideDimensionLines))
      << "the deletion mode shows the dimensions";
  EXPECT_TRUE(Shown(C::DeleteKindButton));
  EXPECT_EQ(runtime::GetControlText(C::DeleteKindButton), QStringLiteral("Alle Linien LÖSCHEN"));

  runtime::QueueButtonAnswer(runtime::ResultNo);
  // After a No the same call can be repeated without choosing the entry again, as the second one
  // with Yes shows.
  board::EraseAllObjectsOfKind(9);
  EXPECT_EQ(shell::ObjectList.items().size(), 1U);

  runtime::QueueButtonAnswer(runtime::ResultYes);
  board::EraseAllObjectsOfKind(9);
  EXPECT_TRUE(shell::ObjectList.items().empty());
  EXPECT_TRUE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::HideDimensionLines));
}

// Deleting every line of a kind or every fill is one undo step: the hint beside the button
// says what the button removes and never that the removal cannot be taken back.
TEST_F(Eraser, AKindDeletionIsOneUndoStepAndItsHintSaysNothingElse) {
  struct Case {
    int Entry;
    std::uint8_t Removed;
  };
  // Lines and fills are different uses of an entry, so each gets a case of its own.
  for (const Case c : {Case{9, K::WideSolidLine}, Case{board::ObjectKindEntries::AllFills, K::ColourFill}}) {
    SCOPED_TRACE(testing::Message() << "entry " << c.Entry);
    shell::ObjectList = {};
    const int first = Add(c.Removed, 1, 1).Id;
    const int second = Add(c.Removed, 5, 5).Id;
    Choose(c.Entry);
    board::ReactToObjectKindChoice();
    const QString hint = runtime::GetControlText(C::InstructionLabel);
    EXPECT_TRUE(hint.contains(QStringLiteral("L Ö S C H E N"))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(QStringLiteral("rückgängig"))) << hint.toStdString();
    runtime::QueueButtonAnswer(runtime::ResultYes);
    board::EraseAllObjectsOfKind(c.Entry);
    EXPECT_TRUE(Ids().empty());
    // A single call must bring back both objects, in their old order. Had each been recorded as
    // its own step, only one would return.
    shell::UndoLastObjectGroup();
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{first, second}));
  }
}

// Members of a group carry the id of its head in GroupId, and the head carries its own. The member
// on page 2 belongs to the same group but must stay, and must not appear in the undo records
// either, since an undo would then restore something that was never deleted.
TEST_F(Eraser, AGroupOnTwoPagesLosesOnlyTheCurrentPagesMembersAndExactlyThoseAreRecorded) {
  DrawingObject &head = Add(K::ThinLine, 1, 1);
  head.GroupId = head.Id;
  DrawingObject &member = Add(K::ThinLine, 2, 2);
  member.GroupId = head.Id;
  DrawingObject &away = Add(K::ThinLine, 3, 3);
  away.GroupId = head.Id;
  away.Page = 2;
  // Copied before the deletion, because the records behind these references are removed by it.
  const int headId = head.Id, memberId = member.Id, awayId = away.Id;
  runtime::ClearSeamsHit();
  board::DeleteGroupOnPage(headId);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>{awayId});
  EXPECT_EQ(UndoRecords(),
            (QStringList{QStringLiteral("%1,1").arg(headId), QStringLiteral("%1,1").arg(memberId)}));
}

// The head and its two lines go as one group, while the board item isn't removed: it is only moved
// out of sight and can be found in the list afterwards.
TEST_F(Eraser, ATextBoxLosesItsHeadAndLinesAndItsBoardItemLeavesTheSheet) {
  DrawingObject &head = Add(K::TextBox, 10, 10, 40, 20);
  head.GroupId = head.Id;
  const int headId = head.Id;
  Add(K::TextBox, 10, 14).GroupId = headId;
  Add(K::TextBox, 10, 18).GroupId = headId;
  const int other = Add(K::ThinLine, 1, 1).Id;
  // Searches anew at every call, so no iterator is kept across adding an item or deleting the box.
  const auto textBoxItem = [] {
    return std::ranges::find_if(shell::BoardSprites, [](const shell::BoardSprite &item) {
      return item.Name == shell::BoardItemNames::TextBox;
    });
  };
  // Added only if there is none yet; with a second one the search by name might look at the wrong
  // item.
  if (textBoxItem() == shell::BoardSprites.end()) {
    AddSprite(shell::BoardItemNames::TextBox, 10, 10);
  }
  board::DeleteBoxObject(headId);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>{other});
  ASSERT_NE(textBoxItem(), shell::BoardSprites.end());
  // Width plus height puts it beyond the right edge of the sheet. The selection becomes -1, so it
  // no longer refers to the deleted box.
  EXPECT_EQ(textBoxItem()->X, Globals.SheetWidth + Globals.SheetHeight);
  EXPECT_EQ(Globals.SelectedObjectId, -1);
}

// Number and extension line point to the dimension line through GroupId, while the line's own
// GroupId isn't set here. The deletion has to take the line by its id and the others by their
// group. The undo must put the three back in front of the unrelated line, where they were.
TEST_F(Eraser, ADimensionGoesWithItsNumberAndExtensionLinesAndExactlyThoseAreRecorded) {
  const int line = Add(K::HorizontalDimensionLine, 10, 10, 90, 10).Id;
  DrawingObject &numberRecord = Add(K::DimensionNumber, 40, 5);
  numberRecord.GroupId = line;
  DrawingObject &extensionRecord = Add(K::DimensionExtensionLine, 10, 5);
  extensionRecord.GroupId = line;
  const int number = numberRecord.Id, extension = extensionRecord.Id;
  const int other = Add(K::ThinLine, 1, 1).Id;
  runtime::ClearSeamsHit();
  board::DeleteDimensionGroup(line);
  EXPECT_EQ(Ids(), std::vector<std::int32_t>{other});
  EXPECT_EQ(UndoRecords(), (QStringList{QStringLiteral("%1,1").arg(line), QStringLiteral("%1,1").arg(number),
                                        QStringLiteral("%1,1").arg(extension)}));
  shell::UndoLastObjectGroup();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{line, number, extension, other}));
}

// ViewHidden is written in both directions: 1 while the item is checked, 0 once it isn't. Page 3
// shows that the filter isn't limited to the current page.
TEST_F(Eraser, TheViewFiltersFollowTheirItems) {
  struct Case {
    int Item;
    std::uint8_t Hidden;
    std::uint8_t Untouched;
  };
  // ShowAllDegrees works in the same direction as the others despite its name: checking it hides
  // the label arc. A timber wall keeps its ViewHidden under HideThickLines although the search
  // refuses to find it then, so the two decisions are separate and a change to one doesn't carry
  // over to the other.
  const Case cases[] = {
      {Items::HideGuideLines, K::GuideCurve, K::ThinCurve},
      {Items::HideObjectLines, K::SetSquareGuideLine, K::LineSeriesSegment},
      {Items::HideThickLines, K::ThickLineVertical, K::TimberWallHorizontal},
      {Items::ShowAllDegrees, K::DegreeLabelArc, K::DegreeLabelArcAlt},
      {Items::HideDimensionLines, K::DimensionNumber, K::ColourFill},
      {Items::HideTextBoxFields, K::TextBox, K::FullPageText},
      {Items::HideTaskBoxFields, K::TaskBoxLayer3, K::SolutionBox},
      {Items::HideResultBoxFields, K::ResultBox, K::SolutionBox},
      {Items::HideActionBoxFields, K::ActionBox, K::MoneyPiece},
      {Items::HidePictures, K::Picture, K::MoneyPiece},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.Item);
    shell::ObjectList = {};
    runtime::ClearMenuItemChecks(boardtest::kMenu);
    DrawingObject &hidden = Add(c.Hidden, 1, 1);
    DrawingObject &untouched = Add(c.Untouched, 1, 1);
    // Preset to 1 by hand: a filter that wrote to every object would turn it into 0, which a start
    // value of 0 wouldn't reveal.
    untouched.ViewHidden = 1;
    hidden.Page = 3; // every page
    Check(c.Item);
    board::ApplyViewFiltersToObjects();
    EXPECT_EQ(hidden.ViewHidden, 1);
    EXPECT_EQ(untouched.ViewHidden, 1) << "kinds of no filter keep their value";
    Check(c.Item, false); // chosen twice
    board::ApplyViewFiltersToObjects();
    EXPECT_EQ(hidden.ViewHidden, 0);
  }
}

// Hatching goes onto the board canvas, and the copy is cut to the selection and to the board
// picture.
TEST_F(Eraser, TheSelectionPictureIsHatchedAndCutInsideTheBoard) {
  Globals.SheetWidth = 200;
  Globals.SheetHeight = 150;
  Globals.SheetBorder = 20; // the board picture is 210 x 160
  Globals.SelectionBoxLeft = 10;
  Globals.SelectionBoxTop = 20;
  Globals.SelectionBoxRight = 30;
  Globals.SelectionBoxBottom = 40;
  // An even background, so that a differing pixel can only come from the hatching.
  runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
  board::CaptureSelectionImage();
  // Every ninth row from the top at 20; the next would be 47, below the bottom at 40. Row 21 is
  // checked as a gap between two of them.
  for (const int row : {20, 29, 38}) {
    EXPECT_NE(Pixel(15, row), boardtest::kPaper) << "hatch row " << row;
  }
  EXPECT_EQ(Pixel(15, 21), boardtest::kPaper);
  ASSERT_TRUE(runtime::IsImageValid(shell::ImageNumbers::SelectionCopy));
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::SelectionCopy), 20);
  EXPECT_EQ(runtime::GetImageHeight(shell::ImageNumbers::SelectionCopy), 20);

  // The cut ends at the picture's width of 210, and 210 - 10 leaves 200. The second capture uses
  // the same image number, so the new width also shows that the earlier copy was replaced.
  Globals.SelectionBoxRight = 5000; // past the board
  board::CaptureSelectionImage();
  ASSERT_TRUE(runtime::IsImageValid(shell::ImageNumbers::SelectionCopy));
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::SelectionCopy), 200);
}

} // namespace

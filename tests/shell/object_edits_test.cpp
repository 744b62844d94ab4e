// The edit path: what each edit leaves in the object list and which undo records it writes.
#include "runtime/core/seams.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::ObjectList;
using shell::RemovalScope;
using shell::UndoRecording;

// Page and layer of the "other" pair both differ from the current ones, so a record put on the two
// together lies outside either removal scope, while one that differs only in its layer still
// belongs to the current page.
constexpr int kPage = 2;
constexpr int kLayer = 1;
constexpr int kOtherPage = 3;
constexpr int kOtherLayer = 0;
constexpr std::uint8_t kLineKind = 1;
constexpr std::uint8_t kArcKind = 5;

// Object list, undo list and Globals are shared by the whole program, so both ends of a test reset
// them. The exact ids and undo records expected below hold only from an empty start.
class ObjectEdits : public ::testing::Test {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    // These values are set after the reset, so that they are what NewObjectRecord and AddNewObject
    // find when they stamp a record.
    Globals.CurrentPage = kPage;
    Globals.CurrentLayer = kLayer;
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    Globals.PaperStyle = shell::PaperStyleCodes::Squared5mm;
    Globals.RulingClass = shell::RulingClassCodes::NormalPaper;
    runtime::ClearSeamsHit();
  }
  void TearDown() override {
    shell::ResetDataModel();
    runtime::ClearSeamsHit();
  }
};

// A record as a loaded worksheet holds it, put in the list without the edit path.
void Put(int id, int groupId, int page, int layer, std::uint8_t kind = kLineKind) {
  // An insert goes behind the current element, so the list is first moved to its end. That makes
  // Put append wherever the test left the list.
  runtime::StepToLastElement(ObjectList);
  DrawingObject *record = runtime::AddElementAfterCurrent(ObjectList);
  record->Id = id;
  record->GroupId = groupId;
  record->Page = page;
  record->Layer = layer;
  record->Kind = kind;
  // Raises the counter but never lowers it: Put(6) followed by Put(5) leaves it at 6, and the next
  // new object gets 7 instead of a number already in the list.
  Globals.LastObjectId = std::max(Globals.LastObjectId, id);
}

// The undo records as "id,marker", oldest first.
QStringList UndoRecords() {
  QStringList records;
  for (const DrawingObject &r : shell::UndoList) {
    // Suppressed serves as the marker in an undo record: 0 for an object that was added, 1 for one
    // that was removed. "9,0" reads as object 9 added.
    records << QStringLiteral("%1,%2").arg(r.Id).arg(r.Suppressed);
  }
  return records;
}

std::vector<int> Ids() {
  std::vector<int> ids;
  for (const DrawingObject &r : ObjectList) {
    ids.push_back(r.Id);
  }
  return ids;
}

TEST_F(ObjectEdits, ANewObjectGetsTheNextIdAndTheCurrentPageAndIsRecordedAsAddedAtTheEnd) {
  Put(7, 0, kPage, kLayer);
  Put(8, 0, kOtherPage, kOtherLayer);
  // With the first record current, a plain insert would give 7, 9, 8. The expected 7, 8, 9 shows
  // that AddNewObject moves to the end itself.
  runtime::StepToFirstElement(ObjectList); // a tool may leave the list anywhere

  DrawingObject record = shell::NewObjectRecord();
  record.Kind = kArcKind;
  record.X1 = 12.5F;
  shell::AddNewObject(record);

  EXPECT_EQ(record.Id, 9);
  EXPECT_EQ(Globals.LastObjectId, 9);
  EXPECT_EQ(Ids(), (std::vector<int>{7, 8, 9}));
  const DrawingObject &added = ObjectList.items().back();
  // Compares addresses, not ids: the current element has to be the stored record at the end of the
  // list.
  EXPECT_EQ(runtime::CurrentElement(ObjectList), &added);
  EXPECT_EQ(added.Page, kPage);
  EXPECT_EQ(added.Layer, kLayer);
  EXPECT_EQ(added.PageDocType, shell::DocumentTypeCodes::A4Landscape);
  EXPECT_EQ(added.PagePaperStyle, shell::PaperStyleCodes::Squared5mm);
  EXPECT_EQ(added.PageRulingClass, shell::RulingClassCodes::NormalPaper);
  EXPECT_EQ(added.Kind, kArcKind);
  EXPECT_EQ(added.X1, 12.5F);
  EXPECT_EQ(UndoRecords(), QStringList{"9,0"});
  EXPECT_EQ(shell::UndoList.items().back().X1, 12.5F) << "the record is copied whole";
}

// The replaced object's records are kept for undo ahead of the new one, so a second undo
// brings the old version back; nothing is left to replace after.
TEST_F(ObjectEdits, ANewObjectReplacesTheWholeObjectTakenIntoTheToolOnEveryPageAndRecordsItAsRemoved) {
  Put(4, 0, kPage, kLayer);
  Put(5, 5, kPage, kLayer);
  Put(6, 5, kPage, kLayer);
  Put(5, 0, kOtherPage, kOtherLayer);
  // Number 5 matches the first record 5 by its id, record 6 by its group, and the record on the
  // other page by its id although its group is 0. Only record 4 stays.
  Globals.EditedObjectId = 5;

  DrawingObject record = shell::NewObjectRecord();
  shell::AddNewObject(record);
  DrawingObject next = shell::NewObjectRecord();
  shell::AddNewObject(next);

  EXPECT_EQ(Ids(), (std::vector<int>{4, 7, 8}));
  EXPECT_EQ(runtime::CurrentElement(ObjectList)->Id, 8);
  // Going back to 0 is what keeps the second AddNewObject from removing anything more; it adds
  // just "8,0" to the undo list.
  EXPECT_EQ(Globals.EditedObjectId, 0);
  EXPECT_EQ(UndoRecords(), (QStringList{"5,1", "6,1", "5,1", "7,0", "8,0"}));
}

TEST_F(ObjectEdits, AnAppendWithoutUndoTakesTheRecordAsItIsAndRecordsNothing) {
  Put(3, 0, kPage, kLayer);
  Globals.EditedObjectId = 3; // only a recorded creation replaces the edited object
  runtime::StepToFirstElement(ObjectList);
  DrawingObject box;
  box.Id = 40;
  box.GroupId = 40;
  box.Page = kOtherPage;
  box.Kind = kArcKind;

  shell::AppendObjectWithoutUndo(box);

  EXPECT_EQ(Ids(), (std::vector<int>{3, 40}));
  EXPECT_EQ(ObjectList.items().back().Page, kOtherPage);
  EXPECT_EQ(runtime::CurrentElement(ObjectList)->Id, 40);
  // The counter stays at 3 although id 40 is now in the list: the append takes no number and
  // raises none. A caller that brings its own ids has to look after LastObjectId separately.
  EXPECT_EQ(Globals.LastObjectId, 3);
  // Compared with the state SetUp cleared, so a hit from an earlier test can't fail this one.
  EXPECT_TRUE(runtime::SeamCallsHit().isEmpty());
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());
  EXPECT_TRUE(shell::UndoList.items().empty());
  EXPECT_TRUE(shell::RedoList.items().empty());
}

// One run of the removal test: scope and recording go in, the remaining ids and the undo records
// come out. Name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct RemovalCase {
  const char *Name;
  RemovalScope Scope;
  UndoRecording Recording;
  std::vector<int> Left;
  QStringList UndoRecords;
};

// Deriving from ObjectEdits gives each parameter its own SetUp and TearDown, so one case never
// sees the records another has left.
class ObjectRemoval : public ObjectEdits, public ::testing::WithParamInterface<RemovalCase> {};

// Lines and arcs on both layers of the current page and on another page; the removal takes
// the lines.
TEST_P(ObjectRemoval, TakesOnlyTheMatchingRecordsInScopeAndRecordsThemWhenAsked) {
  const RemovalCase &c = GetParam();
  Put(1, 0, kPage, kLayer, kLineKind);
  Put(2, 0, kPage, kOtherLayer, kLineKind);
  Put(3, 0, kPage, kLayer, kArcKind);
  Put(4, 0, kOtherPage, kLayer, kLineKind);
  Put(5, 0, kPage, kLayer, kLineKind);

  const int removed =
      shell::RemoveObjects([](const DrawingObject &r) { return r.Kind == kLineKind; }, c.Scope, c.Recording);

  EXPECT_EQ(Ids(), c.Left);
  // The return value counts removed records, recorded or not: 5 - 2 = 3 for the page and 5 - 3 = 2
  // for the layer.
  EXPECT_EQ(removed, 5 - static_cast<int>(c.Left.size()));
  EXPECT_EQ(UndoRecords(), c.UndoRecords);
  // A removal leaves no element current, so code that inserts afterwards must first step to the
  // place it wants.
  EXPECT_EQ(runtime::CurrentElement(ObjectList), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ObjectEdits, ObjectRemoval,
    ::testing::Values(
        RemovalCase{"PageRecorded",
                    RemovalScope::CurrentPage,
                    UndoRecording::Recorded,
                    {3, 4},
                    {"1,1", "2,1", "5,1"}},
        RemovalCase{"PageNotRecorded", RemovalScope::CurrentPage, UndoRecording::NotRecorded, {3, 4}, {}},
        RemovalCase{
            "LayerRecorded", RemovalScope::CurrentLayer, UndoRecording::Recorded, {2, 3, 4}, {"1,1", "5,1"}},
        RemovalCase{
            "LayerNotRecorded", RemovalScope::CurrentLayer, UndoRecording::NotRecorded, {2, 3, 4}, {}}),
    [](const ::testing::TestParamInfo<RemovalCase> &info) { return info.param.Name; });

// Records 10 and 11 go although they lie on different layers, while 13 has the same group number
// but stays because of its page.
TEST_F(ObjectEdits, AReplacedGroupGoesFromTheCurrentPageOnlyAndItsReplacementIsRecordedAfterIt) {
  Put(10, 10, kPage, kLayer);
  Put(11, 10, kPage, kOtherLayer);
  Put(12, 0, kPage, kLayer);
  Put(13, 10, kOtherPage, kLayer);

  std::vector<DrawingObject> replacement{shell::NewObjectRecord(), shell::NewObjectRecord()};
  // The ids are already taken when NewObjectRecord returns, here 14 and 15 after the 13 of the
  // last Put. That lets the head's id be given to both records as their group before they enter
  // the list.
  replacement[0].GroupId = replacement[0].Id;
  replacement[1].GroupId = replacement[0].Id;
  shell::ReplaceObjectGroup(10, replacement);

  EXPECT_EQ(Ids(), (std::vector<int>{12, 13, 14, 15}));
  EXPECT_EQ(ObjectList.items().back().GroupId, 14);
  // Removals come before additions in the undo list, with the removed records in list order.
  EXPECT_EQ(UndoRecords(), (QStringList{"10,1", "11,1", "14,0", "15,0"}));
}

// The page index against a walk of the list, after each change of a sequence: the edit
// path's own changes, and the list filled, emptied and changed by hand as the worksheet
// reader and the page set-up do. Refilled with as many records as before, a stale index
// would hand out records that are gone.
TEST_F(ObjectEdits, ThePageIndexFollowsEveryChangeOfTheList) {
  struct Step {
    const char *Name;
    std::function<void()> Change;
  };
  // The kind alone decides here; the layer limit comes from the scope passed along with it.
  const auto lines = [](const DrawingObject &r) { return r.Kind == kLineKind; };
  const auto fresh = [](int groupId) {
    DrawingObject record = shell::NewObjectRecord();
    record.GroupId = groupId;
    return record;
  };
  const Step steps[] = {
      {"read",
       [] {
         Put(1, 0, kPage, kLayer);
         Put(2, 5, kOtherPage, kLayer);
         Put(3, 0, kPage, kOtherLayer, kArcKind);
         Put(4, 5, kPage, kLayer);
         Put(5, 5, kPage, kOtherLayer);
       }},
      {"added", [&] { shell::AddNewObject(fresh(0)); }},
      {"appended on another page",
       [] {
         DrawingObject record = shell::NewObjectRecord();
         record.Page = kOtherPage;
         shell::AppendObjectWithoutUndo(record);
       }},
      {"removed from the layer",
       [&] { shell::RemoveObjects(lines, RemovalScope::CurrentLayer, UndoRecording::Recorded); }},
      {"group replaced",
       [&] {
         shell::ReplaceObjectGroup(5, std::vector<DrawingObject>{fresh(20), fresh(20)});
       }},
      {"page emptied",
       [] {
         shell::RemoveObjects([](const DrawingObject &) { return true; }, RemovalScope::CurrentPage,
                              UndoRecording::NotRecorded);
       }},
      {"read again with as many records",
       [] {
         // Records 2 and 7 on the other page survive the emptying. After the refill that page must
         // give only ids from 100 upwards, so an index checked by its length alone would still
         // show the old ones.
         const int count = runtime::CountListElements(ObjectList);
         runtime::EmptyList(ObjectList);
         for (int i = 0; i < count; ++i) {
           Put(100 + i, 0, i % 2 == 0 ? kPage : kOtherPage, kLayer);
         }
       }},
      {"moved to another page in place",
       [] {
         ObjectList.begin()->Page = kOtherPage; // as the reader converting an old worksheet
         // A change made through an iterator does not go through the list, so touch() has to
         // report it. Without the call the index could keep record 100 under its former page.
         ObjectList.touch();
       }},
      {"added after the move", [&] { shell::AddNewObject(fresh(0)); }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    // The third page, 4, never holds a record and must give an empty result, not the records of a
    // neighbour.
    for (const int page : {kPage, kOtherPage, kOtherPage + 1}) {
      std::vector<int> walked;
      for (const DrawingObject &r : ObjectList) {
        if (r.Page == page) {
          walked.push_back(r.Id);
        }
      }
      std::vector<int> indexed;
      for (const auto it : shell::PageRecords(page)) {
        indexed.push_back(it->Id);
      }
      // Compares sequences, not sets: the index has to hand out a page's records in list order.
      // Asking after each step also makes sure an index has been built before the next change.
      EXPECT_EQ(indexed, walked) << "page " << page;
    }
  }
}

} // namespace

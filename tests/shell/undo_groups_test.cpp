// The walk over the undo and redo lists: which records form the newest group of a page.
#include "shell/undo_groups.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace undogroupstest {
namespace {

using shell::DrawingObject;
using shell::ObjectRecordList;

constexpr int kPage = 1;
constexpr int kOtherPage = 2;
constexpr std::uint8_t kAdded = shell::UndoMarkers::ObjectAdded;
constexpr std::uint8_t kRemoved = shell::UndoMarkers::ObjectRemoved;

// The four fields the walk cases vary. The marker says whether the recorded action added or
// removed the object.
struct Rec {
  int Id;
  int GroupId;
  int Page;
  std::uint8_t Marker;
};

// Fills a list in the order given, oldest record first. The marker goes into Suppressed, the field
// in which a history record carries it.
ObjectRecordList ListOf(const std::vector<Rec> &records) {
  ObjectRecordList list;
  for (const Rec &r : records) {
    DrawingObject o;
    o.Id = r.Id;
    o.GroupId = r.GroupId;
    o.Page = r.Page;
    o.Suppressed = r.Marker;
    list.items().push_back(o);
  }
  return list;
}

// Ids alone cannot tell two records of one object apart, such as the pair 3 and 3, so the walk
// test also compares the whole records.
std::vector<int> IdsOf(const ObjectRecordList &list) {
  std::vector<int> ids;
  for (const DrawingObject &o : list) {
    ids.push_back(o.Id);
  }
  return ids;
}

// One walk: both lists before, and what must lie in them after. In the second case the newest
// record, 2, has no group, so it moves alone behind the 9 already in the other list, which then
// reads 9, 2. GroupId 0 does not join records: 1 stays behind although it has 0 too, while two
// records with the same id 3 do move together.
struct WalkCase {
  const char *Name;
  std::vector<Rec> From;
  std::vector<Rec> To;
  std::vector<int> FromLeft; // Ids left in `from`
  std::vector<int> ToAfter;  // Ids of `to` after the move
  std::vector<int> Group;    // Ids of the group's records, in recorded order
  // Only the case without a record on the page sets this to false.
  bool Found = true;
};

// Undo direction throughout: records marked added are taken out.
const WalkCase kWalkCases[] = {
    {"a member's group is its head and every member, in recorded order",
     {{1, 0, kPage, kAdded}, {2, 2, kPage, kAdded}, {3, 2, kPage, kAdded}, {4, 2, kPage, kAdded}},
     {},
     {1},
     {2, 3, 4},
     {2, 3, 4}},
    {"a single record is a group of its own",
     {{1, 0, kPage, kRemoved}, {2, 0, kPage, kRemoved}},
     {{9, 0, kPage, kAdded}},
     {1},
     {9, 2},
     {2}},
    {"the newest record of the page chooses, whatever lies on other pages after it",
     {{1, 1, kPage, kAdded}, {2, 1, kPage, kAdded}, {5, 0, kOtherPage, kAdded}},
     {},
     {5},
     {1, 2},
     {1, 2}},
    {"records of the group on another page stay",
     {{7, 7, kOtherPage, kRemoved},
      {7, 7, kPage, kRemoved},
      {8, 7, kPage, kRemoved},
      {9, 7, kOtherPage, kRemoved}},
     {},
     {7, 9},
     {7, 8},
     {7, 8}},
    {"a change is taken out and put back under one id",
     {{3, 0, kPage, kRemoved}, {3, 0, kPage, kAdded}},
     {},
     {},
     {3, 3},
     {3, 3}},
    {"no record of the page leaves both lists alone",
     {{1, 0, kOtherPage, kAdded}},
     {{2, 0, kOtherPage, kRemoved}},
     {1},
     {2},
     {},
     false},
};

TEST(UndoGroupWalk, MovesTheNewestGroupOfThePageWithItsMarkers) {
  for (const WalkCase &c : kWalkCases) {
    SCOPED_TRACE(c.Name);
    ObjectRecordList from = ListOf(c.From);
    ObjectRecordList to = ListOf(c.To);

    // The walk changes both lists in place and hands back the moved records, or nothing when the
    // page has none.
    const auto group = shell::MoveNewestGroupOfPage(from, to, kPage);

    EXPECT_EQ(group.has_value(), c.Found);
    EXPECT_EQ(IdsOf(from), c.FromLeft);
    EXPECT_EQ(IdsOf(to), c.ToAfter);
    if (group) {
      std::vector<int> ids;
      for (const DrawingObject &o : *group) {
        ids.push_back(o.Id);
      }
      EXPECT_EQ(ids, c.Group);
      // The records returned are those moved to the end of `to`, markers and all.
      const auto moved = std::prev(to.items().end(), static_cast<std::ptrdiff_t>(group->size()));
      // With both ends given for each range, a different length fails as well as a different
      // record.
      EXPECT_TRUE(std::equal(group->begin(), group->end(), moved, to.items().end()));
      // The list's current element has to follow the move and be the record added last.
      EXPECT_EQ(runtime::CurrentElement(to), &to.items().back());
    }
  }
}

// An object of the page as it stands now, and a history record of it.
DrawingObject Standing() {
  DrawingObject o;
  o.Id = 5;
  o.GroupId = 5;
  o.Page = kPage;
  o.X1 = 10;
  o.Kind = 7;
  o.Text = QStringLiteral("a");
  return o;
}

// Undo of a removal puts the record back: the page changes unless the object already stands
// so, every field compared but the history's own (its marker, action and follower).
TEST(UndoGroupReversal, AnObjectStandsAsPutBackOnlyWhenEveryFieldButTheHistorysIsEqual) {
  // Each case starts from a fresh Standing object and changes it by its one function. ChangesPage
  // says whether putting the record back would then alter what is on the page.
  const struct {
    const char *Name;
    void (*Change)(DrawingObject &now);
    bool ChangesPage;
  } cases[] = {
      {"the same object", [](DrawingObject &) {}, false},
      {"only the history's fields differ",
       [](DrawingObject &now) {
         now.UndoAction = 9;
         now.UndoNextId = 4;
       },
       false},
      {"a point", [](DrawingObject &now) { now.X4 = 1; }, true},
      {"an angle mark", [](DrawingObject &now) { now.LabelY = 1; }, true},
      {"a second colour", [](DrawingObject &now) { now.FillColour = 1; }, true},
      {"a radius", [](DrawingObject &now) { now.Radius = 1; }, true},
      {"a text", [](DrawingObject &now) { now.Text = QStringLiteral("b"); }, true},
      {"hidden by a view filter", [](DrawingObject &now) { now.ViewHidden = 1; }, true},
      {"hidden while a tool holds it", [](DrawingObject &now) { now.Suppressed = 1; }, true},
  };
  DrawingObject record = Standing();
  // The marker takes the place of the object's own Suppressed value. The record therefore equals
  // an object whose Suppressed is 0, while an object with 1 counts as different, as the last case
  // shows.
  record.Suppressed = kRemoved;
  // These two values differ from those of the standing object in every case, so comparing them by
  // mistake would fail the first case already.
  record.UndoAction = 3;
  record.UndoNextId = 8;
  const std::vector<DrawingObject> group{record};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    DrawingObject now = Standing();
    c.Change(now);
    // Finds the object on the page by its id, or gives null when it is gone. It refers to the
    // local object, so it must not outlive this round of the loop.
    const shell::PresentObjectLookup present = [&now](std::int32_t id) {
      return id == now.Id ? &now : nullptr;
    };
    // In the undo direction records marked kAdded are taken out. This one is marked kRemoved, so
    // it is put back and compared with the object found.
    EXPECT_EQ(shell::ReversalChangesPage(group, kAdded, true, present), c.ChangesPage);
  }
}

// The history's groups are asked newest first until one changes the page.
TEST(UndoGroupReversal, AListHoldsAStepWhileAnyGroupOfThePageChangesIt) {
  // Makes a record of an added object, which undo would take out again. That changes the page only
  // while the object is still there.
  const auto record = [](int id, std::uint32_t action, int page) {
    DrawingObject o;
    o.Id = id;
    o.Page = page;
    o.Suppressed = kAdded;
    o.UndoAction = action;
    return o;
  };
  const DrawingObject five = [] {
    DrawingObject o = Standing();
    o.GroupId = 0;
    return o;
  }();
  // Only object 5 still stands; ids 6 and 7 are looked up in vain.
  const shell::PresentObjectLookup present = [&five](std::int32_t id) {
    return id == five.Id ? &five : nullptr;
  };
  // In the first case the newest record, 6, is gone, so the search goes on to 5, which stands: the
  // list holds a step. In the last case 5 stands too, but its record lies on the other page and is
  // passed over, leaving only 6.
  const struct {
    const char *Name;
    std::vector<DrawingObject> Records;
    bool Holds;
  } cases[] = {
      {"the newest group's object is gone already, an older one stands",
       {record(5, 1, kPage), record(6, 2, kPage)},
       true},
      {"every group's object is gone already", {record(6, 1, kPage), record(7, 2, kPage)}, false},
      {"the group that would change lies on another page",
       {record(5, 1, kOtherPage), record(6, 2, kPage)},
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ObjectRecordList list;
    for (const DrawingObject &o : c.Records) {
      list.items().push_back(o);
    }
    EXPECT_EQ(shell::HoldsGroupThatChangesPage(list, kPage, kAdded, true, present), c.Holds);
  }
}

} // namespace
} // namespace undogroupstest

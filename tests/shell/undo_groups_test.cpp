// The walk over the undo and redo lists: which records form the newest group of a page and
// what reversing it takes out and puts back.
#include "shell/undo_groups.h"

#include <gtest/gtest.h>
#include <vector>

namespace undogroupstest {
namespace {

using shell::DrawingObject;
using shell::ObjectRecordList;

constexpr int kPage = 1;
constexpr int kOtherPage = 2;
constexpr std::uint8_t kAdded = shell::UndoMarkers::ObjectAdded;
constexpr std::uint8_t kRemoved = shell::UndoMarkers::ObjectRemoved;

struct Rec {
  int Id;
  int GroupId;
  int Page;
  std::uint8_t Marker;
};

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

std::vector<int> IdsOf(const ObjectRecordList &list) {
  std::vector<int> ids;
  for (const DrawingObject &o : list) {
    ids.push_back(o.Id);
  }
  return ids;
}

struct WalkCase {
  const char *Name;
  std::vector<Rec> From;
  std::vector<Rec> To;
  std::vector<int> FromLeft; // Ids left in `from`
  std::vector<int> ToAfter;  // Ids of `to` after the move
  std::vector<int> TakeOut;
  std::vector<int> PutBack;
  bool Found = true;
};

// Undo direction throughout: records marked added are taken out.
const WalkCase kWalkCases[] = {
    {"a member's group is its head and every member, in recorded order",
     {{1, 0, kPage, kAdded}, {2, 2, kPage, kAdded}, {3, 2, kPage, kAdded}, {4, 2, kPage, kAdded}},
     {},
     {1},
     {2, 3, 4},
     {2, 3, 4},
     {}},
    {"a single record is a group of its own",
     {{1, 0, kPage, kRemoved}, {2, 0, kPage, kRemoved}},
     {{9, 0, kPage, kAdded}},
     {1},
     {9, 2},
     {},
     {2}},
    {"the newest record of the page chooses, whatever lies on other pages after it",
     {{1, 1, kPage, kAdded}, {2, 1, kPage, kAdded}, {5, 0, kOtherPage, kAdded}},
     {},
     {5},
     {1, 2},
     {1, 2},
     {}},
    {"records of the group on another page stay",
     {{7, 7, kOtherPage, kRemoved},
      {7, 7, kPage, kRemoved},
      {8, 7, kPage, kRemoved},
      {9, 7, kOtherPage, kRemoved}},
     {},
     {7, 9},
     {7, 8},
     {},
     {7, 8}},
    {"a change is taken out and put back under one id",
     {{3, 0, kPage, kRemoved}, {3, 0, kPage, kAdded}},
     {},
     {},
     {3, 3},
     {3},
     {3}},
    {"no record of the page leaves both lists alone",
     {{1, 0, kOtherPage, kAdded}},
     {{2, 0, kOtherPage, kRemoved}},
     {1},
     {2},
     {},
     {},
     false},
};

TEST(UndoGroupWalk, MovesTheNewestGroupOfThePageAndSplitsItByMarker) {
  for (const WalkCase &c : kWalkCases) {
    SCOPED_TRACE(c.Name);
    ObjectRecordList from = ListOf(c.From);
    ObjectRecordList to = ListOf(c.To);

    const auto reversal = shell::MoveNewestGroupOfPage(from, to, kPage, kAdded);

    EXPECT_EQ(reversal.has_value(), c.Found);
    EXPECT_EQ(IdsOf(from), c.FromLeft);
    EXPECT_EQ(IdsOf(to), c.ToAfter);
    if (reversal) {
      EXPECT_EQ(reversal->TakeOut, c.TakeOut);
      std::vector<int> putBack;
      for (const DrawingObject &o : reversal->PutBack) {
        putBack.push_back(o.Id);
        EXPECT_EQ(o.Suppressed, 0);
      }
      EXPECT_EQ(putBack, c.PutBack);
      EXPECT_EQ(runtime::CurrentElement(to), &to.items().back());
    }
  }
}

} // namespace
} // namespace undogroupstest

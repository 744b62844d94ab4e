/*
 * Checks a list that carries its own current position, on which stepping, adding, deleting and
 * moving act. MakeList builds a list from ids and Ids reads the order back, so most checks compare
 * plain vectors. A list can also be unpositioned, after a rewind or a step past either end: a
 * forward step then starts at the front, and an added element goes to the front.
 */
#include "runtime/core/list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Rec {
  int Id = 0;
  int Value = 0;
};

std::vector<int> Ids(const runtime::List<Rec> &list) {
  std::vector<int> ids;
  for (const Rec &r : list) {
    ids.push_back(r.Id);
  }
  return ids;
}

// Stepping to the end first makes each add an append. On an empty list the step finds nothing and
// the add starts the list.
runtime::List<Rec> MakeList(std::initializer_list<int> ids) {
  runtime::List<Rec> list;
  for (int id : ids) {
    runtime::StepToLastElement(list);
    runtime::AddElementAfterCurrent(list)->Id = id;
  }
  return list;
}

TEST(List, AddInsertsZeroFilledAfterCurrentOrAtFrontWhenUnpositioned) {
  runtime::List<Rec> list;
  Rec *first = runtime::AddElementAfterCurrent(list);
  EXPECT_EQ(first->Id, 0);
  EXPECT_EQ(first->Value, 0);
  first->Id = 1;
  runtime::AddElementAfterCurrent(list)->Id = 2; // after 1
  runtime::RewindList(list);
  runtime::AddElementAfterCurrent(list)->Id = 3; // unpositioned: at the front
  EXPECT_EQ(Ids(list), (std::vector<int>{3, 1, 2}));
  // An added element becomes the current one, which is why 2 landed right after 1 above.
  EXPECT_EQ(runtime::CurrentElement(list)->Id, 3);
}

TEST(List, DeleteMakesPreviousCurrentSoAWalkCanDelete) {
  auto list = MakeList({1, 2, 3, 4, 5});
  runtime::RewindList(list);
  // Deleting 1 leaves no previous element, so the next step restarts at the front and finds 2.
  // Deleting 3 makes 2 current again and the step goes on to 4; after 5 is deleted the step from 4
  // ends the walk.
  while (Rec *r = runtime::StepToNextElement(list)) {
    if (r->Id % 2 == 1) {
      runtime::DeleteCurrentElement(list);
    }
  }
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 4}));

  auto single = MakeList({7});
  runtime::StepToFirstElement(single);
  runtime::DeleteCurrentElement(single);
  EXPECT_EQ(runtime::CurrentElement(single), nullptr);
  EXPECT_EQ(runtime::CountListElements(single), 0);
}

TEST(List, WalksForwardBackwardAndPastTheEnds) {
  auto list = MakeList({1, 2, 3});
  EXPECT_EQ(runtime::StepToLastElement(list)->Id, 3);
  EXPECT_EQ(runtime::StepToPreviousElement(list)->Id, 2);
  EXPECT_EQ(runtime::StepToPreviousElement(list)->Id, 1);
  // Stepping back from the first element leaves the list unpositioned instead of staying on it.
  EXPECT_EQ(runtime::StepToPreviousElement(list), nullptr);
  EXPECT_EQ(runtime::StepToNextElement(list)->Id, 1); // unpositioned restarts at the front
  // Indexes count from 0, so 2 selects the third element; -1 below stands for no current element.
  EXPECT_EQ(runtime::SelectElementAt(list, 2)->Id, 3);
  EXPECT_EQ(runtime::CurrentElementIndex(list), 2);
  EXPECT_EQ(runtime::StepToNextElement(list), nullptr);
  EXPECT_EQ(runtime::CurrentElementIndex(list), -1);

  runtime::List<Rec> empty;
  EXPECT_EQ(runtime::StepToFirstElement(empty), nullptr);
  EXPECT_EQ(runtime::StepToLastElement(empty), nullptr);
  EXPECT_EQ(runtime::StepToNextElement(empty), nullptr);
}

TEST(List, CopyMoveSortAndEmpty) {
  auto source = MakeList({3, 1, 2});
  runtime::List<Rec> target = MakeList({9});
  // The former content of the target, 9, is replaced and not appended to.
  runtime::CopyListContents(source, target);
  EXPECT_EQ(Ids(target), (std::vector<int>{3, 1, 2}));
  target.items().front().Id = 30; // copies, not shared records
  EXPECT_EQ(source.items().front().Id, 3);

  runtime::SortListByField(source, &Rec::Id);
  EXPECT_EQ(Ids(source), (std::vector<int>{1, 2, 3}));
  // The third argument turns the order to descending.
  runtime::SortListByField(source, &Rec::Id, false);
  EXPECT_EQ(Ids(source), (std::vector<int>{3, 2, 1}));

  // Select is the index of the element to move. The moved element stays current in its new place,
  // so it can be moved again.
  struct Case {
    int Select;
    runtime::ListMove Move;
    std::vector<int> Expected;
  };
  // The last row holds the moves with no room left: up from the first place and down from the last
  // change nothing.
  const Case cases[] = {
      {1, runtime::ListMove::ToFirst, {2, 1, 3}}, {0, runtime::ListMove::ToLast, {2, 3, 1}},
      {2, runtime::ListMove::Up, {1, 3, 2}},      {0, runtime::ListMove::Down, {2, 1, 3}},
      {0, runtime::ListMove::Up, {1, 2, 3}},      {2, runtime::ListMove::Down, {1, 2, 3}},
  };
  for (const Case &c : cases) {
    auto list = MakeList({1, 2, 3});
    const int movedId = runtime::SelectElementAt(list, c.Select)->Id;
    runtime::MoveCurrentElement(list, c.Move);
    EXPECT_EQ(Ids(list), c.Expected);
    EXPECT_EQ(runtime::CurrentElement(list)->Id, movedId);
  }

  runtime::EmptyList(target);
  EXPECT_EQ(runtime::CountListElements(target), 0);
  EXPECT_EQ(runtime::StepToNextElement(target), nullptr);
}

} // namespace

/*
 * Drives the object list, the selection and the board sprites through the runtime's list calls and
 * the shell helpers built on them, then reads back ids, current element and page codes. The
 * current element steers most of this: an insert goes behind it and becomes current, and a delete
 * hands the role to the element before. Ids come from the counter in Globals, which is shared
 * between the tests, so the fixture resets the data model before and after each one. Expected ids
 * therefore count from 1 in the order of creation.
 */
#include "shell/data_model.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::ObjectList;

class ObjectLists : public ::testing::Test {
protected:
  void SetUp() override { shell::ResetDataModel(); }
  void TearDown() override { shell::ResetDataModel(); }
};

std::vector<int> Ids(const shell::ObjectRecordList &list) {
  std::vector<int> ids;
  for (const DrawingObject &r : list) {
    ids.push_back(r.Id);
  }
  return ids;
}

// Appends a record with the next id, as the tools do; returns its id.
int AddObject(shell::ObjectRecordList &list, int groupId, int page = 1, int layer = 0) {
  // Appending needs the step to the end, as an insert goes behind whatever element is current.
  runtime::StepToLastElement(list);
  DrawingObject *record = runtime::AddElementAfterCurrent(list);
  record->Id = shell::TakeNextObjectId();
  // A negative groupId makes the record its own group head, so a second record added with -1 gets
  // id 2 and group 2. 0 is kept as it is and marks a single object.
  record->GroupId = groupId < 0 ? record->Id : groupId;
  record->Page = page;
  record->Layer = layer;
  return record->Id;
}

TEST_F(ObjectLists, AGroupIsMadeHeadFirstWithItsOwnIdsAndTheHeadsIdAsGroup) {
  Globals.CurrentPage = 2;
  Globals.CurrentLayer = 1;
  Globals.DocumentType = shell::DocumentTypeCodes::A4Portrait;
  Globals.PaperStyle = shell::PaperStyleCodes::Squared5mm;
  Globals.RulingClass = shell::RulingClassCodes::NormalPaper;

  DrawingObject *head = runtime::AddElementAfterCurrent(ObjectList);
  // Kept while further records are inserted, so the list must not move its elements in memory when
  // it grows.
  Globals.NewObjectPtr = head;
  head->Id = shell::TakeNextObjectId();
  head->GroupId = head->Id;
  head->Kind = shell::ObjectKindCodes::TextBox;
  shell::StampCurrentPage(*head);
  for (const char *line : {"erste Zeile", "zweite Zeile"}) {
    // No step to the end is needed: the record added before is current, so the text lines follow
    // their head in the order they are written.
    DrawingObject *record = runtime::AddElementAfterCurrent(ObjectList);
    record->Id = shell::TakeNextObjectId();
    record->GroupId = head->Id;
    record->Text = QString::fromUtf8(line);
    shell::StampCurrentPage(*record);
  }

  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Globals.LastObjectId, 3);
  EXPECT_EQ(runtime::CurrentElement(ObjectList)->Id, 3); // the last one added is current
  // The pointer kept while filling stays valid across later inserts.
  EXPECT_EQ(Globals.NewObjectPtr->Id, 1);
  for (const DrawingObject &r : ObjectList) {
    EXPECT_EQ(r.GroupId, 1);
    EXPECT_EQ(r.Page, 2);
    EXPECT_EQ(r.Layer, 1);
    EXPECT_EQ(r.PageDocType, shell::DocumentTypeCodes::A4Portrait);
    EXPECT_EQ(r.PagePaperStyle, shell::PaperStyleCodes::Squared5mm);
    EXPECT_EQ(r.PageRulingClass, shell::RulingClassCodes::NormalPaper);
  }
}

TEST_F(ObjectLists, ARecordPutInPlaceOfADeletedOneTakesItsPlaceInTheDrawingOrder) {
  for (int i = 0; i < 3; ++i) {
    AddObject(ObjectList, 0);
  }
  // Deleting record 2 makes record 1 current, so the replacement lands where 2 was.
  runtime::SelectElementAt(ObjectList, 1);
  // Positions count from 0, so position 1 is record 2.
  runtime::DeleteCurrentElement(ObjectList);
  EXPECT_EQ(runtime::CurrentElement(ObjectList)->Id, 1);
  runtime::AddElementAfterCurrent(ObjectList)->Id = 20;
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{1, 20, 3}));
  // Deleting the first record leaves no current one: the next record goes to the front.
  runtime::StepToFirstElement(ObjectList);
  runtime::DeleteCurrentElement(ObjectList);
  EXPECT_EQ(runtime::CurrentElement(ObjectList), nullptr);
  // With no current element an insert goes to the front, not to the end. That is how a replaced
  // first record keeps its place.
  runtime::AddElementAfterCurrent(ObjectList)->Id = 10;
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{10, 20, 3}));
}

TEST_F(ObjectLists, RecordsMoveBetweenListsByValueAndSortingByIdRestoresCreationOrder) {
  for (int i = 0; i < 4; ++i) {
    AddObject(ObjectList, 0);
  }
  runtime::SelectElementAt(ObjectList, 1)->Text = QStringLiteral("Bild.png");

  // Copy record 2 into the selection, then change the copy: the original keeps its text.
  const DrawingObject *source = runtime::SelectElementAt(ObjectList, 1);
  *runtime::AddElementAfterCurrent(shell::SelectionList) = *source;
  runtime::CurrentElement(shell::SelectionList)->Text = QStringLiteral("anders");
  EXPECT_EQ(runtime::SelectElementAt(ObjectList, 1)->Text, QStringLiteral("Bild.png"));

  // Moving records around changes the drawing order; sorting by Id gives it back.
  runtime::SelectElementAt(ObjectList, 0);
  // From 1, 2, 3, 4 this gives 2, 3, 4, 1. Position 2 then holds record 4, and moving it to the
  // front gives 4, 2, 3, 1.
  runtime::MoveCurrentElement(ObjectList, runtime::ListMove::ToLast);
  runtime::SelectElementAt(ObjectList, 2);
  runtime::MoveCurrentElement(ObjectList, runtime::ListMove::ToFirst);
  EXPECT_NE(Ids(ObjectList), (std::vector<int>{1, 2, 3, 4}));
  runtime::SortListByField(ObjectList, &DrawingObject::Id);
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ObjectLists, LoadingRaisesLastObjectIdToTheLargestIdButNeverLowersIt) {
  // Records as a file gives them: ids in any order.
  for (int id : {5, 12, 3}) {
    runtime::StepToLastElement(ObjectList);
    runtime::AddElementAfterCurrent(ObjectList)->Id = id;
  }
  // The largest id stands in the middle of 5, 12, 3, so taking the last record's id would give 3
  // and let 4 to 12 be handed out, among them the stored 5 and 12.
  shell::RaiseLastObjectIdToLargest(ObjectList);
  EXPECT_EQ(Globals.LastObjectId, 12);
  EXPECT_EQ(shell::TakeNextObjectId(), 13); // a new object never repeats a stored number

  Globals.LastObjectId = 40;
  shell::RaiseLastObjectIdToLargest(ObjectList);
  EXPECT_EQ(Globals.LastObjectId, 40);

  Globals.LastObjectId = 0;
  // An empty list has no largest id, and the counter stays as it was.
  shell::RaiseLastObjectIdToLargest(shell::EditList); // empty
  EXPECT_EQ(Globals.LastObjectId, 0);
}

// Adds nine records with fixed ids to the empty list. The base SetUp has to run first, since the
// group numbers 2 and 7 passed below are right only if counting starts at 1.
class ObjectGroups : public ObjectLists {
protected:
  void SetUp() override {
    ObjectLists::SetUp();
    // 1: single line (GroupId 0); 2..4: dimension group 2; 5: single line;
    // 6: curve carrying its own id; 7..8: text group 7; 9: single line.
    AddObject(ObjectList, 0);
    AddObject(ObjectList, -1);
    AddObject(ObjectList, 2);
    AddObject(ObjectList, 2);
    AddObject(ObjectList, 0);
    AddObject(ObjectList, -1);
    AddObject(ObjectList, -1);
    AddObject(ObjectList, 7);
    AddObject(ObjectList, 0);
  }
};

TEST_F(ObjectGroups, FindingAGroupTakesEveryRecordWhoseIdOrGroupIdIsTheGroupsId) {
  const struct {
    int Group;
    std::vector<int> Expected;
  } cases[] = {
      {2, {2, 3, 4}}, {7, {7, 8}}, {6, {6}}, {1, {1}}, // a single line with GroupId 0 is found by its Id
      {0, {}},                                         // GroupId 0 of single lines is no group
      {-1, {}},                                        // "nothing selected"
      {99, {}},
  };
  for (const auto &c : cases) {
    std::vector<int> found;
    for (const DrawingObject *r : shell::FindGroupRecords(ObjectList, c.Group)) {
      found.push_back(r->Id);
    }
    EXPECT_EQ(found, c.Expected) << "group " << c.Group;
  }
}

TEST_F(ObjectGroups, DeletingAGroupWalksTheWholeListIncludingItsEnds) {
  EXPECT_EQ(shell::DeleteGroupRecords(ObjectList, 2), 3);
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{1, 5, 6, 7, 8, 9}));
  // Record 1 has group 0 and is matched by its id. Being the first element, it has none before it
  // to become current, so the walk has to go on without one.
  EXPECT_EQ(shell::DeleteGroupRecords(ObjectList, 1), 1); // the first record
  EXPECT_EQ(shell::DeleteGroupRecords(ObjectList, 9), 1); // the last record
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(runtime::CurrentElement(ObjectList), nullptr);

  // Id 0 must not wipe out every single line.
  EXPECT_EQ(shell::DeleteGroupRecords(ObjectList, 0), 0);
  EXPECT_EQ(Ids(ObjectList), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(ObjectLists, PageWalksTakeTheCurrentPageAndLayerAndSkipSuppressedRecords) {
  AddObject(ObjectList, 0, 1, 0); // 1
  AddObject(ObjectList, 0, 2, 0); // 2
  AddObject(ObjectList, 0, 2, 1); // 3
  AddObject(ObjectList, 0, 2, 1); // 4 (suppressed below)
  AddObject(ObjectList, 0, 2, 0); // 5
  AddObject(ObjectList, 0, 3, 1); // 6
  runtime::SelectElementAt(ObjectList, 3)->Suppressed = 1;
  runtime::SelectElementAt(ObjectList, 0); // the walks leave the current element alone

  Globals.CurrentPage = 2;
  Globals.CurrentLayer = 1;
  std::vector<int> layer;
  shell::ForEachCurrentLayerRecord(ObjectList, [&](DrawingObject &r) { layer.push_back(r.Id); });
  // Records 3 and 4 lie on page 2, layer 1; record 4 is suppressed and left out.
  EXPECT_EQ(layer, (std::vector<int>{3}));

  std::vector<int> page;
  shell::ForEachCurrentPageRecord(ObjectList, [&](DrawingObject &r) { page.push_back(r.Id); });
  // The page walk takes both layers but still leaves out the suppressed record 4.
  EXPECT_EQ(page, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(runtime::CurrentElement(ObjectList)->Id, 1);
}

TEST_F(ObjectLists, PageCodesComeFromThePagesFirstObjectAndStayWithoutOne) {
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  EXPECT_FALSE(shell::ReloadPageCodes(1)); // empty worksheet: nothing reloaded
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4Landscape);

  // Page 2 gets two records with different codes, 8 and 0 ahead of 2 and 2, so the expected values
  // tell which of them was read.
  for (auto [page, docType, style] : {std::tuple{1, 1, 14}, {2, 8, 0}, {2, 2, 2}}) {
    runtime::StepToLastElement(ObjectList);
    DrawingObject *r = runtime::AddElementAfterCurrent(ObjectList);
    r->Page = page;
    r->PageDocType = static_cast<std::uint8_t>(docType);
    r->PagePaperStyle = static_cast<std::uint8_t>(style);
    r->PageRulingClass = shell::RulingClassCodes::NormalPaper;
  }
  // The first record of the page in list order decides, and the second does not overwrite it.
  EXPECT_TRUE(shell::ReloadPageCodes(2));
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A4PortraitThreeView);
  EXPECT_EQ(Globals.PaperStyle, shell::PaperStyleCodes::Plain);
  EXPECT_EQ(Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
}

TEST_F(ObjectLists, BoardItemsAreFoundByNameAndBecomeCurrent) {
  for (QStringView name : {shell::BoardItemNames::Compass, shell::BoardItemNames::SetSquare,
                           shell::BoardItemNames::SegmentEndMarker}) {
    runtime::StepToLastElement(shell::BoardSprites);
    runtime::AddElementAfterCurrent(shell::BoardSprites)->Name = name.toString();
  }
  // The search sets the current element as well as returning it, which is why the delete below
  // needs no further selection.
  shell::BoardSprite *setSquare = shell::SelectBoardSprite(shell::BoardSprites, u"Geo");
  ASSERT_NE(setSquare, nullptr);
  EXPECT_EQ(runtime::CurrentElementIndex(shell::BoardSprites), 1);
  runtime::DeleteCurrentElement(shell::BoardSprites);
  EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, u"Geo"), nullptr);
  // The delete alone would have made the sprite before it current; the failed search is what
  // leaves none. An insert after a miss would therefore go to the front.
  EXPECT_EQ(runtime::CurrentElement(shell::BoardSprites), nullptr);
  EXPECT_EQ(runtime::CountListElements(shell::BoardSprites), 2);
}

} // namespace

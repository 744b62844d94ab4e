// Undo and redo of object groups through the edit path's own records: what each step leaves
// in the object list and how it sets the undo and redo items and buttons.
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/script_steps.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace undostepstest {
namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::ObjectList;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

// Table-driven checks of the undo and redo calls against a shared object list and a real menu bar
// with two buttons. A row arranges objects either straight in the list, which leaves nothing to
// undo, or through the edit calls, which record the change. The runner then plays the row's steps
// in order, so a step starts from what the one before it left, and compares ids, item and button
// states and, where given, single fields. The list and Globals are shared by all rows, so they are
// reset before a row is arranged.
constexpr int kPage = 1;
constexpr int kOtherPage = 2;
constexpr int kMenu = shell::MenuNumbers::MainMenu;
constexpr std::uint8_t kLine = 7;
constexpr std::uint8_t kArc = 5;
constexpr std::uint8_t kTextBox = 12;
constexpr std::uint8_t kTextLine = 13;
constexpr std::uint8_t kMoney = 31;

// A record as a loaded worksheet holds it, put in the list without the edit path.
DrawingObject &Put(int id, int groupId, int page, std::uint8_t kind = kLine) {
  DrawingObject record;
  record.Id = id;
  record.GroupId = groupId;
  record.Page = page;
  record.Kind = kind;
  ObjectList.items().push_back(record);
  // Keeps the next new id above those put by hand: after Put(30) and Put(31), Add gives 32.
  Globals.LastObjectId = std::max(Globals.LastObjectId, id);
  return ObjectList.items().back();
}

// A new object made by a tool through the edit path; returns its id.
int Add(std::uint8_t kind, int groupOf = 0) {
  DrawingObject record = shell::NewObjectRecord();
  record.Kind = kind;
  // NewObjectRecord has already set the id, so an object without a head can be its own group: a
  // head with id 2 gets group 2, and its lines are passed that 2.
  record.GroupId = groupOf == 0 ? record.Id : groupOf;
  shell::AddNewObject(record);
  return record.Id;
}

// Points into the list itself, or is null when the id is gone; look the object up again after a
// step that changes the list.
const DrawingObject *Find(int id) {
  const auto found = std::ranges::find(ObjectList, id, &DrawingObject::Id);
  return found != ObjectList.end() ? &*found : nullptr;
}

// Duplicates stay in, so an object restored twice shows as a doubled id. The sorting hides the
// list's order, which one row therefore compares for itself.
std::vector<int> SortedIds() {
  std::vector<int> ids;
  for (const DrawingObject &o : ObjectList) {
    ids.push_back(o.Id);
  }
  std::ranges::sort(ids);
  return ids;
}

// The page is put back afterwards because the steps that follow must undo on the page the row
// started with.
void OnPage(int page, const std::function<void()> &work) {
  const int kept = Globals.CurrentPage;
  Globals.CurrentPage = page;
  work();
  Globals.CurrentPage = kept;
}

enum class Act { Undo, Redo };

struct Step {
  Act Action;
  std::vector<int> Ids; // the object list's ids afterwards, sorted
  bool UndoOn;
  bool RedoOn;
  // Runs after the ids and the enabling have been compared; left empty when these say enough.
  std::function<void()> Then = {};
};

struct UndoCase {
  const char *Name;
  std::function<void()> Arrange;
  std::vector<Step> Steps;
};

// Moves an object by `dx` through the edit path, as a tool's move does.
void MoveBy(int id, float dx) {
  // A copy, since the edit call needs the old state beside the new one. The id must be in the
  // list: the result of Find is not checked here.
  const DrawingObject before = *Find(id);
  DrawingObject after = before;
  after.X1 += dx;
  ASSERT_TRUE(shell::ChangeObject(before, after));
}

// The X1 a new object starts with, as Add leaves that field alone.
constexpr float kDrawnAt = 0;
constexpr float kMovedBy = 40;

void ExpectX1(int id, float x) {
  ASSERT_NE(Find(id), nullptr);
  // Exact comparison holds because 0, 40 and 80 have exact float values.
  EXPECT_EQ(Find(id)->X1, x);
}

const std::vector<UndoCase> &UndoCases() {
  // Built once, at the first call. The lambdas capture nothing and run later, so building the
  // table does not touch the object list.
  static const std::vector<UndoCase> cases{
      // Each user action is one step, also when several act on one object.
      {"a line drawn and moved: undo and redo of the move leave one line, where it belongs",
       [] { MoveBy(Add(kLine), kMovedBy); },
       {{Act::Undo, {1}, true, true, [] { ExpectX1(1, kDrawnAt); }},
        {Act::Redo, {1}, true, false, [] { ExpectX1(1, kMovedBy); }},
        {Act::Undo, {1}, true, true, [] { ExpectX1(1, kDrawnAt); }},
        {Act::Undo, {}, false, true},
        {Act::Redo, {1}, true, true, [] { ExpectX1(1, kDrawnAt); }},
        {Act::Redo, {1}, true, false, [] { ExpectX1(1, kMovedBy); }}}},
      {"a money piece placed and moved twice: one piece at every step",
       [] {
         // X1 goes 0, 40, 80. Undo gives 40, redo 80, two undos 40 and then 0, and the last redo
         // 40. The placing is never undone, so undo stays on throughout; the second move still
         // waits at the end, so redo does too.
         const int piece = Add(kMoney);
         MoveBy(piece, kMovedBy);
         MoveBy(piece, kMovedBy);
       },
       {{Act::Undo, {1}, true, true, [] { ExpectX1(1, kMovedBy); }},
        {Act::Redo, {1}, true, false, [] { ExpectX1(1, 2 * kMovedBy); }},
        {Act::Undo, {1}, true, true},
        {Act::Undo, {1}, true, true, [] { ExpectX1(1, kDrawnAt); }},
        {Act::Redo, {1}, true, true, [] { ExpectX1(1, kMovedBy); }}}},
      {"a line drawn and erased: undo brings it back, redo erases it again",
       [] {
         Add(kLine);
         shell::RemoveObjects([](const DrawingObject &) { return true; }, shell::RemovalScope::CurrentPage,
                              shell::UndoRecording::Recorded);
       },
       {{Act::Undo, {1}, true, true}, {Act::Redo, {}, true, false}, {Act::Undo, {1}, true, true}}},
      {"an object erased comes back where it stood among the others",
       [] {
         // Put records nothing, so the removal is the one step to undo. Objects 1 and 2 go and 3
         // stays; appending them on undo would give 3, 1, 2, which the sorted ids could not tell
         // from the right order.
         Put(1, 0, kPage);
         Put(2, 0, kPage);
         Put(3, 0, kPage);
         shell::RemoveObjects([](const DrawingObject &r) { return r.Id != 3; },
                              shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
       },
       {{Act::Undo,
         {1, 2, 3},
         false,
         true,
         [] {
           std::vector<int> order;
           std::ranges::transform(ObjectList, std::back_inserter(order), &DrawingObject::Id);
           EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "the list's order, as the file stores it";
         }}}},
      {"a text box, head and lines, goes and comes back in one step",
       [] {
         Put(1, 0, kPage);
         // Lives until the lambda returns and so spans all three Adds: one undo takes 2, 3 and 4
         // together. It needs its name, since an unnamed temporary would end at the semicolon.
         const shell::UserAction commit;
         const int head = Add(kTextBox);
         Add(kTextLine, head);
         Add(kTextLine, head);
       },
       {{Act::Undo, {1}, false, true}, {Act::Redo, {1, 2, 3, 4}, true, false}}},
      {"a deleted arc comes back whole",
       [] {
         DrawingObject &arc = Put(5, 0, kPage, kArc);
         arc.Radius = 30.5F;
         arc.AngleOffset = 45;
         arc.LabelX = 10;
         arc.LabelY = 80;
         arc.FillColour = shell::MakeColour(1, 2, 3);
         // Set so that the check after undo means something: the other fields must come back as
         // they were, but this one must come back as 0, leaving the arc visible.
         arc.Suppressed = 1;
         shell::RemoveObjects([](const DrawingObject &r) { return r.Kind == kArc; },
                              shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
       },
       {{Act::Undo,
         {5},
         false,
         true,
         [] {
           const DrawingObject *arc = Find(5);
           ASSERT_NE(arc, nullptr);
           EXPECT_EQ(arc->Radius, 30.5F);
           EXPECT_EQ(arc->AngleOffset, 45);
           EXPECT_EQ(arc->LabelX, 10);
           EXPECT_EQ(arc->LabelY, 80);
           EXPECT_EQ(arc->FillColour, shell::MakeColour(1, 2, 3));
           EXPECT_EQ(arc->Suppressed, 0);
         }},
        {Act::Redo, {}, true, false}}},
      {"a group deleted on one page comes back there only, without doubled ids",
       [] {
         Put(20, 20, kPage);
         Put(21, 20, kPage);
         // Matches the group but lies outside the removal's scope, so it never leaves the list.
         // Were it recorded too, undo would give 20, 21, 22, 22. The second undo finds no record
         // and must change nothing.
         Put(22, 20, kOtherPage);
         shell::RemoveObjects([](const DrawingObject &r) { return shell::IsInGroup(r, 20); },
                              shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
       },
       {{Act::Undo, {20, 21, 22}, false, true, [] { EXPECT_EQ(Find(22)->Page, kOtherPage); }},
        {Act::Undo, {20, 21, 22}, false, true}}},
      {"undo on a page without records only greys the undo entries",
       [] {
         Put(1, 0, kPage);
         OnPage(kOtherPage, [] { Add(kLine); });
         // Switched on by hand, so that finding them off afterwards proves the undo call did it.
         // Redo stays off because nothing was undone.
         runtime::SetMenuItemDisabled(kMenu, Items::Undo, false);
         runtime::SetControlDisabled(C::UndoButton, false);
       },
       {{Act::Undo, {1, 2}, false, false}}},
      {"the newest record on another page is left alone",
       [] {
         Add(kLine);
         OnPage(kOtherPage, [] { Add(kLine); });
       },
       {{Act::Undo, {2}, false, true}, {Act::Redo, {1, 2}, true, false}}},
      {"an edited box committed comes back in its old version on the second undo",
       [] {
         Put(30, 30, kPage, kTextBox).Suppressed = 1; // hidden while it is in the editor
         Put(31, 30, kPage, kTextLine).Suppressed = 1;
         Globals.EditedObjectId = 30;
         const shell::UserAction commit;
         const int head = Add(kTextBox);
         // Checked before the text line is added: adding the head alone must already take out 30
         // and 31 and end the editing. The action opened above joins this replacement and the new
         // box, so one undo swaps 32 and 33 for 30 and 31.
         EXPECT_EQ(Globals.EditedObjectId, 0);
         EXPECT_EQ(SortedIds(), (std::vector<int>{32}));
         Add(kTextLine, head);
       },
       {{Act::Undo,
         {30, 31},
         false,
         true,
         [] {
           EXPECT_EQ(Find(30)->Suppressed, 0);
           EXPECT_EQ(Find(31)->Suppressed, 0);
         }},
        {Act::Redo, {32, 33}, true, false}}},
      {"objects deleted by kind come back together, the deletion being one action",
       [] {
         Put(40, 0, kPage);
         Put(41, 0, kPage);
         Put(42, 0, kPage, kArc);
         // One call is one step even without a UserAction around it, though 40 and 41 belong to no
         // common group.
         shell::RemoveObjects([](const DrawingObject &r) { return r.Kind == kLine; },
                              shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
       },
       {{Act::Undo, {40, 41, 42}, false, true}, {Act::Redo, {42}, true, false}}},
      {"a moved money piece goes back and moves again",
       [] {
         DrawingObject &piece = Put(50, 0, kPage, kMoney);
         piece.X1 = 10;
         // Copied before X1 changes, because `piece` refers to the object in the list. The move is
         // made by hand here and only its record goes through the edit path: undo must give 10,
         // redo 90.
         const DrawingObject before = piece;
         piece.X1 = 90;
         shell::RecordChangeForUndo(before, piece);
       },
       {{Act::Undo, {50}, false, true, [] { EXPECT_EQ(Find(50)->X1, 10); }},
        {Act::Redo, {50}, true, false, [] { EXPECT_EQ(Find(50)->X1, 90); }}}},
      {"in a script document undo and redo are the script's own steps: a removed element comes "
       "back and goes again",
       [] {
         // Replaces the type Fresh has set. In such a document the ids stay 60 and 61 through both
         // steps; undo and redo show and hide the group through Suppressed instead of taking
         // objects out.
         Globals.DocumentType = shell::DocumentTypeCodes::Script;
         Put(60, 60, kPage, kTextBox);
         Put(61, 60, kPage, kTextLine);
         shell::ResetDeletedGroupIds();
         shell::SetScriptGroupHidden(60, true);
         shell::AppendScriptStepEntry(60, shell::NextScriptStep(), true);
       },
       {{Act::Undo,
         {60, 61},
         false,
         true,
         [] {
           EXPECT_EQ(Find(60)->Suppressed, 0);
           EXPECT_EQ(Find(61)->Suppressed, 0);
           // Fresh empties the record of seams before the row, so a hit left by an earlier row
           // cannot satisfy this.
           EXPECT_TRUE(runtime::SeamsHit().contains("LayoutScriptPages"));
         }},
        {Act::Redo,
         {60, 61},
         true,
         false,
         [] {
           EXPECT_EQ(Find(60)->Suppressed, 1);
           EXPECT_EQ(Find(61)->Suppressed, 1);
         }}}},
  };
  return cases;
}

class UndoSteps : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here makes the framework skip the test body, so no step runs without a
    // window.
    ASSERT_NE(runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 400, 300, QStringLiteral("Brettolo")),
              0);
    runtime::CreateMenuBar(kMenu, shell::WindowNumbers::Main);
    runtime::AddMenuTitle(QStringLiteral("Bearbeiten"));
    runtime::AddMenuItem(Items::Undo, QStringLiteral("Aktion rückgängig"));
    runtime::AddMenuItem(Items::Redo, QStringLiteral("Letzte Rückgangig-Aktion wiederherstellen"));
    runtime::CreateButtonControl(C::UndoButton, 0, 0, 30, 30, QString());
    runtime::CreateButtonControl(C::RedoButton, 30, 0, 30, 30, QString());
  }
  void TearDown() override {
    shell::ResetDataModel();
    runtime::ClearSeamsHit();
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
    // Carries out pending deleteLater calls now; no event loop runs between tests to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // SetUp runs once for a whole test, not for a table row, so the loops call this before arranging
  // anything. Page and document type come after the reset so that it cannot overwrite them, and
  // both entries start disabled so that an enabled one must come from the row.
  static void Fresh() {
    shell::ResetDataModel();
    runtime::ClearSeamsHit();
    Globals.CurrentPage = kPage;
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    for (const auto &[item, button] :
         {std::pair{Items::Undo, C::UndoButton}, std::pair{Items::Redo, C::RedoButton}}) {
      runtime::SetMenuItemDisabled(kMenu, item, true);
      runtime::SetControlDisabled(button, true);
    }
  }

  static void ExpectEnabling(bool undoOn, bool redoOn) {
    EXPECT_EQ(runtime::IsMenuItemDisabled(kMenu, Items::Undo), !undoOn);
    EXPECT_EQ(runtime::IsControlDisabled(C::UndoButton), !undoOn);
    EXPECT_EQ(runtime::IsMenuItemDisabled(kMenu, Items::Redo), !redoOn);
    EXPECT_EQ(runtime::IsControlDisabled(C::RedoButton), !redoOn);
  }
};

TEST_F(UndoSteps, EachStepReversesTheNewestGroupOfTheCurrentPageAndSetsTheEntries) {
  for (const UndoCase &c : UndoCases()) {
    SCOPED_TRACE(c.Name);
    Fresh();
    c.Arrange();
    // Taken after arranging, since that hands out new ids. The steps must not: redoing the box
    // with 32 and 33 has to leave the last id at 33.
    const int lastId = Globals.LastObjectId;
    int number = 0;
    for (const Step &step : c.Steps) {
      SCOPED_TRACE(++number);
      step.Action == Act::Undo ? shell::UndoLastObjectGroup() : shell::RedoLastObjectGroup();
      EXPECT_EQ(SortedIds(), step.Ids);
      ExpectEnabling(step.UndoOn, step.RedoOn);
      // Calling an empty std::function would throw.
      if (step.Then) {
        step.Then();
      }
    }
    EXPECT_EQ(Globals.LastObjectId, lastId) << "restored objects keep their ids";
  }
}

TEST_F(UndoSteps, EveryRecorderEnablesUndo) {
  const std::vector<std::pair<const char *, std::function<void()>>> recorders{
      {"a new object", [] { Add(kLine); }},
      {"a removed object",
       [] {
         Put(1, 0, kPage);
         shell::RemoveObjects([](const DrawingObject &) { return true; }, shell::RemovalScope::CurrentPage,
                              shell::UndoRecording::Recorded);
       }},
      {"a change",
       [] {
         DrawingObject piece;
         piece.Id = 1;
         piece.Page = kPage;
         // The object is not in the list and both states are equal: recording alone must enable
         // undo, whether or not anything differs.
         shell::RecordChangeForUndo(piece, piece);
       }},
  };
  for (const auto &[name, record] : recorders) {
    SCOPED_TRACE(name);
    Fresh();
    record();
    ExpectEnabling(true, false);
  }
}

} // namespace
} // namespace undostepstest

// Undo and redo under a long run of random user actions on a worksheet of two pages: what
// drawing, moving, erasing, pasting, the money pieces and the page changes leave in the
// object list must never lose or double an object, and undo and redo must reverse exactly.
// The seed comes from BRETTOLO_UNDO_SEED when set, else a new one; it is printed on failure.
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/undo_groups.h"
#include "tests/shell/undo_invariants.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace undorandomtest {
namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::ObjectList;

// An upper limit: the run ends early at the first failure.
constexpr int kSteps = 2000;
constexpr int kStartPages = 2;
constexpr int kMostPages = 5;
constexpr std::uint8_t kLineKind = 7;
constexpr std::uint8_t kArcKind = 5;
constexpr std::uint8_t kTextBoxKind = 12;
constexpr std::uint8_t kTextLineKind = 13;
constexpr std::uint8_t kMoneyKind = 31;
// Kinds from here on are set-up records, 40 to 43 on each page. Takeable leaves them out, so every
// kind the actions draw has to stay below this number.
constexpr std::uint8_t kSetupKind = 40;
constexpr int kSetupRecordsPerPage = 4;
constexpr float kBoardExtent = 800;
constexpr float kLargestMove = 60;
// Shifts are divided by this, so a box taken up at this zoom moves by at most 30 instead of 60.
constexpr int kBoxMoveZoom = 2; // zoom level 10
// The text kinds are left out, so erasing by kind cannot take a box's head and leave its lines
// behind.
constexpr std::uint8_t kErasableKinds[] = {kLineKind, kArcKind, kMoneyKind};

using undoinvariants::SavedForm;

// Plays a user who acts at random and knows what the worksheet must look like once everything is
// undone. Start has to come before Step: while pages_ is 0, switching the page would pick from
// nothing. All choices come from one generator, and the checks compare the global object list.
class RandomActions {
public:
  // The same seed gives the same run, as long as the standard library draws its distributions in
  // the same way.
  explicit RandomActions(std::uint32_t seed) : random_(seed) {}

  // Sets up the worksheet: two pages with their set-up records and a line each.
  void Start() {
    shell::ResetDataModel();
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    // The pages' set-up and a line on each are the starting worksheet, without history.
    for (int page = 1; page <= kStartPages; ++page) {
      AddSetupRecords(page);
      DrawingObject line = shell::NewObjectRecord();
      line.Page = page;
      line.Kind = kLineKind;
      // Added without a record, so undoing everything cannot take away the lines the worksheet
      // started with.
      shell::AppendObjectWithoutUndo(line);
    }
    pages_ = kStartPages;
    Globals.CurrentPage = 1;
    // Taken last, when all starting records are in the list.
    base_ = SavedFormPageByPage();
  }

  // One random step; says which, for the failure message.
  QString Step() {
    // Each action returns whether it may have left a step to undo. The step picks by position,
    // each of the sixteen with equal chance, so a changed order or a new entry makes an old seed
    // play a different run.
    const std::vector<std::pair<const char *, std::function<bool()>>> actions{
        {"draw a line", [this] { return Draw(kLineKind); }},
        {"draw an arc", [this] { return Draw(kArcKind); }},
        {"write a text box", [this] { return WriteTextBox(); }},
        {"move", [this] { return Move(1); }},
        {"reposition the page's content", [this] { return Reposition(); }},
        {"erase", [this] { return Erase(); }},
        {"erase by kind", [this] { return EraseByKind(); }},
        {"paste", [this] { return Paste(); }},
        {"place money", [this] { return Draw(kMoneyKind); }},
        {"move money", [this] { return MoveKind(kMoneyKind); }},
        {"exchange money", [this] { return ExchangeMoney(); }},
        {"move a box taken up at zoom 10", [this] { return Move(kBoxMoveZoom); }},
        {"add a page", [this] { return AddPageByUser(); }},
        {"switch the page", [this] { return SwitchPage(); }},
        {"undo", [] { return Undo(); }},
        {"redo", [] { return Redo(); }},
    };
    const auto &[name, act] = actions[Pick(actions.size())];
    // The UserAction lives just as long as the action itself. It has to be gone before the check
    // below calls undo, which is why the call sits in a function of its own.
    const bool recorded = [&act] {
      const shell::UserAction action;
      return act();
    }();
    QString said = QString::fromLatin1(name);
    // Undo and redo return true without recording anything new, so an empty name keeps them out of
    // the check that follows.
    const QString isUndoable =
        said == QStringLiteral("undo") || said == QStringLiteral("redo") ? QString() : said;
    if (recorded && !isUndoable.isEmpty()) {
      CheckUndoThenRedoChangesNothing(said);
    }
    return said;
  }

  // Undoes every action, newest first whatever its page, checks the starting worksheet, then
  // redoes as many and checks the worksheet before the undos.
  void CheckUndoingAndRedoingEverything() const {
    undoinvariants::ExpectUndoingAndRedoingEverythingExact(base_, pages_);
  }

  // No id twice, and every record on a page of the worksheet.
  void ExpectSound() const { undoinvariants::ExpectSound(pages_); }

private:
  // An index from 0 to count - 1. The count must not be 0, since the subtraction would wrap round
  // to the largest value; callers therefore test for an empty list first.
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  float Coordinate() { return std::uniform_real_distribution<float>(0, kBoardExtent)(random_); }
  float Shift() { return std::uniform_real_distribution<float>(-kLargestMove, kLargestMove)(random_); }

  // Gives a page its four set-up records, kinds 40 to 43, without history, so no undo can take
  // them away.
  static void AddSetupRecords(int page) {
    for (int i = 0; i < kSetupRecordsPerPage; ++i) {
      DrawingObject setup = shell::NewObjectRecord();
      setup.Page = page;
      setup.Layer = 0;
      setup.Kind = static_cast<std::uint8_t>(kSetupKind + i);
      shell::AppendObjectWithoutUndo(setup);
    }
  }

  // The count goes up first, so that the new page's number equals the new count.
  void AddPage() { AddSetupRecords(++pages_); }

  QString SavedFormPageByPage() const { return undoinvariants::SavedFormPageByPage(pages_); }

  // The records of the current page that a user can take (not the set-up), optionally of one kind.
  static std::vector<DrawingObject> Takeable(int kind = -1) {
    // The result holds copies, so the actions can walk it while they change the object list. A
    // negative kind takes every kind below the set-up ones.
    std::vector<DrawingObject> found;
    for (const DrawingObject &r : ObjectList) {
      if (r.Page == Globals.CurrentPage && r.Kind < kSetupKind && (kind < 0 || r.Kind == kind)) {
        found.push_back(r);
      }
    }
    return found;
  }

  bool Draw(std::uint8_t kind) {
    DrawingObject record = shell::NewObjectRecord();
    record.Kind = kind;
    record.X1 = Coordinate();
    record.Y1 = Coordinate();
    record.X2 = Coordinate();
    record.Y2 = Coordinate();
    shell::AddNewObject(record);
    return true;
  }

  bool WriteTextBox() {
    DrawingObject head = shell::NewObjectRecord();
    head.Kind = kTextBoxKind;
    // The head carries its own id as its group and both lines take that id, so the three records
    // form one group for erasing and undo.
    head.GroupId = head.Id;
    head.X1 = Coordinate();
    shell::AddNewObject(head);
    for (const char *text : {"erste Zeile", "zweite Zeile"}) {
      DrawingObject line = shell::NewObjectRecord();
      line.Kind = kTextLineKind;
      line.GroupId = head.Id;
      line.Text = QString::fromUtf8(text);
      shell::AddNewObject(line);
    }
    return true;
  }

  bool MoveRecord(const DrawingObject &record, int zoom) {
    // The change is handed over as a pair, the record as it was and as it shall be, under the same
    // id.
    DrawingObject after = record;
    after.X1 += Shift() / static_cast<float>(zoom);
    after.Y1 += Shift() / static_cast<float>(zoom);
    return shell::ChangeObject(record, after);
  }

  bool Move(int zoom) {
    const std::vector<DrawingObject> records = Takeable();
    // The test for an empty list comes first and keeps Pick from being called with 0.
    return !records.empty() && MoveRecord(records[Pick(records.size())], zoom);
  }

  bool MoveKind(std::uint8_t kind) {
    const std::vector<DrawingObject> records = Takeable(kind);
    return !records.empty() && MoveRecord(records[Pick(records.size())], 1);
  }

  bool Reposition() {
    const std::vector<DrawingObject> records = Takeable();
    // Drawn once for all records, so that the whole content moves by the same distance.
    const float dx = Shift();
    for (const DrawingObject &r : records) {
      DrawingObject after = r;
      after.X1 += dx;
      shell::ChangeObject(r, after);
    }
    return !records.empty();
  }

  bool Erase() {
    const std::vector<DrawingObject> records = Takeable();
    if (records.empty()) {
      return false;
    }
    // Erasing one record of a group takes the whole group, for instance a text box with its lines.
    // The key is worked out before the removal and copied into the condition.
    const std::int32_t group = shell::UndoGroupKey(records[Pick(records.size())]);
    return shell::RemoveObjects([group](const DrawingObject &r) { return shell::IsInGroup(r, group); },
                                shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded) > 0;
  }

  // Takes every piece of one kind from the page in a single step. When there is none, nothing is
  // recorded and the result is false.
  bool EraseByKind() {
    const std::uint8_t kind = kErasableKinds[Pick(std::size(kErasableKinds))];
    return shell::RemoveObjects([kind](const DrawingObject &r) { return r.Kind == kind; },
                                shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded) > 0;
  }

  bool Paste() {
    const std::vector<DrawingObject> records = Takeable();
    if (records.empty()) {
      return false;
    }
    DrawingObject copy = records[Pick(records.size())];
    // Only the id of the fresh record is used; everything else comes from the original. The group
    // is set to 0 so that the copy does not join the original's group, even when a single line of
    // a text box is copied.
    const DrawingObject fresh = shell::NewObjectRecord();
    copy.Id = fresh.Id;
    copy.GroupId = 0;
    copy.X1 += Shift();
    shell::AddNewObject(copy);
    return true;
  }

  bool ExchangeMoney() {
    const std::vector<DrawingObject> pieces = Takeable(kMoneyKind);
    if (pieces.empty()) {
      return false;
    }
    // The id is copied out first. One removed piece and two new ones then make up a single user
    // action, which undo has to reverse together.
    const std::int32_t id = pieces[Pick(pieces.size())].Id;
    shell::RemoveObjects([id](const DrawingObject &r) { return r.Id == id; },
                         shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
    Draw(kMoneyKind);
    Draw(kMoneyKind);
    return true;
  }

  bool AddPageByUser() {
    if (pages_ < kMostPages) {
      AddPage();
      Globals.CurrentPage = pages_;
      // The new page is the last one, so its records go at the end of the expected text, which is
      // kept page by page. Without this the final check would miss them.
      base_ += SavedForm(pages_);
    }
    // A page added is no undo step, whether or not there was still room for one.
    return false;
  }

  bool SwitchPage() {
    // Pick counts from 0 and pages from 1.
    Globals.CurrentPage = static_cast<int>(Pick(static_cast<std::size_t>(pages_))) + 1;
    return false;
  }

  static bool Undo() {
    shell::UndoLastObjectGroup();
    return true;
  }

  static bool Redo() {
    shell::RedoLastObjectGroup();
    return true;
  }

  // Undoes and redoes the step just made, on the page where it was made. The saved form keeps the
  // list order, so a record that returns at another position fails as well as one that is lost or
  // changed.
  void CheckUndoThenRedoChangesNothing(const QString &action) const {
    const QString saved = SavedForm();
    shell::UndoLastObjectGroup();
    ExpectSound();
    shell::RedoLastObjectGroup();
    EXPECT_EQ(SavedForm(), saved) << "undo and redo of \"" << action.toStdString()
                                  << "\" changed the worksheet";
  }

  std::mt19937 random_;
  int pages_ = 0;
  // The worksheet expected after undoing everything, page after page. It grows only when a page is
  // added.
  QString base_;
};

TEST(UndoRandomActions, NoObjectIsLostOrDoubledAndUndoAndRedoReverseExactly) {
  const std::uint32_t seed = undoinvariants::Seed();
  SCOPED_TRACE(undoinvariants::SeedTrace(seed));
  RandomActions run(seed);
  run.Start();
  QString last;
  // Failed assertions inside the helpers only leave those helpers, so the loop asks for failures
  // itself and stops at the first bad step.
  for (int step = 1; step <= kSteps && !::testing::Test::HasFailure(); ++step) {
    last = run.Step();
    // The name of a step is known only once it has run. The check inside Step therefore names its
    // action itself.
    SCOPED_TRACE("step " + std::to_string(step) + ": " + last.toStdString());
    run.ExpectSound();
  }
  run.CheckUndoingAndRedoingEverything();
  // The object, undo and redo lists are global and no fixture clears them here, so the test leaves
  // them empty for the next one.
  shell::ResetDataModel();
}

} // namespace
} // namespace undorandomtest

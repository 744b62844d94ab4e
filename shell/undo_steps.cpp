// Undo and redo of whole object groups on the current page.
#include "shell/undo_steps.h"

#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/script_steps.h"
#include "shell/undo_groups.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shell {

namespace {

// The objects of the current page by Id, as the reversals find them.
class CurrentPageObjects {
public:
  CurrentPageObjects() {
    for (const auto it : PageRecords(Globals.CurrentPage)) {
      byId_.emplace(it->Id, &*it);
    }
  }
  PresentObjectLookup Lookup() const {
    return [this](std::int32_t id) -> const DrawingObject * {
      const auto found = byId_.find(id);
      return found == byId_.end() ? nullptr : found->second;
    };
  }

private:
  std::unordered_map<std::int32_t, const DrawingObject *> byId_;
};

void SetUndoEntryEnabled(int item, int button, bool enabled) {
  // The minimal menu of the start screen has no edit items.
  if (runtime::MenuHasItem(MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(MenuNumbers::MainMenu, item, !enabled);
  }
  if (runtime::IsControlValid(button)) {
    runtime::SetControlDisabled(button, !enabled);
  }
}

enum class StepDirection : std::uint8_t { Undo, Redo };

// The object of the current page with the given Id and the Id of the record after it in the
// object list (0 when it is the last).
struct PresentObject {
  DrawingObject Record;
  std::int32_t NextId = 0;
};

std::optional<PresentObject> FindPresentObject(std::int32_t id) {
  const auto &records = std::as_const(ObjectList);
  const auto found = std::ranges::find_if(
      records, [id](const DrawingObject &r) { return r.Id == id && r.Page == Globals.CurrentPage; });
  if (found == records.end()) {
    return std::nullopt;
  }
  const auto next = std::next(found);
  return PresentObject{*found, next == records.end() ? 0 : next->Id};
}

DrawingObject HistoryRecord(const DrawingObject &object, const DrawingObject &recorded, std::uint8_t marker,
                            std::int32_t nextId) {
  DrawingObject record = object;
  record.Suppressed = marker;
  record.UndoAction = recorded.UndoAction;
  record.UndoNextId = nextId;
  return record;
}

// Reverses one recorded record and says what it did, as the records that reverse it again:
// an object taken out comes back where it stood, one put back goes again, and one put back
// in place of another version gives that version back. A record whose object is already
// gone does nothing and leaves nothing to reverse.
std::vector<DrawingObject> ReverseRecord(const DrawingObject &record, std::uint8_t takeOut,
                                         StepDirection direction) {
  const std::uint8_t putBack =
      takeOut == UndoMarkers::ObjectAdded ? UndoMarkers::ObjectRemoved : UndoMarkers::ObjectAdded;
  const std::optional<PresentObject> present = FindPresentObject(record.Id);
  if (record.Suppressed == takeOut) {
    if (!present) {
      return {};
    }
    const std::int32_t id = record.Id;
    RemoveObjects([id](const DrawingObject &r) { return r.Id == id; }, RemovalScope::CurrentPage,
                  UndoRecording::NotRecorded);
    return {HistoryRecord(present->Record, record, takeOut, present->NextId)};
  }
  PutBackObjectWithoutUndo(record);
  const std::optional<PresentObject> now = FindPresentObject(record.Id);
  const std::int32_t nextId = now ? now->NextId : 0;
  const DrawingObject again = HistoryRecord(record, record, putBack, nextId);
  if (!present) {
    return {again};
  }
  // The next step goes the other way: it takes this record out before the old version
  // comes back.
  const DrawingObject old = HistoryRecord(present->Record, record, takeOut, nextId);
  if (direction == StepDirection::Undo) {
    return {again, old};
  }
  return {old, again};
}

// Reverses one action record by record: undo walks its records from the newest back, redo
// from the oldest on, so each object comes back where it stood and a change goes back in
// place; no Id is ever doubled. Returns what was done, in recorded order, as the records the
// opposite step reverses.
std::vector<DrawingObject> ReverseRecords(const std::vector<DrawingObject> &records, std::uint8_t takeOut,
                                          StepDirection direction) {
  std::vector<std::vector<DrawingObject>> done(records.size());
  if (direction == StepDirection::Undo) {
    for (std::size_t i = records.size(); i-- > 0;) {
      done[i] = ReverseRecord(records[i], takeOut, direction);
    }
  } else {
    for (std::size_t i = 0; i < records.size(); ++i) {
      done[i] = ReverseRecord(records[i], takeOut, direction);
    }
  }
  std::vector<DrawingObject> reversing;
  for (std::vector<DrawingObject> &part : done) {
    std::ranges::move(part, std::back_inserter(reversing));
  }
  return reversing;
}

// Reverses the newest group of the current page in one direction: undo takes out what was
// added and puts back what was removed, redo the other way round.
//
// A group whose objects already stand as its reversal would leave them (taken out by an
// edit that kept no history, or done again since a redo record was written) has nothing
// left to do: it leaves the history, and the step goes on to the next group, so that an
// enabled step always changes the page.
//
// A script document keeps its history in its own steps (shell/script_steps.h): its elements
// are hidden and shown, never taken out, and a step there is the script's.
void ReverseNewestGroup(StepDirection direction) {
  const bool undo = direction == StepDirection::Undo;
  if (Globals.DocumentType == DocumentTypeCodes::Script) {
    if (undo) {
      UndoScriptStep();
    } else {
      RedoScriptStep();
    }
    return;
  }
  ObjectRecordList &from = undo ? UndoList : RedoList;
  ObjectRecordList &to = undo ? RedoList : UndoList;
  const std::uint8_t takeOut = undo ? UndoMarkers::ObjectAdded : UndoMarkers::ObjectRemoved;
  const CurrentPageObjects present;
  for (;;) {
    const auto group = MoveNewestGroupOfPage(from, to, Globals.CurrentPage);
    if (!group) {
      UpdateUndoRedoControls();
      return;
    }
    if (ReversalChangesPage(*group, takeOut, undo, present.Lookup())) {
      ReplaceNewestRecords(to, group->size(), ReverseRecords(*group, takeOut, direction));
      break;
    }
    ReplaceNewestRecords(to, group->size(), {});
  }
  UpdateUndoRedoControls();
  RefreshBoardFull();
}

// Whether a step in the direction has a group of the current page to reverse.
bool HasStepOnCurrentPage(StepDirection direction, const CurrentPageObjects &present) {
  const bool undo = direction == StepDirection::Undo;
  const ObjectRecordList &list = undo ? UndoList : RedoList;
  if (Globals.DocumentType == DocumentTypeCodes::Script) {
    return undo ? HasScriptUndoStep() : HasScriptRedoStep();
  }
  const std::uint8_t takeOut = undo ? UndoMarkers::ObjectAdded : UndoMarkers::ObjectRemoved;
  return HoldsGroupThatChangesPage(list, Globals.CurrentPage, takeOut, undo, present.Lookup());
}

} // namespace

void UpdateUndoRedoControls() {
  const CurrentPageObjects present;
  SetUndoEntryEnabled(ItemNumbers::Undo, ControlNumbers::UndoButton,
                      HasStepOnCurrentPage(StepDirection::Undo, present));
  SetUndoEntryEnabled(ItemNumbers::Redo, ControlNumbers::RedoButton,
                      HasStepOnCurrentPage(StepDirection::Redo, present));
}

void UndoLastObjectGroup() {
  ReverseNewestGroup(StepDirection::Undo);
}

void RedoLastObjectGroup() {
  ReverseNewestGroup(StepDirection::Redo);
}

} // namespace shell

#include "shell/object_edits.h"

#include "runtime/core/list.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/undo_steps.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace shell {

namespace {

// The action numbers: the last one handed out and how deeply actions are open now.
struct UserActionCounter {
  std::uint32_t Last = 0;
  int Depth = 0;
};

UserActionCounter &UserActions() {
  static UserActionCounter counter;
  return counter;
}

// Id of the record after `it` in the object list, 0 when it is the last.
std::int32_t IdOfRecordAfter(ObjectRecordList::iterator it) {
  const auto next = std::next(it);
  return next == ObjectList.end() ? 0 : next->Id;
}

// Id of the record that follows the object `id` in the object list, 0 when it is the last
// or not in the list.
std::int32_t IdOfRecordAfterObject(std::int32_t id) {
  const auto found = std::ranges::find(ObjectList, id, &DrawingObject::Id);
  return found == ObjectList.end() ? 0 : IdOfRecordAfter(found);
}

// Appends a copy of the record to the undo list with the marker in its Suppressed byte, the
// open action's number and the Id of the object that follows it in the object list.
void AppendUndoRecord(const DrawingObject &record, std::uint8_t marker, std::int32_t nextId) {
  runtime::StepToLastElement(UndoList);
  DrawingObject *kept = runtime::AddElementAfterCurrent(UndoList);
  *kept = record;
  kept->Suppressed = marker;
  kept->UndoAction = CurrentUserAction();
  kept->UndoNextId = nextId;
}

// Removes the object taken into a tool (head and members, on every page), which the record
// `kept` replaces, recording each removed record first. Nothing is left to replace after.
void RemoveReplacedObject(std::int32_t replaced, const DrawingObject *kept) {
  auto &items = ObjectList.items();
  runtime::RewindList(ObjectList);
  for (auto it = items.begin(); it != items.end();) {
    if (&*it != kept && IsInGroup(*it, replaced)) {
      AppendUndoRecord(*it, UndoMarkers::ObjectRemoved, IdOfRecordAfter(it));
      it = items.erase(it);
    } else {
      ++it;
    }
  }
  Globals.EditedObjectId = 0;
}

using RecordIterators = std::vector<ObjectRecordList::iterator>;

// ObjectList's records by page, each page's in list order, as of the list revision noted.
struct PageIndex {
  std::uint64_t Revision = 0; // 0: never made
  std::unordered_map<std::int32_t, RecordIterators> Pages;
};

PageIndex &Index() {
  static PageIndex index;
  return index;
}

bool IsIndexCurrent() {
  return Index().Revision == ObjectList.revision();
}

void RemakeIndex() {
  PageIndex &index = Index();
  index.Pages.clear();
  for (auto it = ObjectList.begin(); it != ObjectList.end(); ++it) {
    index.Pages[it->Page].push_back(it);
  }
  index.Revision = ObjectList.revision();
}

} // namespace

UserAction::UserAction() {
  UserActionCounter &actions = UserActions();
  if (actions.Depth++ == 0) {
    ++actions.Last;
  }
}

UserAction::~UserAction() {
  --UserActions().Depth;
}

std::uint32_t CurrentUserAction() {
  const UserActionCounter &actions = UserActions();
  return actions.Depth > 0 ? actions.Last : 0;
}

const RecordIterators &PageRecords(std::int32_t page) {
  if (!IsIndexCurrent()) {
    RemakeIndex();
  }
  static const RecordIterators kNone;
  const auto found = Index().Pages.find(page);
  return found == Index().Pages.end() ? kNone : found->second;
}

void RecordCreationForUndo(std::int32_t /*id*/) {
  const UserAction action;
  const auto currentAt = ObjectList.cursor();
  const std::int32_t nextId = currentAt == ObjectList.end() ? 0 : IdOfRecordAfter(currentAt);
  const DrawingObject *current = runtime::CurrentElement(ObjectList);
  const std::optional<DrawingObject> made =
      current != nullptr ? std::optional<DrawingObject>(*current) : std::nullopt;
  if (Globals.EditedObjectId != 0) {
    RemoveReplacedObject(Globals.EditedObjectId, current);
  }
  if (made) {
    AppendUndoRecord(*made, UndoMarkers::ObjectAdded, nextId);
  }
  runtime::StepToLastElement(ObjectList);
  UpdateUndoRedoControls();
}

void RecordObjectForUndo(const DrawingObject &record, std::uint8_t marker) {
  const UserAction action;
  AppendUndoRecord(record, marker, IdOfRecordAfterObject(record.Id));
  UpdateUndoRedoControls();
}

void RecordChangeForUndo(const DrawingObject &before, const DrawingObject &after) {
  const UserAction action;
  const std::int32_t nextId = IdOfRecordAfterObject(after.Id);
  AppendUndoRecord(before, UndoMarkers::ObjectRemoved, nextId);
  AppendUndoRecord(after, UndoMarkers::ObjectAdded, nextId);
  UpdateUndoRedoControls();
}

bool ChangeObject(const DrawingObject &before, const DrawingObject &after) {
  const auto found = std::ranges::find(ObjectList, before.Id, &DrawingObject::Id);
  if (found == ObjectList.end() || after.Id != before.Id) {
    return false;
  }
  const DrawingObject stored = *found;
  *found = after;
  if (stored.Page != after.Page) {
    ObjectList.touch(); // the page index files the record under its old page
  }
  RecordChangeForUndo(stored, after);
  return true;
}

void PutBackObjectWithoutUndo(const DrawingObject &record) {
  DrawingObject restored = record;
  restored.Suppressed = 0;
  restored.UndoAction = 0;
  restored.UndoNextId = 0;
  const auto same = std::ranges::find(ObjectList, restored.Id, &DrawingObject::Id);
  if (same != ObjectList.end()) {
    const bool pageChanges = same->Page != restored.Page;
    *same = std::move(restored);
    if (pageChanges) {
      ObjectList.touch();
    }
    ObjectList.cursor() = same;
    return;
  }
  const auto follower = record.UndoNextId == 0
                            ? ObjectList.end()
                            : std::ranges::find(ObjectList, record.UndoNextId, &DrawingObject::Id);
  if (follower == ObjectList.end()) {
    AppendObjectWithoutUndo(restored);
    return;
  }
  auto &items = ObjectList.items();
  ObjectList.cursor() = items.insert(follower, std::move(restored));
}

int SetDisplayMark(const std::function<bool(const DrawingObject &)> &matches, DisplayMark mark,
                   std::uint8_t value) {
  int marked = 0;
  for (DrawingObject &record : ObjectList) {
    if (matches(record)) {
      (mark == DisplayMark::Suppressed ? record.Suppressed : record.ViewHidden) = value;
      ++marked;
    }
  }
  return marked;
}

void ReorderObjectListWithoutUndo(std::vector<DrawingObject> records) {
  auto &items = ObjectList.items();
  items.clear();
  std::ranges::move(records, std::back_inserter(items));
  ObjectList.cursor() = items.end();
}

DrawingObject NewObjectRecord() {
  DrawingObject record;
  record.Id = TakeNextObjectId();
  StampCurrentPage(record);
  return record;
}

void AppendObjectWithoutUndo(const DrawingObject &record) {
  const bool indexed = IsIndexCurrent();
  runtime::StepToLastElement(ObjectList);
  *runtime::AddElementAfterCurrent(ObjectList) = record;
  if (indexed) {
    Index().Pages[record.Page].push_back(ObjectList.cursor());
    Index().Revision = ObjectList.revision();
  }
}

void AddNewObject(const DrawingObject &record) {
  AppendObjectWithoutUndo(record);
  RecordCreationForUndo(record.Id);
}

int RemoveObjects(const std::function<bool(const DrawingObject &)> &matches, RemovalScope scope,
                  UndoRecording recording) {
  const UserAction action;
  const auto inScope = [scope](const DrawingObject &record) {
    return record.Page == Globals.CurrentPage &&
           (scope == RemovalScope::CurrentPage || record.Layer == Globals.CurrentLayer);
  };
  // Only the current page's records are looked at, by the index, which keeps those left.
  const std::int32_t page = Globals.CurrentPage;
  const RecordIterators candidates = PageRecords(page);
  RecordIterators left;
  auto &items = ObjectList.items();
  int removed = 0;
  for (const auto it : candidates) {
    if (inScope(*it) && matches(*it)) {
      if (recording == UndoRecording::Recorded) {
        AppendUndoRecord(*it, UndoMarkers::ObjectRemoved, IdOfRecordAfter(it));
      }
      items.erase(it);
      ++removed;
    } else {
      left.push_back(it);
    }
  }
  Index().Pages[page] = std::move(left);
  Index().Revision = ObjectList.revision();
  runtime::RewindList(ObjectList);
  if (removed > 0 && recording == UndoRecording::Recorded) {
    UpdateUndoRedoControls();
  }
  return removed;
}

namespace {

// The object list and the two history lists, which the page and layer edits change alike.
constexpr std::array kPageLists{&ObjectList, &UndoList, &RedoList};

// Erases the matching records of a list; returns how many went. The list ends unpositioned.
int EraseRecords(ObjectRecordList &list, const std::function<bool(const DrawingObject &)> &matches) {
  const auto erased = std::erase_if(list.items(), matches);
  runtime::RewindList(list);
  return static_cast<int>(erased);
}

// Gives each record of the three lists its new page or layer. Changing the fields in place
// leaves the list's revision, so the page index is marked stale by hand.
void RenumberRecords(const std::function<void(DrawingObject &)> &renumber) {
  for (ObjectRecordList *list : kPageLists) {
    for (DrawingObject &record : *list) {
      renumber(record);
    }
  }
  ObjectList.touch();
  UpdateUndoRedoControls();
}

} // namespace

int DeletePageRecords(std::int32_t page) {
  const auto onPage = [page](const DrawingObject &record) { return record.Page == page; };
  const int removed = EraseRecords(ObjectList, onPage);
  EraseRecords(UndoList, onPage);
  EraseRecords(RedoList, onPage);
  RenumberRecords([page](DrawingObject &record) {
    if (record.Page > page) {
      record.Page -= 1;
    }
  });
  return removed;
}

void SwapPageRecords(std::int32_t first, std::int32_t second) {
  RenumberRecords([first, second](DrawingObject &record) {
    if (record.Page == first) {
      record.Page = second;
    } else if (record.Page == second) {
      record.Page = first;
    }
  });
}

int DeleteLayerRecords(std::int32_t page, std::int32_t layer) {
  const auto onLayer = [page, layer](const DrawingObject &record) {
    return record.Page == page && record.Layer == layer && !(layer == 0 && IsSheetSetupKind(record.Kind));
  };
  const int removed = EraseRecords(ObjectList, onLayer);
  EraseRecords(UndoList, onLayer);
  EraseRecords(RedoList, onLayer);
  RenumberRecords([page, layer](DrawingObject &record) {
    if (record.Page == page && record.Layer > layer) {
      record.Layer -= 1;
    }
  });
  return removed;
}

void ReplaceObjectGroup(std::int32_t group, std::span<const DrawingObject> replacement) {
  const UserAction action;
  RemoveObjects([group](const DrawingObject &record) { return IsInGroup(record, group); },
                RemovalScope::CurrentPage, UndoRecording::Recorded);
  for (const DrawingObject &record : replacement) {
    AddNewObject(record);
  }
}

} // namespace shell

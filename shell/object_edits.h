#pragma once
// The one way user edits reach ObjectList, UndoList and RedoList.
//
// Tools, the eraser and the deletions add, replace and remove objects only through these
// procedures, and each writes its undo records through the recorders below. Only the
// worksheet reader and the page set-up fill ObjectList by themselves (they load or lay out
// a page, which is no user edit); cmake/check_includes.py refuses any other hand-written
// append or erase on the list.
#include "shell/drawing_object.h"
#include "shell/object_lists.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace shell {

// --- User actions ---

// One user action, from the program's point of view: everything the edit path records while
// one is open is one undo step. The first one opened gets the next action number; one opened
// inside it joins it. Every recorder and edit below opens one for itself, so a lone call is
// an action of its own; the event loop opens one per event, and a commit that makes several
// calls opens one around them. The numbers live in memory only, as the history does.
class UserAction {
public:
  UserAction();
  ~UserAction();
  UserAction(const UserAction &) = delete;
  UserAction &operator=(const UserAction &) = delete;
};

// The number of the open action (0 while none is open).
std::uint32_t CurrentUserAction();

// --- The undo recorders ---

// Records the current record of the object list, just made with the given id, as added.
// When it replaces the object taken into a tool (EditedObjectId), that object's records (head
// and members) go first, each recorded as removed before the new record, so undo brings the
// old version back; EditedObjectId is then 0. Leaves the list on its last record.
void RecordCreationForUndo(std::int32_t id);
// Records one object for undo: `marker` (UndoMarkers) says whether undo takes it out again
// or puts it back.
void RecordObjectForUndo(const DrawingObject &record, std::uint8_t marker);
// Records an object changed in place as one undo step: `before` as removed, `after` (same
// Id) as added; undo puts `before` back, redo `after`.
void RecordChangeForUndo(const DrawingObject &before, const DrawingObject &after);

// --- Undo and redo ---

// Takes back the newest recorded group of the current page: its added objects go, its
// removed records come back with their Ids; the records move to the redo list. A group that
// would change nothing leaves the history and the next one is taken. With no group of the
// current page it only greys the undo item and button. A script document takes back its own
// newest step instead (shell/script_steps.h).
void UndoLastObjectGroup();
// Does again the newest group of the current page taken back by undo (in a script document
// the script's step taken back last).
void RedoLastObjectGroup();

// --- Edits of the object list ---

// A zero-filled record with the next object id and the current page, layer and page codes.
// The caller fills the rest and hands it to AddNewObject.
DrawingObject NewObjectRecord();

// Appends a new record after the last one of the object list and records it for undo.
void AddNewObject(const DrawingObject &record);

// Appends a record after the last one of the object list without any undo record, for the
// commits that keep no undo history. The record is taken as it is (id and page included)
// and becomes the current element.
void AppendObjectWithoutUndo(const DrawingObject &record);

// Puts the whole object list into the order of `records`, without undo records: a script
// document reorders its elements on every commit and keeps its own step history
// (shell/script_steps.h). The records come whole, every field as given.
void ReorderObjectListWithoutUndo(std::vector<DrawingObject> records);

// Which records of the current page a removal may take.
enum class RemovalScope : std::uint8_t {
  CurrentPage,  // every layer of the current page
  CurrentLayer, // the current layer of the current page only
};

// Whether the removed records are kept for undo.
enum class UndoRecording : std::uint8_t { Recorded, NotRecorded };

// Removes, in list order, the records in scope that match; each one is recorded for undo as
// removed right before it goes when asked. Returns how many went; the list ends unpositioned.
int RemoveObjects(const std::function<bool(const DrawingObject &)> &matches, RemovalScope scope,
                  UndoRecording recording);

// Changes one object: the record of the object list with before's Id becomes `after` (same
// Id), in its place in the list, and the change is recorded (RecordChangeForUndo). Returns
// false, changing and recording nothing, when no record has that Id or `after` names
// another one.
bool ChangeObject(const DrawingObject &before, const DrawingObject &after);

// Puts a record of the history back into the object list, without an undo record: in place
// of the object that carries its Id, else before the object it followed when it was
// recorded, else after the last record. The history's own fields are cleared.
void PutBackObjectWithoutUndo(const DrawingObject &record);

// Replaces the group's records on the current page by `replacement`: the old records are
// removed and recorded as removed, the new ones appended after the last record and recorded
// as added. The new records come as they are (take them from NewObjectRecord).
void ReplaceObjectGroup(std::int32_t group, std::span<const DrawingObject> replacement);

// --- Display-only marks ---
//
// Marks that only say how a record is shown while a tool or the eraser works with it: taken
// up into a tool, found by a search, hidden by a View-menu filter. They are no edit of the
// worksheet and never recorded for undo; with the reader and the page set-up, these are the
// only writes into the records of the object list outside the edits above.
enum class DisplayMark : std::uint8_t {
  Suppressed, // taken up into a tool (or hidden by the script's history): not drawn
  ViewHidden, // hidden by a View-menu filter
};

// Sets the mark of every record that matches to `value`; returns how many matched.
int SetDisplayMark(const std::function<bool(const DrawingObject &)> &matches, DisplayMark mark,
                   std::uint8_t value);

// --- Whole pages and layers ---
//
// These keep the undo history in step with the pages and layers: a record of the history
// names the page and layer its object goes back to, so the history is renumbered with the
// list, and what a deleted page or layer held leaves the history with it. None of them is
// recorded for undo.

// Deletes every record of `page` from ObjectList and the history; the records of the later
// pages move one page down. Returns how many objects went.
int DeletePageRecords(std::int32_t page);

// The records of page `first` get page `second` and those of `second` get `first`, in
// ObjectList and in the history.
void SwapPageRecords(std::int32_t first, std::int32_t second);

// Deletes the records of `layer` on `page` from ObjectList and the history, except the
// page's set-up records (kinds 40 to 43, on the sheet), which stay with the page; the
// records of the higher layers of the page move one layer down. Returns how many objects
// went.
int DeleteLayerRecords(std::int32_t page, std::int32_t layer);

// --- The records of a page ---

// The records of `page` in ObjectList, in list order, from an index by page. The edits above
// keep the index as they change the list; after any other change of the list (a worksheet
// read, a page set up, a list emptied: its revision moved on) the index is made anew from
// the list at the next call. The iterators hold until the list changes.
const std::vector<ObjectRecordList::iterator> &PageRecords(std::int32_t page);

} // namespace shell

#pragma once
// The order of the worksheet's object list.
#include "shell/global_state.h"
#include "shell/object_lists.h"

namespace shell {

// Puts the object list in ascending Id order (records of one Id keep their order) and
// forgets the last release point of the object search, so that a search started from its
// button looks at (0, 0) until the next release in the search.
inline void SortObjectsById() {
  ObjectList.items().sort([](const DrawingObject &a, const DrawingObject &b) { return a.Id < b.Id; });
  Globals.LastReleasePointX = 0;
  Globals.LastReleasePointY = 0;
}

} // namespace shell

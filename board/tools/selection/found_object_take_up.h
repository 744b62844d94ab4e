#pragma once
// What the object search does with a found box, picture or money piece: it takes it up into
// its editor or lifts it as a board item, ready to be moved or changed.
#include "board/tool_frame/found_objects.h"
#include "shell/drawing_object.h"

namespace board {

// Takes up the object found by the search in the given entry of the object-kind combo, by the
// rule of the tool whose descriptor has one for the entry; NextCandidate where none takes it up.
TakeUp TakeUpFoundObject(int entry, const shell::DrawingObject &found);

} // namespace board

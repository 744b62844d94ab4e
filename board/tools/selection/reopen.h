#pragma once
// Taking a drawn object back into the tool that made it: a line to the marker-line tool
// with the markers on its ends, a timber element to the timber tool, an arc to the
// compass, each with the object's own settings. The old record stays hidden until the
// tool's commit replaces it or its cancel shows it again.
#include <cstdint>

namespace board {

// Reopens the object with that id (EditedObjectId) in its tool. With the object-kind list
// on "einzelne Bemaßung" the found dimension is removed instead, as one undo step. When no
// tool starts the object is released at once, so that nothing stays hidden.
void ReopenObjectInTool(std::int32_t id);

} // namespace board

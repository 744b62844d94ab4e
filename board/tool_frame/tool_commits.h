#pragma once
// The commits of "Übernehmen" that decide between procedures: moved boxes, group moves and
// selections (each box tool's commit lives with its tool).

namespace board {

// True while EditedObjectId names an object of the page that was taken up to be moved.
bool IsBoxTakenFromBoard();

} // namespace board

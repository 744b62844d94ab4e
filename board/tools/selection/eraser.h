#pragma once
// The eraser: the object search on the board, stepping through overlapping finds, the
// deletion of whole kinds of objects chosen in the object-kind combo, and the View filters
// that hide whole kinds.
#include <cstdint>

namespace board {

// Starts the eraser (its tool button, Alt+R, after a money piece was committed).
void ActivateEraserTool();
// The search of a release in the eraser: finds one object of the chosen category under the
// mouse, marks it in magenta and shows the buttons that act on it.
void SearchObjectAtCursor();
// "nächster TREFFER": marks the current find and searches again at the last release point.
void PickNextObjectAtCursor();

// The object-kind combo was changed: a deletion entry starts its deletion mode.
void ReactToObjectKindChoice();
// The deletion modes of a line group and of the colour fills.
void EnterDeleteLinesMode();
void EnterDeleteFillsMode();
// "Löschen ausführen": after "Wirklich löschen?", every object of the entry's kinds on the
// current page and layer is removed.
void EraseAllObjectsOfKind(int entry);

// 1 when (x, y) in canvas pixels hits the current record of the object list, else 0.
std::int8_t HitTestCurrentObject(float x, float y);

// Copies the View menu's filter marks into ViewHidden of every object.
void ApplyViewFiltersToObjects();

} // namespace board

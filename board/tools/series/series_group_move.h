#pragma once
// A stored series moved and restyled as a group.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Moves a stored series group by the step in the x of MarkerFrom (direction 0 left,
// 1 right, 2 up, 3 down) and gives it the current line kind and colour.
void MoveSeriesGroupByStep(int groupId, int direction);
// Loads the visible records of a stored series into the EditList for moving: 2 when
// at least one record was loaded, else 1.
std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind);

} // namespace board

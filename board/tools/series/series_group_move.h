#pragma once
// A stored series moved and restyled as a group.
#include "board/tools/step_moves_geometry.h"
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Moves a stored series group by the step in the x of MarkerFrom (direction 0 left,
// 1 right, 2 up, 3 down) and gives it the current line kind and colour.
void MoveSeriesGroupByStep(int groupId, int direction);

// A found line or curve series (its head's id) opened for moving and restyling (the
// series-move mode), shown in its own line type and colour; the step arrows then move it.
void OpenSeriesForMoving(std::int32_t id);
// One step of the series reopened for moving, as the tool table names it.
void StepMovedSeries(StepDirection d, int step);

} // namespace board

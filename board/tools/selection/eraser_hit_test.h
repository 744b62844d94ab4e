#pragma once
// The eraser's test of one record against the click for the chosen object-kind entry: a hit
// is highlighted, selected, marked and its buttons shown (a box is taken up).
#include "shell/drawing_object.h"

#include <cstdint>

namespace board::eraser {

// Yes ends the walk with a find; No goes on with the next candidate; EndsWithoutHit ends the
// walk as if nothing had been found.
enum class Found : std::uint8_t { No, Yes, EndsWithoutHit };

// Tests a record of the current page and layer at (x, y) in canvas pixels.
Found TestCandidate(int entry, shell::DrawingObject &o, double x, double y);

} // namespace board::eraser

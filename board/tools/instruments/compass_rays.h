#pragma once
// The rays of the compass preview.

namespace board {

// The ray from the compass centre at the start angle, into the compass preview.
void SetCompassStartRay();
// The ray at the end angle.
void SetCompassEndRay();
// Both rays and the arc preview at the compass's place, without a redraw: a drag of the
// compass redraws the board once for the whole step.
void PlaceCompassRays();
// Both rays and the arc preview, then one quick redraw.
void SetCompassRays();

} // namespace board

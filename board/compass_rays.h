#pragma once
// The rays of the compass preview.

namespace board {

// The ray from the compass centre at the start angle, into the compass preview.
void SetCompassStartRay();
// The ray at the end angle.
void SetCompassEndRay();

} // namespace board

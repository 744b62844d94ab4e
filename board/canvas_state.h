#pragma once
// What the board canvas remembers between the press, the moves and the release of one
// gesture: the segment being drawn and the curve-series step.
#include <cstdint>

namespace board {

// The segment of modes 49, 50 and 59: 1 while the button is held on it.
inline std::uint8_t LineDragActive = 0;

// The curve series: 0 = the next press starts a segment, 1 = the next drag bends it.
inline std::int32_t CurveSeriesPhase = 0;

} // namespace board

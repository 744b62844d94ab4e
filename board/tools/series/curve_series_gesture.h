#pragma once
// The curve series' step between its presses and releases: a segment is placed by one
// press and release, then bent by the next drag and recorded by its release.
#include "board/tool_frame/canvas_state.h"
#include "primitives/raster_lines.h"

#include <cstdint>

namespace board {

struct CurveSeriesGesture {
  std::int32_t CurveSeriesPhase = 0; // 0: the next press starts a segment; 1: the next drag bends it
  FloatPoint CurveSegmentStart;      // the segment's start for the live preview ...
  FloatPoint CurveStartPoint;        // ... and for the record of the second release
  FloatPoint CurveBendPoint;
  FloatPoint CurveBendPointCopy;
};

inline CurveSeriesGesture CurveSeriesStep;

// The tool's start and cancel: the next press starts a new segment, none is held.
inline void ResetCurveSeriesGesture() {
  CurveSeriesStep = {};
  LineDragActive = 0;
}

} // namespace board

#pragma once
// What the board canvas remembers between the press, the moves and the release of one
// gesture: the picked sprite, the frame or segment being drawn, the curve-series step.
// The mouse position itself is shell::Globals.BoardMouseX/Y.
#include "board/primitives/raster_lines.h"

#include <QString>
#include <cstdint>

namespace board {

// The sprite gesture: a press that ran the sprite pick arms it, the release disarms it.
inline std::int32_t SpritePicked = 0; // 1: the latest pick hit a sprite
inline std::int32_t DragArmed = 0;
// A pressed box's position at the press; while a refresh has parked the sprite in use, its
// exact place.
inline float SpriteReferenceX = 0;
inline float SpriteReferenceY = 0;

// The frame of the idle, selection-frame and screenshot-frame modes and the segment of the
// line-series, single-line and curve-series modes.
inline std::uint8_t FrameDragActive = 0;
inline std::uint8_t LineDragActive = 0;
inline float FrameOriginX = 0; // press point; after the release the frame's top-left corner
inline float FrameOriginY = 0;

// The normalised frame of the latest frame release: top-left corner, width and height.
struct FrameRect {
  float X = 0, Y = 0, Width = 0, Height = 0;
};
inline FrameRect FreeSelectionRect;

// The curve series: 0 = the next press starts a segment, 1 = the next drag bends it.
inline std::int32_t CurveSeriesPhase = 0;
inline FloatPoint CurveSegmentStart; // the segment's start for the live preview ...
inline FloatPoint CurveStartPoint;   // ... and for the record of the second release
inline FloatPoint CurveBendPoint;
inline FloatPoint CurveBendPointCopy;

// The last left release in any mode is board::LastClickPoint (board_globals.h); the point
// of the object search's last release is shell::Globals.LastReleasePointX/Y.

// The curve handle being dragged, before the latest step.
inline float HandlePreviousX = 0;
inline float HandlePreviousY = 0;

// The page rulers' readings as text: the reading at which "Ab hier NULL" was switched on
// ("0" while it is off) and the distance to it; the latest reading is
// board::RulerDistanceText (board_globals.h).
inline QString RulerZeroReading = QStringLiteral("0");
inline float RulerZeroDistance = 0;

} // namespace board

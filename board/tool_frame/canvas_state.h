#pragma once
// What the board canvas remembers between the press, the moves and the release of one
// gesture: the picked sprite, the segment being drawn, the latest frame. The frame being
// drawn is board::HeldFrame (drags/frame_drag.h), the curve series' step
// board::CurveSeriesStep (tools/curve_series_gesture.h); the mouse is the canvas event's
// record, board::CurrentBoardInput.
#include "primitives/raster_lines.h"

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

// A frame or a segment is held: set by the press of the frames and of the line-series,
// single-line and curve-series tools, let go by their release, start and cancel.
inline std::uint8_t LineDragActive = 0;

// The normalised frame of the latest frame release: top-left corner, width and height.
struct FrameRect {
  float X = 0, Y = 0, Width = 0, Height = 0;
};
inline FrameRect FreeSelectionRect;

// The last left release in any mode is board::LastClickPoint (board_globals.h); the point
// of the object search's last release is shell::Globals.LastReleasePointX/Y, which the
// release of every tool and SortObjectsById set back to (0, 0).

// The curve handle being dragged, before the latest step.
inline float HandlePreviousX = 0;
inline float HandlePreviousY = 0;

// The page rulers' readings as text: the reading at which "Ab hier NULL" was switched on
// ("0" while it is off) and the distance to it; the latest reading is
// board::RulerDistanceText (board_globals.h).
inline QString RulerZeroReading = QStringLiteral("0");
inline float RulerZeroDistance = 0;

} // namespace board

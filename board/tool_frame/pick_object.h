#pragma once
// The release of the left button on the board canvas: the tool table names each working
// mode's release, and PickObjectAtCursor runs the one of the current mode.
#include "board/drags/drag_geometry.h"
#include "board/tool_frame/board_input.h"

#include <cstdint>

namespace board {

// Ends what the press and the drag began, by the working mode's row of the tool table, with
// the record of the canvas event being handled.
void PickObjectAtCursor();

// The tools: each its own step (nothing for a tool whose sprite was only dragged), then
// the board redrawn and the orientation window refreshed.
void ReleasePlacedSprite(const BoardInput &input);
// A released box's tool anchor snapped onto the grid and kept; the box goes where its kind
// wants it from there.
SnappedAnchor SnapToolAnchor();

// Whether a tool's release redraws the board quickly after its step, or leaves the
// redraw to its own preview.
enum class ReleaseRedraw : std::uint8_t { Quick, ByPreview };
// A tool's release: its step, then the drag disarmed, the board redrawn once (by the
// sprite's tool when it redraws itself), the arrow cursor and the orientation window.
void FinishToolRelease(const BoardInput &input, void (*step)(const BoardInput &input), ReleaseRedraw redraw);

} // namespace board

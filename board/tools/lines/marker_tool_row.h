#pragma once
// The tool-table row the marker tools (marker line, dimension, timber) share: the two
// markers with their crosshairs as live feedback, and the tool's preview between them.
#include "board/render/quick_redraw.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/lines/segment_markers.h"

#include <cstdint>

namespace board {

constexpr ToolRow MarkerToolRow(std::uint8_t mode, ToolProcedure commit, ToolProcedure preview) {
  ToolRow row = SpriteToolRow(mode, commit);
  row.LiveFeedback = DrawMarkerToolsFeedback;
  row.MarkerPreview = preview;
  return row;
}

} // namespace board

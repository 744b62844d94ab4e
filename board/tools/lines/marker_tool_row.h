#pragma once
// The tool-table row the marker tools (marker line, dimension, timber) share: the two
// markers with their crosshairs as live feedback, and the tool's preview between them; a
// press and a zoom keep the marker in use as the sprite list's current element.
#include "board/tool_frame/tool_rows.h"
#include "board/tools/lines/segment_markers.h"

#include <cstdint>

namespace board {

constexpr ToolRow MarkerToolRow(std::uint8_t mode, ToolProcedure commit, ToolProcedure preview) {
  ToolRow row = SpriteToolRow(mode, commit);
  row.LiveFeedback = DrawMarkerToolsFeedback;
  row.MarkerPreview = preview;
  row.KeepCurrentSprite = KeepMarkerInUseCurrent;
  return row;
}

} // namespace board

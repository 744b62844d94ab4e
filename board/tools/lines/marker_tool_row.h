#pragma once
// The tool-table row the marker tools (marker line, dimension, timber) share: the two
// markers with their crosshairs as live feedback, and the tool's preview between them; a
// press and a zoom keep the marker in use as the sprite list's current element.
#include "board/render/quick_redraw.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/lines/segment_markers.h"

#include <cstdint>

namespace board {

// The marker tools' feedback as the row's procedure: the row's type hands the sprite list
// changeable, as the shared sprite feedback needs it; this one only reads.
inline void MarkerToolsLiveFeedback(shell::BoardSpriteList &sprites) {
  DrawMarkerToolsFeedback(sprites);
}

constexpr ToolRow MarkerToolRow(std::uint8_t mode, ToolProcedure commit, ToolProcedure preview) {
  ToolRow row = SpriteToolRow(mode, commit);
  row.Press = PressMarkerToolSprite;
  row.LiveFeedback = MarkerToolsLiveFeedback;
  row.MarkerPreview = preview;
  row.SpritesRebuilt = KeepMarkerInUseCurrent;
  return row;
}

} // namespace board

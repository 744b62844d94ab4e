// The live feedback the marker tools share, the points their previews draw between and the
// marker in use kept as the sprite list's current element.
#include "board/instruments/sprite_drawing.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_gestures.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/draw_target.h"
#include "shell/global_state.h"

#include <algorithm>
#include <iterator>

namespace board {

namespace {

namespace SegmentMarkerNames = shell::BoardItemNames;

} // namespace

SegmentMarkerEnds SegmentMarkerPointsOnBoard() {
  SegmentMarkerEnds ends{MarkerFrom, MarkerTo};
  // The scan runs to the end of the list, so if several sprites bore the same marker name, the
  // last one would decide the point.
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == SegmentMarkerNames::SegmentStartMarker) {
      ends.From = MarkerReferencePointOf(sprite);
    } else if (sprite.Name == SegmentMarkerNames::SegmentEndMarker) {
      ends.To = MarkerReferencePointOf(sprite);
    }
  }
  return ends;
}

void KeepMarkerInUseCurrent() {
  const ToolRow *row = ToolRowInUse();
  // A tool row without a marker preview does not belong to a marker tool, so its current element
  // is left alone.
  if (row == nullptr || row->MarkerPreview == nullptr) {
    return;
  }
  auto &sprites = shell::BoardSprites;
  if (!MakeSpriteInUseCurrent()) {
    // std::prev needs at least one element; on an empty list the cursor is set to the end instead.
    sprites.cursor() = sprites.begin() != sprites.end() ? std::prev(sprites.end()) : sprites.end();
  }
}

void KeepSegmentMarkerPoints() {
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  // Both points are stored before the measure text is renewed, because the number is computed from
  // MarkerFrom and MarkerTo.
  MarkerFrom = ends.From;
  MarkerTo = ends.To;
  KeepMarkerInUseCurrent();
  KeepLiveMeasureText();
}

void DrawMarkerToolsFeedback(const shell::BoardSpriteList &sprites) {
  // Set once before the loop so that the marker pictures are blended with what is already on the
  // board.
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  for (const shell::BoardSprite &sprite : sprites) {
    const bool start = sprite.Name == SegmentMarkerNames::SegmentStartMarker;
    if (!start && sprite.Name != SegmentMarkerNames::SegmentEndMarker) {
      continue;
    }
    DrawSpritePicture(sprite);
    // The point comes from the sprite being drawn, not from MarkerFrom or MarkerTo, so picture and
    // crosshair stay together.
    DrawMarkerCrosshair(MarkerReferencePointOf(sprite), start);
  }
  // The preview comes after the loop and is therefore drawn on top of both markers.
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
      row != nullptr && row->MarkerPreview != nullptr) {
    row->MarkerPreview();
  }
}

} // namespace board

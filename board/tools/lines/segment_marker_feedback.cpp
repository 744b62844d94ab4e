// The live feedback the marker tools share and the points their previews draw between.
#include "board/instruments/sprite_drawing.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/draw_target.h"
#include "shell/global_state.h"

#include <iterator>

namespace board {

namespace {

namespace SegmentMarkerNames = shell::BoardItemNames;

} // namespace

SegmentMarkerEnds SegmentMarkerPointsOnBoard() {
  SegmentMarkerEnds ends{MarkerFrom, MarkerTo};
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == SegmentMarkerNames::SegmentStartMarker) {
      ends.From = MarkerReferencePointOf(sprite);
    } else if (sprite.Name == SegmentMarkerNames::SegmentEndMarker) {
      ends.To = MarkerReferencePointOf(sprite);
    }
  }
  return ends;
}

void KeepSegmentMarkerPoints() {
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  MarkerFrom = ends.From;
  MarkerTo = ends.To;
  KeepLiveMeasureText();
}

void DrawMarkerToolsFeedback(shell::BoardSpriteList &sprites) {
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  for (const shell::BoardSprite &sprite : sprites) {
    const bool start = sprite.Name == SegmentMarkerNames::SegmentStartMarker;
    if (!start && sprite.Name != SegmentMarkerNames::SegmentEndMarker) {
      continue;
    }
    DrawSpritePicture(sprite);
    DrawMarkerCrosshair(MarkerReferencePointOf(sprite), start);
  }
  auto &items = sprites.items();
  auto remembered = items.end();
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->Name == shell::Globals.ActiveSpriteName) {
      remembered = it;
      break;
    }
  }
  sprites.cursor() = remembered == items.end() && !items.empty() ? std::prev(items.end()) : remembered;

  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
      row != nullptr && row->MarkerPreview != nullptr) {
    row->MarkerPreview();
  }
}

} // namespace board

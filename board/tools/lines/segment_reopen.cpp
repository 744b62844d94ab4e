/*
 * Puts the segment markers back onto the ends of a drawn object, in two steps around the tool's
 * start. ReadSegmentRecord plans the reopening and stores unzoomed homes in the marker sprites;
 * ShowReopenedSegment later derives the zoomed positions from those homes. The sprites carry the
 * homes from one step to the other.
 */
#include "board/tools/lines/segment_reopen.h"

#include "board/tool_frame/reopening.h"
#include "board/tools/lines/marker_line.h"
#include "shell/board_items.h"
#include "shell/global_state.h"

namespace board {

namespace {

namespace SegmentSprites = shell::BoardItemNames;
using shell::Globals;

// The pointer refers into BoardSprites itself, so writes reach the live sprite; it is null when no
// sprite bears the name.
shell::BoardSprite *FindReopenedSegmentMarker(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

void SetHome(shell::BoardSprite *marker, FloatPoint home) {
  if (marker != nullptr) {
    marker->HomeX = home.X;
    marker->HomeY = home.Y;
  }
}

} // namespace

std::optional<SegmentReopening> ReadSegmentRecord(std::span<const SegmentKind> kinds,
                                                  const shell::DrawingObject &record) {
  const std::optional<SegmentReopening> segment =
      PlanSegmentReopening(kinds, record, MarkerTipOffset(Globals.CellPixels, ReopenZoom()));
  if (!segment) {
    return std::nullopt;
  }
  if (segment->SetsLineOrientation) {
    Globals.LineOrientation = static_cast<std::uint8_t>(segment->Orientation);
  }
  shell::BoardSprite *from = FindReopenedSegmentMarker(SegmentSprites::SegmentStartMarker);
  shell::BoardSprite *to = FindReopenedSegmentMarker(SegmentSprites::SegmentEndMarker);
  SetHome(from, segment->FromHome);
  SetHome(to, segment->ToHome);
  // Checked only after the homes are set: on this return a marker that does exist has its new
  // home, and LineOrientation may already have changed.
  if (from == nullptr || to == nullptr) {
    return std::nullopt;
  }
  return segment;
}

void ShowReopenedSegment(int orientation) {
  for (const QStringView name : {SegmentSprites::SegmentStartMarker, SegmentSprites::SegmentEndMarker}) {
    if (shell::BoardSprite *marker = FindReopenedSegmentMarker(name)) {
      // Homes are independent of the zoom: a home of 100 at zoom 1.5 gives position 150.
      marker->X = marker->HomeX * ReopenZoom();
      marker->Y = marker->HomeY * ReopenZoom();
    }
  }
  ApplyLineOrientation(orientation);
}

} // namespace board

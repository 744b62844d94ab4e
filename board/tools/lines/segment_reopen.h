#pragma once
// What the marker-line and timber tools share when they take a drawn object back: the
// record read into the segment markers, and the markers and the line direction shown after
// the tool's start.
#include "board/tools/lines/segment_reopen_geometry.h"

#include <optional>
#include <span>

namespace board {

// Reads a record of a kind among `kinds` for its tool: LineOrientation where the kind sets it,
// and the homes of both segment markers so that their tips sit on its ends. Nothing for another
// kind, or when either marker is missing (no tool can take the record then).
std::optional<SegmentReopening> ReadSegmentRecord(std::span<const SegmentKind> kinds,
                                                  const shell::DrawingObject &record);

// After the tool's start: both markers exactly on their homes and the record's line direction
// in the tool's panel. The start's full refresh puts the markers on whole pixels, which moves
// the tips off the ends where the tip offset is no whole number (display scalings other than
// 100 %).
void ShowReopenedSegment(int orientation);

} // namespace board

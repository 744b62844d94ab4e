#pragma once
// The line between the two segment markers.

namespace board {

// Starts the marker-line tool with its two markers.
void ActivateMarkerLineTool();
// Adds the line between the markers to the page.
void AddSegmentBetweenMarkers();

} // namespace board

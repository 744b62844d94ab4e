#pragma once
// The line between the two segment markers.

namespace board {

// Starts the marker-line tool with its two markers.
void ActivateMarkerLineTool();
// Adds the line between the markers to the page.
void AddSegmentBetweenMarkers();
// Makes the other segment marker the one in use, as toggle button 34 says.
void SwitchActiveMarker();

} // namespace board

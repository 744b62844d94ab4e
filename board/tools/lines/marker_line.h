#pragma once
// The two segment markers "StreckeVon" and "StreckeBis" and the marker-line tool that
// draws a line of the chosen type from tip to tip.
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/lines/marker_line_geometry.h"

#include <QStringView>

namespace board {

// The marker-line tool with the two segment markers, registered in the tool registry.
extern const ToolDescriptor kMarkerLineTool;

// Starts the marker-line tool: the markers at their homes, the marker panel with the
// arrows of the marker in use. Started again while it runs, it only refreshes the
// orientation window and the help page.
void ActivateMarkerLineTool();
// Puts both segment markers on their homes at the current zoom; the start marker's place
// becomes MarkerReferencePoint. The marker-line, dimension and timber tools start so.
void PlaceSegmentMarkersAtHome();
// MarkerFrom and MarkerTo set to the places of the start and end markers, as they stand
// now; a missing marker leaves its point as it was.
void TakeSegmentMarkerPlaces();
// The marker the switch button names ("StreckeVon" released, "StreckeBis" pressed) becomes
// the one in use and is picked at MarkerReferencePoint; then the board is drawn in full.
// The marker-line, dimension and timber tools start so.
void PickActiveSegmentMarker();
// The common end of the marker-line and timber starts: both markers at their homes, the
// line-direction button of LineOrientation pressed, the step width 0, the marker in use
// picked, the step controls and its arrows shown, the arrow cursor and `statusImage` in
// the status bar's icon field.
void StartSegmentMarkers(int statusImage);
// Adds the line between the two marker tips to the page ("Übernehmen"), with its undo
// record.
void AddSegmentBetweenMarkers();
// Makes the other segment marker the one in use, as the marker-switch button says.
void SwitchActiveMarker();

// Records the position of the marker in use as MarkerReferencePoint and shows its arrows
// for the line direction: left and right, up and down, or all four. With neither marker
// in use nothing changes.
void UpdateMarkerControls();
// Both markers made anew with their normal (CreateMarkerSprites) or fully transparent
// (CreatePlainMarkerSprites) pictures, each at its old place, which becomes its home.
void CreateMarkerSprites();
void CreatePlainMarkerSprites();
// Presses one of the line-direction buttons (horizontal, vertical, oblique) and releases the
// others; the oblique one also sets the number-position list to its first entry and
// disables it.
void SelectOrientationButton(int button);
// Sets LineOrientation (0, 1, 2) with its button and the arrows of the marker in use.
void ApplyLineOrientation(int orientation);
// Both markers onto MarkerReferencePoint, the marker in use made current, and a quick
// redraw (the flag stays 1).
void AlignMarkersOnReferencePoint();

// An arrow button of the marker panel: `marker` becomes the sprite in use and moves one
// pixel when the limits allow; the board is redrawn and "Übernehmen" enabled either way.
void NudgeMarker(QStringView marker, NudgeDirection direction);
// One drag step of "StreckeVon" / "StreckeBis" along the line's orientation, with its place
// shown in its position field.
void DragSegmentStartMarker(const BoardInput &input);
void DragSegmentEndMarker(const BoardInput &input);

// The marker line's preview between the markers (with the live measure while the menu shows
// it), and what a changed line type redraws; the tool table names them.
void DrawMarkerLineFeedback();
void MarkerLineTakesLineType(int state);

} // namespace board

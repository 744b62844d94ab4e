#pragma once
// The compass: its descriptor, its start, the arc preview, the arc it adds and its panel's
// controls.
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

#include <cstdint>

namespace board {

// The compass as the board's tools are registered.
extern const ToolDescriptor kCompassTool;

// Starts the compass on the board.
void ActivateCompassTool();
// The drag step of "Zirkel": the compass follows the mouse within the sheet, its rays around
// its new centre, and its "Bogen einfügen" button is offered.
void DragCompass(const BoardInput &input);
// Adds the arc between the compass rays to the page, with the radius of the radius spin.
void CommitCompassArc();
// Puts the arc preview for the panel's angles and radius into the edit list (one preview;
// the caller redraws).
void UpdateCompassPreview();
// Appends an arc record: centre in board units, radius in millimetres, whole-degree angles
// relative to ArcAngleOffset; records it for undo.
void AddCompassObject(float centreX, float centreY, float radius, std::int32_t endAngle,
                      std::int32_t startAngle);

// The compass panel's controls.
// Start and end angle spins: a typed change moves their ray.
void ChangeCompassStartAngle();
void ChangeCompassEndAngle();
// The radius spin's arrows (the up arrow shrinks the radius).
void StepCompassRadius();
// The zero-direction spin: a typed change turns the compass's zero point.
void ChangeCompassZeroDirection();
// "Linie einfügen": adds the arc, shows it and disables itself.
void InsertCompassArc();

// The quick redraw's feedback in the compass mode: the sprites, then the rays and the arc
// of the edit list's preview.
void DrawCompassFeedback(const shell::BoardSpriteList &sprites);
// A colour change or "Hilfslinie": the preview's two rays again.
void RedrawCompassRays();
// A line type other than "Hilfslinie" chosen: the dash-dot lines are refused.
void CompassTakesLineType(int state);

} // namespace board

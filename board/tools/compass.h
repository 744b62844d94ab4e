#pragma once
// The compass: its start, the arc preview, the arc it adds and its panel's controls.
#include <cstdint>

namespace board {

// Starts the compass on the board.
void ActivateCompassTool();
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

} // namespace board

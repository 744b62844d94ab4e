#pragma once
// The box and text families of DrawBoxOrTextObject, one drawer each. Each draws on the
// output its caller opened, with the caller's measures, and carries its group from the head
// to its lines through DrawnGroupId.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

namespace board {

// A line record of the group whose head was drawn last (never a head itself).
bool IsLineOfDrawnGroup(const shell::DrawingObject &object);

// Task, result and solution boxes: the head empties the buffers, each line adds to TermText.
void DrawCalcBoxRecord(const shell::DrawingObject &object, const DrawStyle &style);
// The five further text layers of a task box, drawn only after their box's head.
void DrawTaskLayerRecord(const shell::DrawingObject &object, const DrawStyle &style);
// The Actionbox: its cells' texts at their places in the box.
void DrawActionBoxRecord(const shell::DrawingObject &object, const DrawStyle &style);
// The text box: the head makes its font, each line is drawn turned with the box.
void DrawTextBoxRecord(const shell::DrawingObject &object, const DrawStyle &style);
// The full-page text: rebuilt into TypedText and drawn after every record.
void DrawFullPageTextRecord(const shell::DrawingObject &object, const DrawStyle &style);

} // namespace board

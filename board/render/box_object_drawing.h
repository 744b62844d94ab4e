#pragma once
// Boxes and their text layers, text boxes, the full-page text, pictures, money pieces and
// the page set-up records as DrawObject meets them.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

namespace board {

// Calculation boxes with the task box's text layers, text boxes and the full-page text.
void DrawBoxOrTextObject(const shell::DrawingObject &object, const DrawStyle &style);
// A picture record.
void DrawPictureObject(const shell::DrawingObject &object, const DrawStyle &style);
// A money piece.
void DrawMoneyPieceObject(const shell::DrawingObject &object, const DrawStyle &style);
// A page set-up record: its value goes into the sheet set-up controls.
void TakeSheetSetupRecord(const shell::DrawingObject &object, const DrawStyle &style);

} // namespace board

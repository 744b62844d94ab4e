#pragma once
// Boxes and their text layers, text boxes, the full-page text, pictures and money pieces
// as DrawObject meets them.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Calculation boxes with the task box's text layers, text boxes and the full-page text.
void DrawBoxOrTextObject(const shell::DrawingObject &object, const DrawStyle &style);
// A picture record.
void DrawPictureObject(const shell::DrawingObject &object, const DrawStyle &style);
// A money piece.
void DrawMoneyPieceObject(const shell::DrawingObject &object, const DrawStyle &style);
// The text of the solution or task box that a render left for its end (PendingBoxTextMode),
// drawn once on the open output before the sheet frame; clears the mark and the box kind.
void DrawPendingBoxText();

// The lines of the text box being drawn so far.
inline int BoxLineIndex = 0;

// The drawers of a calculation box's text and of the task box's five further text layers,
// each called as (mode, highlight, object kind) once the box's buffer holds the lines so far.
using BoxTextDrawer = void (*)(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);
struct BoxTextDrawerSet {
  BoxTextDrawer CalcBoxText;
  BoxTextDrawer Large;
  BoxTextDrawer TwoPerCell;
  BoxTextDrawer LargeLowered;
  BoxTextDrawer ThreePerCell;
  BoxTextDrawer FractionBars;
};
// The drawers the box records call: the arithmetic host's. Tests put recording ones here.
extern BoxTextDrawerSet BoxTextDrawers;

} // namespace board
